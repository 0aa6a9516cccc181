/*
 * Answers the static Java methods that the game library calls on its platform, and calls the
 * library's native functions with the results. The constructor registers C++ bodies for these
 * methods in m_java; a body replies at once, sets a flag for the owner to poll, or starts
 * something that ends later. Dialog choices and other late results wait in m_answers until update
 * delivers them, so the owner has to keep calling update. A program that fails to start comes back
 * through the same dialogs, as a notice showing the address.
 */
#include "desktop/activity/Activity.h"

#include "desktop/activity/DialogView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tavlo/TavloActivity.h"

#include <fmt/chrono.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace desktop {
namespace {

using engine::java::toUtf16;
using Text = const std::string&;

// The appended empty part leaves a trailing slash, which the plain concatenations with file names
// below rely on. Run in /home/u, "data" becomes "/home/u/data/", while an absolute path replaces
// the current directory and only gains the slash.
ActivityOptions completed(ActivityOptions options) {
    if (options.language.empty()) options.language = localeLanguage();
    options.dataDirectory = (std::filesystem::current_path() / options.dataDirectory / "").string();
    return options;
}

// The structure starts zeroed, so a failing uname yields empty strings.
utsname systemName() {
    utsname name{};
    uname(&name);
    return name;
}

// Brings a position from the game into 0..size, so that find and substr never throw: in a text of
// 5 units, -3 gives 0 and 9 gives 5. The negative case has to go before the cast, which would turn
// it into a huge number.
std::size_t clampedIndex(int index, const std::u16string& text) {
    return std::min(static_cast<std::size_t>(std::max(index, 0)), text.size());
}

// Searches in UTF-16, because an offset in the UTF-8 bytes would be another number: "う" in "あいう"
// is at 2, not at 6. A text that isn't found gives -1.
int indexOf(Text text, Text part, int from) {
    const std::u16string units = toUtf16(text);
    const std::size_t index = units.find(toUtf16(part), clampedIndex(from, units));
    return index == units.npos ? -1 : static_cast<int>(index);
}

} // namespace

/// What the player is told of an address that no program could take, so that they can use it by hand: a computer
/// without a browser or a mail program would otherwise leave their tap unanswered. "{}" in the message is the address.
struct UnopenedNotice {
    struct Wording {
        const char* japanese;
        const char* english;
    };
    Wording title;
    Wording message;
};

constexpr UnopenedNotice NoBrowser{{"ウェブページ", "Web Page"},
                                   {"ブラウザを\n起動できませんでした。\nお手数ですが、こちらのアドレスに\n"
                                    "アクセスしてください。\n\n{}",
                                    "No web browser could be started.\nPlease open this address:\n\n{}"}};
constexpr UnopenedNotice NoMailProgram{
    {"お問い合わせ", "Contact Us"},
    {"メールソフトを\n起動できませんでした。\nお手数ですが、こちらのアドレスまで\n"
     "メールでお送りください。\n\n{}",
     "No mail program could be started.\nPlease write to us at this address:\n\n{}"}};

// The first variable that is set and not empty decides, even if it names no language. Its leading
// lower-case letters are the code: "ja_JP.UTF-8" and "ja:en" both give "ja", while "C" has none
// and gives "en" without a look at the later variables.
std::string localeLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        const std::string code(locale, std::strspn(locale, "abcdefghijklmnopqrstuvwxyz"));
        return code.empty() ? "en" : code;
    }
    return "en";
}

// Members are initialised in the order of their declaration: m_options has to come first, because
// title() reads its language and the store's path its directory. The library is loaded by m_java's
// constructor, before the body below defines the first method.
Activity::Activity(ActivityOptions options)
    : m_options(completed(std::move(options))), m_launcher(m_options.launchesPrograms), m_opener(m_launcher),
      m_notifier(m_launcher, title()), m_store(m_options.dataDirectory + "sandbox_store.json", storeCustomer()) {
    defineDevice();
    defineTextOperations();
    defineDialogs();
    defineStore();
    defineMessages();
    defineAds();
    defineMusic();
}

