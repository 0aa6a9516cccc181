#include "tests/jvm/JavaTest.h"

#include <cstdarg>
#include <mutex>

// The virtual machine handles its own faults, and frees nothing at exit.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace javatest {
namespace {

/// What the virtual machine prints by itself: the complaints of -Xcheck:jni.
std::string complaints;
std::mutex complaintsMutex;

jint JNICALL collectComplaint(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);
    const std::scoped_lock lock(complaintsMutex);
    complaints += text;
    return length;
}

} // namespace

/// Starts Java with one of the two activities, and has it load the library as the app would.
void startJava(const std::string& activity) {
    const std::string directory = engine::Files::programDirectory();
    std::string classPath = "-Djava.class.path=" + directory + "tests/jvm/" + activity;
    char checked[] = "-Xcheck:jni", small[] = "-Xmx32m", interpreted[] = "-Xint", hook[] = "vfprintf";
    JavaVMOption options[] = {
        {classPath.data()}, {checked}, {small}, {interpreted}, {hook, reinterpret_cast<void*>(collectComplaint)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

    const jclass library = env->FindClass("org/Tavlo/lib/Library");
    ASSERT_TRUE(library);
    env->CallStaticVoidMethod(library, env->GetStaticMethodID(library, "load", "(Ljava/lang/String;)V"),
                              engine::java::newString(env, directory + "libzoruma.so"));
    ASSERT_FALSE(env->ExceptionCheck());
}

std::string complaintsSoFar() {
    const std::scoped_lock lock(complaintsMutex);
    return complaints;
}

} // namespace javatest
