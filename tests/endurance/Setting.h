#pragma once

#include <cstdlib>

/// A number from the environment, by which a brief test becomes a long one.
inline int setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : usual;
}
