/*
 * Fills the JNI function tables through which the library calls into its JavaHost. Handles are
 * plain addresses: a class or method id points into m_classes, and a string or array reference
 * into m_localObjects. Local frames decide how long those objects live. Entries that aren't
 * assigned here stay null, so a JNI function has to be added before the library may use it.
 */
#include "desktop/activity/JavaHost.h"

#include <algorithm>

namespace desktop {

// No method is defined yet at this point, so a class lookup during loading finds nothing.
JavaHost::JavaHost() {
    JNI_OnLoad(&m_machine, nullptr);
}

JavaHost::~JavaHost() {
    // Runs before the members are destroyed, so the library can still use the host while it
    // unloads.
    JNI_OnUnload(&m_machine, nullptr);
}

const JNIInvokeInterface_* JavaHost::machineFunctions() {
    static const JNIInvokeInterface_ functions = [] {
        JNIInvokeInterface_ table{};
        // The library passes back the pointer it was given, which is the base of a Facade; the
        // cast recovers the host from it. The requested version isn't looked at.
        table.GetEnv = [](JavaVM* machine, void** env, jint) {
            *env = static_cast<JNIEnv*>(&static_cast<Facade<JavaVM>*>(machine)->host->m_env);
            return JNI_OK;
        };
        return table;
    }();
    return &functions;
}

const JNINativeInterface_* JavaHost::envFunctions() {
    static const JNINativeInterface_ functions = [] {
        JNINativeInterface_ table{};

        table.FindClass = [](JNIEnv* env, const char* name) {
            auto& classes = hostOf(env).m_classes;
            const auto found = classes.find(name);
            // Elements of a std::map keep their addresses when others are added, so an id stays
            // valid through later definitions.
            return found == classes.end() ? nullptr : reinterpret_cast<jclass>(&found->second);
        };
        table.GetStaticMethodID = [](JNIEnv*, jclass owner, const char* name, const char* signature) {
            Class& methods = *reinterpret_cast<Class*>(owner);
            // The key joins both strings, as in
            // "findString(Ljava/lang/String;Ljava/lang/String;)I", so overloads are separate
            // entries and a lookup with another signature gives null.
            const auto found = methods.find(std::string(name) + signature);
            return found == methods.end() ? nullptr : reinterpret_cast<jmethodID>(&found->second);
        };

        // The id alone leads to the function, so the class is ignored. Each entry below reads the
        // jvalue member for its own return type, which has to match the signature.
        static constexpr auto call = [](jmethodID method, const jvalue* arguments) {
            return (*reinterpret_cast<Method*>(method))(arguments);
        };
        table.CallStaticVoidMethodA = [](JNIEnv*, jclass, jmethodID id, const jvalue* values) { call(id, values); };
        table.CallStaticBooleanMethodA = [](JNIEnv*, jclass, jmethodID id, const jvalue* values) {
            return call(id, values).z;
        };
        table.CallStaticIntMethodA = [](JNIEnv*, jclass, jmethodID id, const jvalue* values) {
            return call(id, values).i;
        };
        table.CallStaticObjectMethodA = [](JNIEnv*, jclass, jmethodID id, const jvalue* values) {
            return call(id, values).l;
        };

        // Nothing here throws: a failed lookup only answers null.
        table.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
        table.ExceptionClear = [](JNIEnv*) {};

        table.PushLocalFrame = [](JNIEnv* env, jint) {
            JavaHost& host = hostOf(env);
            // A frame is the number of objects alive at its start. With 3 alive, two new strings
            // make 5, and PopLocalFrame cuts back to 3. Frames have to be popped in reverse order,
            // once for each push.
            host.m_frameStarts.push_back(host.m_localObjects.size());
            return JNI_OK;
        };
        table.PopLocalFrame = [](JNIEnv* env, jobject) -> jobject {
            JavaHost& host = hostOf(env);
            host.m_localObjects.resize(host.m_frameStarts.back());
            host.m_frameStarts.pop_back();
            return nullptr;
        };

        table.NewString = [](JNIEnv* env, const jchar* units, jsize length) {
            // Adding at the end of a deque moves no other object, so earlier references hold.
            Object& string = hostOf(env).m_localObjects.emplace_back();
            string.text.assign(units, units + length);
            return reinterpret_cast<jstring>(&string);
        };
        table.GetStringLength = [](JNIEnv*, jstring string) {
            return static_cast<jsize>(objectOf(string).text.size());
        };
        table.GetStringRegion = [](JNIEnv*, jstring string, jsize start, jsize length, jchar* units) {
            // Nothing checks the range: start and length have to lie within the string.
            std::copy_n(objectOf(string).text.begin() + start, length, units);
        };

        table.NewByteArray = [](JNIEnv* env, jsize length) {
            Object& array = hostOf(env).m_localObjects.emplace_back();
            array.bytes.resize(static_cast<std::size_t>(length));
            return reinterpret_cast<jbyteArray>(&array);
        };
        table.SetByteArrayRegion = [](JNIEnv*, jbyteArray array, jsize start, jsize length, const jbyte* bytes) {
            // The conversion to unsigned keeps the bits, so -1 is stored as 255. The range has to
            // fit the array's length.
            std::copy_n(bytes, length, objectOf(array).bytes.begin() + start);
        };
        return table;
    }();
    return &functions;
}

} // namespace desktop
