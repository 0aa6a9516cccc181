#pragma once

#include "engine/java/StaticCall.h"

/// The contract with the app's activity: the class whose static methods the bridge classes call, and the native
/// functions through which it answers. Both directions run on the engine's thread.
namespace Tavlo {

inline constexpr const char* ActivityClass = "org/Tavlo/lib/TavloActivity";

template <class Result = void, class... Arguments>
auto callActivity(const char* methodName, const Arguments&... arguments) {
    return engine::java::callStatic<Result>(ActivityClass, methodName, arguments...);
}

} // namespace Tavlo

extern "C" {
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloPlatformUtilNative_setResourcePath(JNIEnv*, jobject, jstring path);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloPlatformUtilNative_didEndSaveCameraRoll(JNIEnv*, jobject);
JNIEXPORT jstring JNICALL Java_org_Tavlo_lib_TavloPlatformUtilNative_getServerEnv(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloAndroidNative_onBack(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloAndroidNative_onMenu(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloAndroidNative_onButton(JNIEnv*, jobject, jint keyCode);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloDialogNative_didSelectedDialog(JNIEnv*, jobject, jint index);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloInAppPurchaseNative_success(JNIEnv*, jobject, jstring data,
                                                                           jstring signature);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloInAppPurchaseNative_failure(JNIEnv*, jobject, jint code);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloAdBoardNative_didMadeAd(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_Tavlo_lib_TavloAdBoardNative_resetAdBoardStatus(JNIEnv*, jobject);
}
