#pragma once

#include <optional>
#include <string>

namespace Tavlo {

class TVLPlatformUtilCameraRollDelegate {
public:
    virtual void onCameraRollSaved() = 0;

protected:
    ~TVLPlatformUtilCameraRollDelegate() = default;
};

/// What the game asks of the device: its language and versions, the browser, the background, the picture album.
/// The activity does the work; where it lacks a method, the answer is an empty text unless noted otherwise.
class TVLPlatformUtil {
public:
    static const char* getPlatformName() { return "android"; }
    static void finishActivity();
    static void moveTaskToBack();

    /// The device's language code ("ja" for Japanese); nothing when the platform does not tell.
    static std::optional<std::string> getLanguage();
    static std::string getVersion();
    static std::string getDeviceName();
    static std::string getOSVersion();
    /// The user's id at the carrier's subscription service.
    static std::string getPelloraID();

    static void openUrl(const std::string& url);

    /// Saves width x height RGBA pixels; dropped while an earlier save is under way. With `freeWhenDone` the pixels,
    /// which must then come from `malloc`, are freed when the save ends.
    static void saveToCameraRoll(unsigned char* pixels, int width, int height,
                                 TVLPlatformUtilCameraRollDelegate* listener, bool freeWhenDone);
    static void didEndSaveCameraRoll();

    static void setServerEnv(const std::string& env);
    static std::string getServerEnv();

    // Text operations that count characters, as the activity does, instead of bytes.
    static std::string subString(const std::string& text, int begin, int end);
    static int getStrLength(const std::string& text);
    /// The position of `part` in the text, or -1.
    static int findString(const std::string& text, const std::string& part);
    static int findString(const std::string& text, const std::string& part, int from);

    /// The directory of downloaded resources, with a trailing separator.
    static std::string getWritableCachePath();

    /// Where the app's package archive is.
    static void setResourcePath(const std::string& path);
    /// Whether the package archive holds the entry "assets/<name>", in exactly this letter case.
    static bool isXMLFileExist(const std::string& name);
};

} // namespace Tavlo