// The overlay would keep open dialogs alive, and their listeners hold this activity's address.
// Removing a dialog doesn't call its listener, so m_dialogs stays unchanged during the loop.
Activity::~Activity() {
    for (DialogView* dialog : m_dialogs) dialog->removeFromParent();
}

void Activity::update() {
    // The list is taken out before it runs, so an answer may queue another one, for instance by
    // opening a dialog, without disturbing the loop. The new one waits for the next update.
    for (const auto& answer : std::exchange(m_answers, {})) answer();
    m_store.update();
    m_notifier.update();
    m_launcher.update();
}

// An open dialog uses up the key even if it isn't cancelable, so the game never sees a back press
// meant for the dialog above it.
void Activity::pressBack() {
    if (isShowingDialog())
        m_dialogs.back()->dismiss();
    else
        m_java.callNative(Java_org_Tavlo_lib_TavloAndroidNative_onBack);
}

std::string Activity::title() const {
    return inLanguage("ゾルマの宝樽", "Zoruma's Treasure Barrel");
}

// Any language but "ja" gets the English words, so "fr" does too.
const char* Activity::inLanguage(const char* japanese, const char* english) const {
    return language() == "ja" ? japanese : english;
}

template <class Body>
void Activity::define(const char* name, Body body) {
    m_java.define(Tavlo::ActivityClass, name, std::move(body));
}

void Activity::defineDevice() {
    define("finishActivity", [this] { m_finishing = true; });
    define("activityMoveTaskToBack", [this] { m_moveToBack = true; });
    define("getCurrentLanguage", [this] { return language(); });
    define("getVersion", [] { return std::string(ZORUMA_VERSION); });
    define("getOSVersion", [] { return std::string(systemName().release); });
    define("getPelloraID", [] { return std::string(); }); // a desktop has no carrier
    // The file is written during the call and only the notice waits for update. The notice carries
    // no result: it's sent after a failed save as well, which savePicture reports as a warning.
    define("saveToCameraRoll", [this](engine::java::Bytes pixels, int width, int height) {
        savePicture(pixels, width, height);
        m_answers.push_back(
            [this] { m_java.callNative(Java_org_Tavlo_lib_TavloPlatformUtilNative_didEndSaveCameraRoll); });
    });
    // The engine looks up these two on classes of its own, so a definition on the game's activity
    // class wouldn't be found.
    m_java.define(engine::java::ActivityClass, "getCurrentLanguage", [this] { return language(); });
    // Gives the system and the processor, such as "Linux x86_64".
    m_java.define(engine::java::DeviceClass, "getDeviceModel", [] {
        const utsname system = systemName();
        return std::string(system.sysname) + " " + system.machine;
    });
}

void Activity::savePicture(engine::java::Bytes pixels, int width, int height) const {
    engine::Image picture({width, height});
    // The bytes are copied unconverted, so they have to be in the Image's own pixel layout and
    // fill no more than width × height pixels.
    std::memcpy(static_cast<void*>(&picture.at(0, 0)), pixels.data(), pixels.size());

    const std::string album = m_options.dataDirectory + "pictures/";
    const std::tm time = fmt::localtime(engine::Clock::now());
    std::string path;
    // Counts up to the day's first free number: with -001 and -002 on disk, the picture becomes
    // -003. The empty path lets the first round through, and a missing album simply has no file,
    // so numbering starts at 1.
    for (int number = 1; path.empty() || engine::Files::exists(path); ++number)
        path = fmt::format("{}{:%Y-%m-%d}-{:03}.png", album, time, number);
    // The directory has to exist before the picture is written; if it can't be made, savePng isn't
    // tried.
    if (!engine::Files::makeDirectories(album) || !picture.savePng(path))
        engine::warn("cannot save the picture " + path);
}

