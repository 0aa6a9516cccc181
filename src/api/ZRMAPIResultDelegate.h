#pragma once

#include "api/ZRMAPIDelegate.h"
#include "api/ZRMAPIResultType.h"

/// A listener that takes all five endings of a call in one function.
class ZRMAPIResultDelegate : public ZRMAPIDelegate {
public:
    void apiDidComp(ZRMAPIRequest* request, const Json& root) override {
        apiDidFinish(request, nullptr, root, api::isOK(root) ? ZRMAPIResultType::OK : ZRMAPIResultType::Refused);
    }
    void apiDidMaintenance(ZRMAPIRequest* request, const Json& root) override {
        apiDidFinish(request, nullptr, root, ZRMAPIResultType::Maintenance);
    }
    void apiDidConnectionError(ZRMAPIRequest* request, ZRMAPIError* error) override { fail(request, error); }
    void apiDidServerError(ZRMAPIRequest* request, ZRMAPIError* error) override { fail(request, error); }
    void apiDidJsonError(ZRMAPIRequest* request, ZRMAPIError* error) override { fail(request, error); }

protected:
    /// A failed call comes with an error and no root, every other with a root and no error.
    virtual void apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                              ZRMAPIResultType result) = 0;

private:
    void fail(ZRMAPIRequest* request, ZRMAPIError* error) {
        apiDidFinish(request, error, Json(), ZRMAPIResultType::Failed);
    }
};
