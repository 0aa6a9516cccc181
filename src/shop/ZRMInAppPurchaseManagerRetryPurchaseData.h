/*
 * Keeps one reported purchase so that it can be sent again. The purchase manager fills it, hands
 * it to the screen by pointer when a report fails, and compares its strings with the waiting
 * purchase when it comes back.
 */
#pragma once

#include "tavlo/Prelude.h"

enum class ZRMInAppPurchaseManagerRetryPurchaseType {
    // Nothing is left to report, so retryPurchase does nothing with such an object.
    Settled = 200000,
    PurchaseReceipt = 200001,
    RestoreReceipt = 200002,
    SignedData = 200003,
};

/// What it takes to report a purchase once more: a receipt, or the store's data and their signature.
class ZRMInAppPurchaseManagerRetryPurchaseData : public Object {
public:
    using Type = ZRMInAppPurchaseManagerRetryPurchaseType;

    static ZRMInAppPurchaseManagerRetryPurchaseData* create() {
        return make<ZRMInAppPurchaseManagerRetryPurchaseData>();
    }

    Type getType() const { return m_type; }
    void setType(Type type) { m_type = type; }
    std::string getReceipt() const { return m_receipt; }
    void setReceipt(std::string receipt) { m_receipt = std::move(receipt); }
    std::string getData() const { return m_data; }
    void setData(std::string data) { m_data = std::move(data); }
    std::string getSign() const { return m_sign; }
    void setSign(std::string sign) { m_sign = std::move(sign); }

    // Replaces all four values together, so that no string of an earlier purchase stays beside a
    // new type.
    void set(Type type, const std::string& receipt, const std::string& data, const std::string& sign) {
        setType(type);
        setReceipt(receipt);
        setData(data);
        setSign(sign);
    }

private:
    Type m_type = Type::Settled;
    std::string m_receipt;
    std::string m_data;
    std::string m_sign;
};
