/*
 * Converts texts between UTF-8 and the UTF-16 of Java, and bytes into Java arrays. Both text
 * directions pass through whole code points, so surrogate pairs are split and joined here and not
 * left to JNI. The functions that take an environment add the JNI copy to these conversions.
 */
#include "engine/java/JavaTypes.h"

#include "engine/text/Utf8.h"

namespace engine::java {
namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr char32_t FirstHighSurrogate = 0xd800;
constexpr char32_t FirstLowSurrogate = 0xdc00;
constexpr char32_t LastSurrogate = 0xdfff;
constexpr char32_t FirstPaired = 0x10000;

bool isSurrogate(char32_t code) {
    return code >= FirstHighSurrogate && code <= LastSurrogate;
}

// Needs a text that is not empty, and takes one or two units off its front. The pair D83D DE00
// gives 0x3D << 10 | 0x200 = 0xF600, and adding 0x10000 makes U+1F600.
char32_t takeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(first)) return first;
    // A low surrogate in front, or a high one without a low one after it, is unpaired. The unit
    // that follows stays in the text: D83D 0041 becomes U+FFFD and then "A".
    if (first >= FirstLowSurrogate || text.empty() || text.front() < FirstLowSurrogate || text.front() > LastSurrogate)
        return Replacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return FirstPaired + ((first - FirstHighSurrogate) << 10 | (second - FirstLowSurrogate));
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : decodeUtf8(text)) {
        if (code < FirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D. The low ten bits,
            // 0x200, give DE00; the subtraction would not change them.
            units += static_cast<char16_t>(FirstHighSurrogate + ((code - FirstPaired) >> 10));
            units += static_cast<char16_t>(FirstLowSurrogate + (code & 0x3ff));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCodePoint(text);
    return encodeUtf8(characters);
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
    // A null array means that Java ran out of memory. The exception is then pending, and JNI
    // allows no region call on top of it.
    if (array) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return {.l = array};
}

} // namespace engine::java
