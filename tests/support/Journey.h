#pragma once

#include "data/ZRMMenuManager.h"
#include "server/TestAccess.h"
#include "tavlo/Prelude.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

class ZRMMenuScene;

/// The fixture of the journeys: a driver with a server of its own, and the back door into that server. The game is not
/// running yet, so that a test can arrange things first.
///
/// To look at a journey, set ZORUMA_SHOTS to a directory, where `snap` then leaves its pictures; ZORUMA_LANG and
/// ZORUMA_SIZE (720x1600) change the language and the screen from English at 640x960.
class Journey : public testing::Test, public Driver {
protected:
    explicit Journey(unsigned seed = 1);
    Journey(const desktop::Options& options, unsigned seed);

    server::TestAccess& server() { return m_server; }

    /// Launches the game for a returning player and waits until the hub is ready for a tap, with nothing over it. The
    /// player, "Anne", has had today's login bonus and has seen every first-use help. `arrange` runs before the launch,
    /// when `server()` knows the account. Calling it again starts the game anew for the same player.
    void startAtHub(const std::function<void()>& arrange = {});
    /// The two halves of what `startAtHub` prepares, for a journey that launches by itself: a device that has its
    /// resources and has shown its help, and an account whose login key is on that device.
    void prepareDevice();
    std::string signUp();
    /// Waits for the hub, after a restart or a battle, and closes whatever greets the player there.
    void untilHub();
    /// Waits for a help book, turns its pages to the end and closes it. Gives the number of pages.
    int readHelp();
    void closeNotices();
    /// Drags a window-wide pager on by one page.
    void turnPage();
    /// Taps the tab and waits for the end of the fade.
    void openTab(ZRMMenuType type);
    static ZRMMenuScene* hub();
    /// The hub is on show, with no fade and no loading overlay.
    static bool isHubIdle();

    /// The platform's dialogs lie above the loading overlay, under which a tap by name would wait for ever.
    void tapInDialog(const std::string& label);
    /// Waits for the store to ask, and pays or declines.
    void answerStore(bool pay);

    /// KP, experience, knives, stamina, the tool box with its ready slots, and the treasures.
    void expectClientAndServerAgree();

    /// A file among the game's own, such as `savefiles::LoginKey`.
    std::string gameFile(std::string_view name);

    /// Takes a screenshot when somebody wants to look.
    void snap(const std::string& name);

public:
    /// The topmost visible node of a class, or null.
    template <class T>
    static T* find() {
        const std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }

    template <class T>
    static std::vector<T*> findAll() {
        std::vector<T*> all;
        for (const Sighting& each : lookAround()) {
            if (auto* node = dynamic_cast<T*>(each.node)) all.push_back(node);
        }
        return all;
    }

private:
    void collectLoginBonus();

    server::TestAccess m_server;
    std::string m_loginKey;
};
