#pragma once

#include <string>

namespace server {

/// A new login or battle key: 32 characters from the system's secure random source.
std::string makeKey();

/// What is stored in place of a key. Keys are long and random, so a plain hash cannot be turned back.
std::string hashKey(const std::string& key);

} // namespace server
