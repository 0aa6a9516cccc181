#pragma once

#include <utility>

#include "tavlo/Prelude.h"

/// The body of the records that are one unchanging value under a name of its own: a price, a present's id.
template <class Self, class Value>
class ValueHolder : public Object {
public:
    static Self* create(Value value) {
        Self* holder = make<Self>();
        holder->m_value = std::move(value);
        return holder;
    }

    const Value& getValue() const { return m_value; }

private:
    Value m_value{};
};
