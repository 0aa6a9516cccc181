#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <jni.h>

/// How C++ values cross JNI: for each type its signature and its conversion, in both directions.
namespace engine::java {

/// Bytes that are no valid UTF-8 become U+FFFD.
std::u16string toUtf16(std::string_view text);
/// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

/// A new local reference. Texts cross as UTF-16, because JNI's own "UTF" is not UTF-8 for emoji and zero bytes.
jstring newString(JNIEnv* env, std::string_view text);
/// A null string is the empty text.
std::string toText(JNIEnv* env, jstring string);

using Bytes = std::span<const unsigned char>;

template <class T>
struct Type;

template <>
struct Type<void> {
    static constexpr std::string_view signature = "V";
};

template <class T, char letter, class JavaT, JavaT jvalue::*member>
struct PrimitiveType {
    static constexpr char letters[] = {letter, '\0'};
    static constexpr std::string_view signature = letters;

    static jvalue toJava(JNIEnv*, T value) {
        jvalue result{};
        result.*member = static_cast<JavaT>(value);
        return result;
    }
    static T fromJava(JNIEnv*, jvalue value) { return static_cast<T>(value.*member); }
};

template <>
struct Type<bool> : PrimitiveType<bool, 'Z', jboolean, &jvalue::z> {};
template <>
struct Type<int> : PrimitiveType<int, 'I', jint, &jvalue::i> {};
template <>
struct Type<std::int64_t> : PrimitiveType<std::int64_t, 'J', jlong, &jvalue::j> {};
template <>
struct Type<float> : PrimitiveType<float, 'F', jfloat, &jvalue::f> {};

template <>
struct Type<std::string> {
    static constexpr std::string_view signature = "Ljava/lang/String;";
    static jvalue toJava(JNIEnv* env, std::string_view text) { return {.l = newString(env, text)}; }
    static std::string fromJava(JNIEnv* env, jvalue value) { return toText(env, static_cast<jstring>(value.l)); }
};

/// A string that may be null.
template <>
struct Type<std::optional<std::string>> {
    static constexpr std::string_view signature = Type<std::string>::signature;
    static jvalue toJava(JNIEnv* env, const std::optional<std::string>& text) {
        return {.l = text ? newString(env, *text) : nullptr};
    }
};

template <>
struct Type<Bytes> {
    static constexpr std::string_view signature = "[B";
    static jvalue toJava(JNIEnv* env, Bytes bytes);
};

/// The JNI signature of a method, such as "(Ljava/lang/String;I)V".
template <class Result, class... Arguments>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += Type<Arguments>::signature), ...);
    signature += ')';
    signature += Type<Result>::signature;
    return signature;
}

} // namespace engine::java
