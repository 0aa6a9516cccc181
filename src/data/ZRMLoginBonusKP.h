#pragma once

#include <cstdint>
#include <string>

#include "data/ValueHolder.h"

/// The KP that today's login bonus brings.
class ZRMLoginBonusKP : public ValueHolder<ZRMLoginBonusKP, std::int64_t> {
public:
    /// The amount in decimal. The text lives as long as the record.
    const char* getCString() const {
        if (m_text.empty()) m_text = std::to_string(getValue());
        return m_text.c_str();
    }

private:
    mutable std::string m_text;
};
