/*
 * Signs and verifies small JSON orders with a keyed hash. Issuing serialises the order once and
 * signs that exact string; checking signs the received string again and parses it only after both
 * signatures match. The text of `data` must therefore travel unchanged, down to its spacing.
 */
#include "server/store/SandboxReceipt.h"

#include <array>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <picojson.h>

namespace server {
namespace {

constexpr std::string_view SigningKey = ZORUMA_SANDBOX_STORE_KEY;

/// Empty when signing fails.
std::string sign(const std::string& data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), SigningKey.data(), static_cast<int>(SigningKey.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), nullptr))
        return {};
    // Two digits a byte with leading zeros, so 10 becomes "0a" and 32 bytes give 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace

std::optional<SandboxReceipt> SandboxReceipt::issue(const std::string& productId) {
    std::array<unsigned char, 12> serial{};
    if (RAND_bytes(serial.data(), serial.size()) != 1) return std::nullopt;

    picojson::object order;
    order["orderId"] = picojson::value(fmt::format("sandbox-{:02x}", fmt::join(serial, "")));
    order["productId"] = picojson::value(productId);
    order["sandbox"] = picojson::value(true);
    const std::string data = picojson::value(order).serialize();
    return SandboxReceipt{data, sign(data)};
}

std::optional<SandboxOrder> SandboxReceipt::check() const {
    const std::string expected = sign(data);
    // An empty `expected` means signing failed, and an empty signature would otherwise match it.
    // Sizes are compared first because CRYPTO_memcmp reads the same count from both.
    if (expected.empty() || signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;

    picojson::value order;
    if (!picojson::parse(order, data).empty() || !order.is<picojson::object>()) return std::nullopt;
    const picojson::value& orderId = order.get("orderId");
    const picojson::value& productId = order.get("productId");
    // A missing key yields a null value, which is refused here too.
    if (!orderId.is<std::string>() || !productId.is<std::string>()) return std::nullopt;
    return SandboxOrder{orderId.get<std::string>(), productId.get<std::string>()};
}

} // namespace server