// Positions count UTF-16 units, as in a Java string.
void Activity::defineTextOperations() {
    define("getStrLength", [](Text text) { return static_cast<int>(toUtf16(text).size()); });
    // The two findString definitions live side by side because JavaHost keys a method by name and
    // signature; this one lacks the start position.
    define("findString", [](Text text, Text part) { return indexOf(text, part, 0); });
    define("findString", indexOf);
    define("subStringNative", [](Text text, int begin, int end) {
        std::u16string units = toUtf16(text);
        // Cutting the end first lets the beginning be clamped to what is left. In "abcdef", 2 and
        // 4 leave "abcd" and give "cd"; 5 and 3 leave "abc", clamp the beginning to 3 and give an
        // empty string.
        units.resize(clampedIndex(end, units));
        return engine::java::toUtf8(units.substr(clampedIndex(begin, units)));
    });
}

void Activity::defineDialogs() {
    define("showDialog1Button", [this](Text title, Text message, Text button, bool cancelable) {
        showGameDialog({title, message, std::nullopt, button, cancelable});
    });
    define("showDialog1ButtonWithUrl", [this](Text title, Text message, Text button, Text url, bool cancelable) {
        showGameDialog({title, message, std::nullopt, button, cancelable}, url);
    });
    // The first button is the refusal on the left, the second the acceptance.
    define("showDialog2Button", [this](Text title, Text message, Text first, Text second, bool cancelable) {
        showGameDialog({title, message, first, second, cancelable});
    });
    define("showDialog2ButtonWithUrl",
           [this](Text title, Text message, Text first, Text second, Text url, bool cancelable) {
               showGameDialog({title, message, first, second, cancelable}, url);
           });
}

// The library expects the index of the button. With two buttons a refusal is 0 and an acceptance
// 1; a lone button is 0, so there a tap and the back key report the same. The address opens only
// on acceptance, and is captured by value because the dialog outlives this call.
void Activity::showGameDialog(const DialogContent& content, const std::string& url) {
    const int acceptingIndex = content.refusal ? 1 : 0;
    showDialog(content, [this, url, acceptingIndex](bool accepted) {
        if (accepted && !url.empty()) openInBrowser(url);
        m_java.callNative(Java_org_Tavlo_lib_TavloDialogNative_didSelectedDialog, accepted ? acceptingIndex : 0);
    });
}

void Activity::showDialog(const DialogContent& content, std::function<void(bool accepted)> answer) {
    DialogView* dialog = DialogView::create(content, [this, answer](DialogView* closed, bool accepted) {
        // The dialog leaves the list as soon as it closes, so the back key goes to the next dialog
        // or the game while this one still fades. The answer is only queued, which keeps the
        // library from being called in the middle of touch handling.
        std::erase(m_dialogs, closed);
        m_answers.push_back([answer, accepted] { answer(accepted); });
    });
    m_dialogs.push_back(dialog);
    engine::Director::shared().overlay()->addChild(dialog);
}

void Activity::defineStore() {
    // A product without a receipt gives empty data and an empty signature, so the game gets
    // strings in either case.
    const auto receiptOf = [this](Text productId) {
        return m_store.receiptOf(productId).value_or(server::SandboxReceipt{});
    };
    define("addTransactionObserver", [this] { m_store.addObserver(); });
    define("canMakePayments", [this] { return m_store.canMakePayments(); });
    // Buying only opens the question; the store hears of the product once the player has answered.
    define("buyItem", [this](Text productId, bool /*consumable*/, bool /*replay*/) { confirmPurchase(productId); });
    define("getIsPurchase", [this](Text productId) { return m_store.receiptOf(productId).has_value(); });
    define("getPurchaseData", [receiptOf](Text productId) { return receiptOf(productId).data; });
    define("getPurchaseSignature", [receiptOf](Text productId) { return receiptOf(productId).signature; });
}

