/*
 * Makes random keys and hashes them with OpenSSL, writing both as lowercase hex.
 */
#include "server/accounts/Keys.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {

std::string makeKey() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no random numbers");
    // Two digits for each byte, with a leading zero where needed: 10 becomes "0a", and 16 bytes
    // become 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string hashKey(const std::string& key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data()))
        throw std::runtime_error("SHA-256 is not available");
    // The 32 bytes of the digest become 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace server
