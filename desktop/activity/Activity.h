#pragma once

#include "desktop/activity/JavaHost.h"
#include "desktop/activity/Notifier.h"
#include "desktop/activity/Opener.h"
#include "desktop/activity/SandboxStore.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace desktop {

class DialogView;
struct DialogContent;
struct UnopenedNotice;

struct ActivityOptions {
    /// A language code; empty for that of the user's locale.
    std::string language;
    /// Holds the store's ledger and the saved pictures.
    std::string dataDirectory;
    /// Whether the browser, the mail program and notifications really start. Either way they are recorded.
    bool launchesPrograms = false;
};

/// The desktop's version of the phone app's Java activity: everything that the game library asks of its platform.
///
/// The library reaches it through JNI, as on a phone, from its construction to its destruction. It never answers
/// from inside a call: choices, purchases and other results reach the library from `update`.
class Activity {
public:
    explicit Activity(ActivityOptions options);
    ~Activity();

    /// Once a frame, outside the director's step; and now and then in the background, for the notifications.
    void update();

    /// Goes to the open dialog, if there is one, and else to the game.
    void pressBack();

    bool isFinishing() const { return m_finishing; }
    /// Whether the game has asked to go to the background since the last call.
    bool takeMoveToBackRequest() { return std::exchange(m_moveToBack, false); }

    const std::string& language() const { return m_options.language; }
    /// The game's name in that language.
    std::string title() const;
    bool isShowingDialog() const { return !m_dialogs.empty(); }

    const Opener& opener() const { return m_opener; }
    const Notifier& notifier() const { return m_notifier; }
    SandboxStore& store() { return m_store; }

private:
    template <class Body>
    void define(const char* name, Body body);
    void defineDevice();
    void defineTextOperations();
    void defineDialogs();
    void defineStore();
    void defineMessages();
    void defineAds();
    void defineMusic();

    SandboxStore::Customer storeCustomer();
    void confirmPurchase(const std::string& productId);
    void showGameDialog(const DialogContent& content, const std::string& url = "");
    void openInBrowser(const std::string& url);
    void showUnopened(const UnopenedNotice& notice, const std::string& address);
    void showDialog(const DialogContent& content, std::function<void(bool accepted)> answer);
    void savePicture(engine::java::Bytes pixels, int width, int height) const;
    const char* inLanguage(const char* japanese, const char* english) const;

    ActivityOptions m_options;
    JavaHost m_java;
    Launcher m_launcher;
    Opener m_opener;
    Notifier m_notifier;
    SandboxStore m_store;
    std::vector<engine::Ref<DialogView>> m_dialogs; ///< the topmost last
    std::vector<std::function<void()>> m_answers;   ///< for the next `update`
    std::string m_pushKey;
    bool m_finishing = false;
    bool m_moveToBack = false;
};

/// The language code of the user's locale, such as "ja"; "en" when it names no language.
std::string localeLanguage();

} // namespace desktop
