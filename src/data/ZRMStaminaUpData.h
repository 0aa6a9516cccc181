#pragma once

#include "tavlo/Prelude.h"

/// A rise of the stamina maximum, kept from the end of a battle for the level-up dialog.
class ZRMStaminaUpData : public Object {
public:
    /// Null unless the maximum did rise.
    static ZRMStaminaUpData* create(int from, int to) { return from < to ? make<ZRMStaminaUpData>(from, to) : nullptr; }

    ZRMStaminaUpData(int from, int to) : m_from(from), m_to(to) {}

    int getFrom() const { return m_from; }
    int getTo() const { return m_to; }

private:
    int m_from;
    int m_to;
};
