#pragma once

#include <array>
#include <type_traits>

#include "engine/java/JavaTypes.h"

namespace engine::java {

/// The engine's own Java classes, which every host provides.
inline constexpr const char* ActivityClass = "org/zoruma/engine/EngineActivity";
inline constexpr const char* DeviceClass = "org/zoruma/engine/DeviceInfo";

/// Tells the engine which virtual machine hosts it; null when there is none any more.
void setVirtualMachine(JavaVM* machine);

/// One call of a static Java method, from the lookup to the release of every local reference made on the way. Use it
/// through `callStatic`.
class StaticCall {
public:
    StaticCall(const char* className, const char* methodName, const std::string& signature);
    ~StaticCall();
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    /// Nothing when there is no such method, or when it throws.
    template <class Result, class... Arguments>
    std::optional<jvalue> invoke(const Arguments&... arguments) {
        if (!m_method) return std::nullopt;
        const std::array<jvalue, sizeof...(Arguments)> values{toJava(arguments)...};
        return invoke(Type<Result>::signature.front(), values.data());
    }

    JNIEnv* env() const { return m_env; }

private:
    /// A conversion can run out of memory, and JNI allows no further one while that exception is pending.
    template <class T>
    jvalue toJava(const T& argument) {
        return m_env->ExceptionCheck() ? jvalue{} : Type<T>::toJava(m_env, argument);
    }
    std::optional<jvalue> invoke(char resultLetter, const jvalue* arguments);

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

/// Calls a static Java method whose signature follows from the C++ types; `Result` is void, bool, int or std::string. A
/// missing machine, class or method, or an exception, gives an empty result.
template <class Result = void, class... Arguments>
auto callStatic(const char* className, const char* methodName, const Arguments&... arguments) {
    StaticCall call(className, methodName, signatureOf<Result, Arguments...>());
    [[maybe_unused]] const std::optional<jvalue> result = call.invoke<Result>(arguments...);
    if constexpr (!std::is_void_v<Result>)
        return result ? std::optional<Result>(Type<Result>::fromJava(call.env(), *result)) : std::nullopt;
}

} // namespace engine::java
