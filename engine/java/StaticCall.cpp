#include "engine/java/StaticCall.h"

namespace engine::java {
namespace {

constexpr jint LocalReferencesPerCall = 16;

JavaVM* virtualMachine = nullptr;

JNIEnv* envOfThisThread() {
    void* env = nullptr;
    if (!virtualMachine || virtualMachine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

/// Prints and clears a pending exception, which must not travel back into Java code that does not expect it.
bool caughtException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

} // namespace

void setVirtualMachine(JavaVM* machine) {
    virtualMachine = machine;
}

StaticCall::StaticCall(const char* className, const char* methodName, const std::string& signature) {
    JNIEnv* env = envOfThisThread();
    if (!env) return;
    if (env->PushLocalFrame(LocalReferencesPerCall) == JNI_OK) {
        m_env = env;
        m_class = env->FindClass(className);
        if (m_class) m_method = env->GetStaticMethodID(m_class, methodName, signature.c_str());
    }
    // A host may lack any method, so a failed lookup is not worth a message.
    if (!m_method) env->ExceptionClear();
}

StaticCall::~StaticCall() {
    if (m_env) m_env->PopLocalFrame(nullptr);
}

std::optional<jvalue> StaticCall::invoke(char resultLetter, const jvalue* arguments) {
    if (caughtException(m_env)) return std::nullopt;
    jvalue result{};
    switch (resultLetter) {
    case 'V': m_env->CallStaticVoidMethodA(m_class, m_method, arguments); break;
    case 'Z': result.z = m_env->CallStaticBooleanMethodA(m_class, m_method, arguments); break;
    case 'I': result.i = m_env->CallStaticIntMethodA(m_class, m_method, arguments); break;
    case 'L': result.l = m_env->CallStaticObjectMethodA(m_class, m_method, arguments); break;
    default: return std::nullopt;
    }
    if (caughtException(m_env)) return std::nullopt;
    return result;
}

} // namespace engine::java
