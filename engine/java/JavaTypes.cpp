#include "engine/java/JavaTypes.h"

#include <bit>

namespace engine::java {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr char32_t firstHighSurrogate = 0xd800;
constexpr char32_t firstLowSurrogate = 0xdc00;
constexpr char32_t lastSurrogate = 0xdfff;
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t lastCodePoint = 0x10ffff;

bool isSurrogate(char32_t code) {
    return code >= firstHighSurrogate && code <= lastSurrogate;
}

int utf8Length(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < firstPaired ? 3 : 4;
}

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;

    char32_t code = lead & 0x7fu >> length;
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3f);
    }
    const bool valid = length > 1 && length == utf8Length(code) && code <= lastCodePoint && !isSurrogate(code);
    return valid ? code : replacement;
}

char32_t takeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(first)) return first;
    if (first >= firstLowSurrogate || text.empty() || text.front() < firstLowSurrogate || text.front() > lastSurrogate)
        return replacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return firstPaired + ((first - firstHighSurrogate) << 10 | (second - firstLowSurrogate));
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if (code < firstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(firstHighSurrogate + ((code - firstPaired) >> 10));
            units += static_cast<char16_t>(firstLowSurrogate + (code & 0x3ff));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        const int length = utf8Length(code);
        const unsigned lengthMark = length == 1 ? 0 : 0xff00u >> length;
        bytes += static_cast<char>(lengthMark | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3f));
    }
    return bytes;
}

jstring newString(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string toText(JNIEnv* env, jstring string) {
    if (!string) return {};
    const jsize length = env->GetStringLength(string);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

jvalue Type<Bytes>::toJava(JNIEnv* env, Bytes bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(length);
    if (array) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return {.l = array};
}

} // namespace engine::java
