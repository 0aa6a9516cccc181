#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/java/JavaTypes.h"

namespace desktop {

/// Stands where a phone has its Java virtual machine, so that the game library runs unchanged without Java.
///
/// It is the part of JNI that the library uses, for one thread: strings, byte arrays, local frames, and static methods
/// whose bodies are C++ functions. While a host exists, the library is loaded into it.
class JavaHost {
public:
    JavaHost();
    ~JavaHost();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    /// Adds a static method. Its JNI signature follows from the types of the body's parameters and result.
    template <class Body>
    void define(const std::string& className, const std::string& name, Body body) {
        defineTyped(className, name, std::function(std::move(body)));
    }

    /// Calls one of the library's native functions as Java would.
    template <class... Parameters, class... Arguments>
    void callNative(void (*native)(JNIEnv*, jobject, Parameters...), const Arguments&... arguments) {
        m_env.PushLocalFrame(sizeof...(Arguments));
        native(&m_env, nullptr, toNative(arguments)...);
        m_env.PopLocalFrame(nullptr);
    }

private:
    using Method = std::function<jvalue(const jvalue* arguments)>;
    using Class = std::map<std::string, Method>; ///< by name and signature

    struct Object {
        std::u16string text;
        std::vector<unsigned char> bytes;
    };

    template <class Interface>
    struct Facade : Interface {
        JavaHost* host = nullptr;
    };

    static const JNINativeInterface_* envFunctions();
    static const JNIInvokeInterface_* machineFunctions();
    static JavaHost& hostOf(JNIEnv* env) { return *static_cast<Facade<JNIEnv>*>(env)->host; }
    static Object& objectOf(jobject reference) { return *reinterpret_cast<Object*>(reference); }

    template <class Result, class... Parameters>
    void defineTyped(const std::string& className, const std::string& name, std::function<Result(Parameters...)> body) {
        const std::string signature = engine::java::signatureOf<Result, std::decay_t<Parameters>...>();
        m_classes[className][name + signature] = [this, body](const jvalue* arguments) {
            return invoke(body, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    template <class Result, class... Parameters, std::size_t... index>
    jvalue invoke(const std::function<Result(Parameters...)>& body, [[maybe_unused]] const jvalue* arguments,
                  std::index_sequence<index...>) {
        const auto call = [&] { return body(fromJava<std::decay_t<Parameters>>(arguments[index])...); };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return engine::java::Type<Result>::toJava(&m_env, call());
        }
    }

    template <class T>
    T fromJava(jvalue value) {
        if constexpr (std::is_same_v<T, engine::java::Bytes>)
            return objectOf(value.l).bytes;
        else
            return engine::java::Type<T>::fromJava(&m_env, value);
    }

    jstring toNative(const std::string& text) { return engine::java::newString(&m_env, text); }
    static jint toNative(int number) { return number; }

    Facade<JavaVM> m_machine{{machineFunctions()}, this};
    Facade<JNIEnv> m_env{{envFunctions()}, this};
    std::map<std::string, Class> m_classes;
    std::deque<Object> m_localObjects; ///< a deque, because references are the objects' addresses
    std::vector<std::size_t> m_frameStarts;
};

} // namespace desktop
