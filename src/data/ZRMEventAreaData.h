#pragma once

#include <string>

#include "data/ZRMAreaData.h"

/// An area of the running event. It may carry a banner that leads, after a question, to a web page.
class ZRMEventAreaData : public ZRMAreaData {
public:
    static ZRMEventAreaData* create() { return make<ZRMEventAreaData>(); }

    ZRMEventAreaData() { isEvent = true; }

    std::string linkpicture;
    std::string linkpictureurl;
    std::string confirmmessage;
    std::string confirmbtnok;
    std::string confirmbtncancel;
};
