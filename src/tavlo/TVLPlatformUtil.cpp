/*
 * Forwards device requests to the activity and puts a fixed fallback in place of a missing answer.
 * Saving a picture is the one operation with a later end: `saveToCameraRoll` records it and
 * `didEndSaveCameraRoll` must follow to release it. The package lookup reads the archive directly
 * and needs `setResourcePath` first.
 */
#include "tavlo/TVLPlatformUtil.h"

#include "engine/core/Files.h"
#include "tavlo/TavloActivity.h"

#include <minizip/unzip.h>

#include <cstdlib>
#include <utility>

namespace Tavlo {
namespace {

// What must outlast the call that starts a save. `pixelsToFree` is null when the caller keeps the
// pixels.
struct CameraRollSave {
    unsigned char* pixelsToFree;
    TVLPlatformUtilCameraRollDelegate* listener;
};

// Holds a value exactly while a save is under way, which is how a second one is refused.
std::optional<CameraRollSave> runningSave;
std::string serverEnv;
std::string resourcePath;

} // namespace

void TVLPlatformUtil::finishActivity() {
    callActivity("finishActivity");
}

void TVLPlatformUtil::moveTaskToBack() {
    callActivity("activityMoveTaskToBack");
}

// Asks the activity first and then a static method of its class. With no answer from either, the
// caller chooses the language.
std::optional<std::string> TVLPlatformUtil::getLanguage() {
    if (auto language = callActivity<std::string>("getCurrentLanguage")) return language;
    return engine::java::callStatic<std::string>(engine::java::ActivityClass, "getCurrentLanguage");
}

std::string TVLPlatformUtil::getVersion() {
    return callActivity<std::string>("getVersion").value_or("");
}

std::string TVLPlatformUtil::getDeviceName() {
    return engine::java::callStatic<std::string>(engine::java::DeviceClass, "getDeviceModel").value_or("");
}

std::string TVLPlatformUtil::getOSVersion() {
    return callActivity<std::string>("getOSVersion").value_or("");
}

std::string TVLPlatformUtil::getPelloraID() {
    return callActivity<std::string>("getPelloraID").value_or("");
}

void TVLPlatformUtil::openUrl(const std::string& url) {
    callActivity("openUrl", url);
}

void TVLPlatformUtil::saveToCameraRoll(unsigned char* pixels, int width, int height,
                                       TVLPlatformUtilCameraRollDelegate* listener, bool freeWhenDone) {
    // A refused call neither frees the pixels nor tells the listener, so the pixels remain the
    // caller's.
    if (runningSave || !pixels || width <= 0 || height <= 0) return;
    runningSave = CameraRollSave{freeWhenDone ? pixels : nullptr, listener};
    // As a `size_t` it keeps the product below from overflowing an `int`: 30000 x 20000 pixels
    // take 2,400,000,000 bytes.
    constexpr std::size_t BytesPerPixel = 4;
    callActivity("saveToCameraRoll", engine::java::Bytes(pixels, BytesPerPixel * width * height), width, height);
}

void TVLPlatformUtil::didEndSaveCameraRoll() {
    if (!runningSave) return;
    // The pointer is cleared as it is freed, so a nested call from the listener cannot free it
    // again. The save still counts as running during the callback, and a new one started there is
    // dropped.
    std::free(std::exchange(runningSave->pixelsToFree, nullptr));
    if (runningSave->listener) runningSave->listener->onCameraRollSaved();
    runningSave.reset();
}

void TVLPlatformUtil::setServerEnv(const std::string& env) {
    serverEnv = env;
}

std::string TVLPlatformUtil::getServerEnv() {
    return serverEnv;
}

std::string TVLPlatformUtil::subString(const std::string& text, int begin, int end) {
    return callActivity<std::string>("subStringNative", text, begin, end).value_or("");
}

int TVLPlatformUtil::getStrLength(const std::string& text) {
    return callActivity<int>("getStrLength", text).value_or(0);
}

int TVLPlatformUtil::findString(const std::string& text, const std::string& part) {
    return callActivity<int>("findString", text, part).value_or(-1);
}

int TVLPlatformUtil::findString(const std::string& text, const std::string& part, int from) {
    return callActivity<int>("findString", text, part, from).value_or(-1);
}

std::string TVLPlatformUtil::getWritableCachePath() {
    return engine::Files::writablePath();
}

void TVLPlatformUtil::setResourcePath(const std::string& path) {
    resourcePath = path;
}

// Opens the archive anew for each question. An archive that cannot be opened gives the same false
// as an entry that is absent.
bool TVLPlatformUtil::isXMLFileExist(const std::string& name) {
    const unzFile package = unzOpen64(resourcePath.c_str());
    if (!package) return false;
    constexpr int CaseSensitive = 1;
    const bool found = unzLocateFile(package, ("assets/" + name).c_str(), CaseSensitive) == UNZ_OK;
    unzClose(package);
    return found;
}

} // namespace Tavlo
