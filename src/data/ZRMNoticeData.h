/*
 * A plain record with public fields, which its creator fills after create.
 */
#pragma once

#include <string>

#include "tavlo/Prelude.h"

/// An announcement in words.
class ZRMNoticeData : public Object {
public:
    static ZRMNoticeData* create() { return make<ZRMNoticeData>(); }

    int id = 0;
    std::string title;
    std::string body;
    int fontSize = 14;
};