// These callbacks don't pass through m_answers, so the store must not call them while the library
// is still inside one of its own calls.
SandboxStore::Customer Activity::storeCustomer() {
    return {
        .succeeded =
            [this](const server::SandboxReceipt& receipt) {
                m_java.callNative(Java_org_Tavlo_lib_TavloInAppPurchaseNative_success, receipt.data, receipt.signature);
            },
        .failed = [this](int code) { m_java.callNative(Java_org_Tavlo_lib_TavloInAppPurchaseNative_failure, code); }};
}

void Activity::confirmPurchase(const std::string& productId) {
    const DialogContent question{
        .title = inLanguage("おためしストア", "Sandbox Store"),
        .message = inLanguage("この商品を購入しますか？\nおためしなので、\n料金はかかりません。",
                              "Buy this item?\nThis store is make-believe:\nyou will not be charged."),
        .refusal = inLanguage("やめる", "Not now"),
        .acceptance = inLanguage("購入する", "Buy"),
        .cancelable = true};
    // Both outcomes go to the store, since the game is waiting for one. The back key counts as
    // "Not now" and cancels the order.
    showDialog(question, [this, productId](bool accepted) {
        if (accepted)
            m_store.placeOrder(productId);
        else
            m_store.cancelOrder();
    });
}

void Activity::defineMessages() {
    define("openUrl", [this](Text url) { openInBrowser(url); });
    define("startMail", [this](Text address, Text copyAddress, Text subject, Text body) {
        m_opener.composeMail(address, copyAddress, subject, body,
                             [this, address] { showUnopened(NoMailProgram, address); });
    });
    define("showLocalNotification", [this](Text text, int delay, int id) { m_notifier.schedule(text, delay, id); });
    define("cancelLocalNotification", [this](int id) { m_notifier.cancel(id); });
    // The key is kept in memory only, and is empty until the game sets one.
    define("getPushKey", [this] { return m_pushKey; });
    define("setPushKey", [this](Text key) { m_pushKey = key; });
}

void Activity::openInBrowser(const std::string& url) {
    m_opener.openUrl(url, [this, url] { showUnopened(NoBrowser, url); });
}

void Activity::showUnopened(const UnopenedNotice& notice, const std::string& address) {
    const DialogContent content{
        .title = inLanguage(notice.title.japanese, notice.title.english),
        .message = fmt::format(fmt::runtime(inLanguage(notice.message.japanese, notice.message.english)), address),
        .acceptance = "OK",
        .cancelable = true};
    // showDialog calls whatever it was given, so it needs a function that does nothing rather than
    // an empty one.
    showDialog(content, [](bool /*accepted*/) {}); // the game asked for a program, not for an answer
}

// Ads and the leaderboard have no service here, so only the request that expects an answer is defined: the library
// skips the methods that an activity lacks.
void Activity::defineAds() {
    define("makeAdAuto", [this](Text /*id*/, int /*alignment*/) {
        // The reply is queued like the others, so the game hears of the ad only after its request
        // has returned.
        m_answers.push_back([this] { m_java.callNative(Java_org_Tavlo_lib_TavloAdBoardNative_didMadeAd); });
    });
}

// Tracks belong to the shared audio engine, so these bodies keep no state here and need no
// activity.
void Activity::defineMusic() {
    using engine::AudioEngine;
    define("loadBGM", [](int channel, Text file) { AudioEngine::shared().loadTrack(channel, file); });
    define("playBGM", [](int channel) { AudioEngine::shared().playTrack(channel); });
    define("stopBGM", [](int channel) { AudioEngine::shared().stopTrack(channel); });
    define("pauseBGM", [](int channel) { AudioEngine::shared().pauseTrack(channel); });
    define("volumeBGM", [](int channel, float volume) { AudioEngine::shared().setTrackVolume(channel, volume); });
}

} // namespace desktop
