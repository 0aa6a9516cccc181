/*
 * Receives the calls that Java makes into native code and hands each to the bridge class
 * concerned. The virtual machine finds these functions by name, which spells out the Java package,
 * class and method, so renaming either side alone breaks the link. Java strings are turned into
 * native text here, before they go further.
 */
#include "tavlo/TavloActivity.h"

#include "tavlo/TVLAdBoard.h"
#include "tavlo/TVLAndroid.h"
#include "tavlo/TVLDialog.h"
#include "tavlo/TVLInAppPurchase.h"
#include "tavlo/TVLPlatformUtil.h"

using namespace Tavlo;
using engine::java::toText;

// Runs when the library is loaded. The machine is stored for later calls into Java, and the
// returned number is the JNI version this library needs.
jint JNI_OnLoad(JavaVM* machine, void*) {
    engine::java::setVirtualMachine(machine);
    return JNI_VERSION_1_6;
}

void JNI_OnUnload(JavaVM*, void*) {
    engine::java::setVirtualMachine(nullptr);
}

void Java_org_Tavlo_lib_TavloPlatformUtilNative_setResourcePath(JNIEnv* env, jobject, jstring path) {
    TVLPlatformUtil::setResourcePath(toText(env, path));
}

void Java_org_Tavlo_lib_TavloPlatformUtilNative_didEndSaveCameraRoll(JNIEnv*, jobject) {
    TVLPlatformUtil::didEndSaveCameraRoll();
}

// The new Java string is returned as a local reference, which the virtual machine releases itself.
jstring Java_org_Tavlo_lib_TavloPlatformUtilNative_getServerEnv(JNIEnv* env, jobject) {
    return engine::java::newString(env, TVLPlatformUtil::getServerEnv());
}

void Java_org_Tavlo_lib_TavloAndroidNative_onBack(JNIEnv*, jobject) {
    TVLAndroid::sharedAndroid()->onBack();
}

void Java_org_Tavlo_lib_TavloAndroidNative_onMenu(JNIEnv*, jobject) {
    TVLAndroid::sharedAndroid()->onMenu();
}

void Java_org_Tavlo_lib_TavloAndroidNative_onButton(JNIEnv*, jobject, jint keyCode) {
    TVLAndroid::sharedAndroid()->onButton(keyCode);
}

void Java_org_Tavlo_lib_TavloDialogNative_didSelectedDialog(JNIEnv*, jobject, jint index) {
    TVLDialog::sharedDialog()->didSelectedDialog(index);
}

// Both texts are converted at once, as the `jstring` references are valid only during this call.
void Java_org_Tavlo_lib_TavloInAppPurchaseNative_success(JNIEnv* env, jobject, jstring data, jstring signature) {
    TVLInAppPurchase::successGPlay(toText(env, data), toText(env, signature));
}

void Java_org_Tavlo_lib_TavloInAppPurchaseNative_failure(JNIEnv*, jobject, jint code) {
    TVLInAppPurchase::failureGPlay(code);
}

void Java_org_Tavlo_lib_TavloAdBoardNative_didMadeAd(JNIEnv*, jobject) {
    TVLAdBoard::sharedAdBoard()->didEndMakeAdBoardAuto();
}

void Java_org_Tavlo_lib_TavloAdBoardNative_resetAdBoardStatus(JNIEnv*, jobject) {
    TVLAdBoard::sharedAdBoard()->reset();
}
