#pragma once

#include <string>

#include "tavlo/Prelude.h"

/// An announcement as a banner, which may lead, after a question, to a web page.
class ZRMEventNoticeData : public Object {
public:
    static ZRMEventNoticeData* create() { return make<ZRMEventNoticeData>(); }

    int id = 0;
    std::string mainPicFileName;
    std::string mainPicJumpUrl; ///< empty when the banner leads nowhere
    std::string closeButtonFileName;
    std::string confirmMessage;
    std::string confirmBtnOk;
    std::string confirmBtnCancel;
    int focusArea = 0;
    int priority = 0;
};
