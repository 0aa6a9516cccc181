// For a long run: ZORUMA_SEED=100 ZORUMA_CUTS=200 endurance_tests --gtest_filter='PowerCut*'

#include "app/SaveFiles.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"
#include "menus/help/ZRMHelpPlayType.h"
#include "scenes/ZRMMenuScene.h"
#include "shop/PendingPurchase.h"
#include "shop/ZRMChargingItemCellLayer.h"
#include "tests/endurance/Setting.h"
#include "tests/support/BattleJourney.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace {

using Stopwatch = std::chrono::steady_clock;

/// What the game is doing when the power goes, in the order of a player's first day.
enum Errand { Founding, Copying, Registering, ReadingHelp, Buying, Reporting, EndingBattle, Restarting, Nothing };
constexpr const char* ErrandNames[] = {"the server's first start", "the resource copy", "the registration",
                                       "the first help",           "a purchase",        "a purchase's second report",
                                       "a battle's end",           "a later start",     "nothing"};

/// Something that the player has begun so many times, and of which the game has confirmed so many.
struct Tally {
    int begun = 0, confirmed = 0;

    /// A cut between the two may go either way; the next start settles it for good.
    void settle(int found, const char* what) {
        EXPECT_TRUE(found >= confirmed && found <= begun) << found << " " << what << ", not " << confirmed;
        begun = confirmed = found;
    }
};

/// What the player remembers. It lies in memory that the processes share, so it outlasts every cut.
struct Memory {
    /// The purchase is made out of the server's reach, which leaves it pending for the next start.
    bool buysOffline = false;
    int starts = 0;
    int playerId = 0;
    int knivesGiven = 0;
    Tally helpsRead, knivesBought, treasuresWon;
};

struct Cut {
    Errand during;
    /// How far into the errand, from 0 to 1. Without a value the errand is timed, and the cut follows it.
    std::optional<double> moment;
    Stopwatch::duration* length;

    /// The kernel's timer stops every thread wherever it is, in the middle of a write too.
    void carryOut(const std::function<void()>& errand) const {
        if (testing::Test::HasFailure()) return;
        if (moment) {
            const long wait = 1 + std::lround(*moment * static_cast<double>(length->count()));
            sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
            const itimerspec time{.it_value = {wait / std::nano::den, wait % std::nano::den}};
            timer_t timer;
            ASSERT_TRUE(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 &&
                        timer_settime(timer, 0, &time, nullptr) == 0);
        }
        const Stopwatch::time_point start = Stopwatch::now();
        errand();
        if (!moment) *length = Stopwatch::now() - start;
        if (!testing::Test::HasFailure()) raise(SIGKILL);
    }
};

/// One process's run of the game with its own server: it starts, checks what it finds, and sets about the errand.
class Life : public BattleJourney {
public:
    Life(const desktop::Options& options, Memory& memory, const Cut& cut)
        : BattleJourney(options, 60 * static_cast<unsigned>(++memory.starts)), m_memory(memory), m_cut(cut) {}

    void TestBody() override {
        if (m_cut.during == Copying) return m_cut.carryOut([this] { startAsStranger(); });
        if (m_cut.during == Restarting || m_cut.during == Reporting) return m_cut.carryOut([this] { start(); });
        if (m_cut.during == Registering) {
            startAsStranger();
            return m_cut.carryOut([this] { registerAndArrive(); });
        }

        start();
        checkAccount();
        if (m_cut.during == ReadingHelp) return readFirstHelp();
        untilHub(); // which reads the help, if the cut came too soon for it
        m_memory.helpsRead = {1, 1};
        if (m_cut.during == Buying) buyAKnife();
        if (m_cut.during == EndingBattle) winATreasure();
    }

private:
    void startAsStranger() {
        launch();
        until("EditBox");
    }

    void registerAndArrive() {
        tap("EditBox");
        type("Anne");
        tap("zrm_r_tool_btn_ok");
        until([this] { return Files::exists(gameFile(savefiles::LoginKey)); }, "the login key");
        step(3);
    }

    void start() {
        const std::optional<std::string> key = Files::read(gameFile(savefiles::LoginKeyBackup));
        launch();
        until([] { return hub() || sees("EditBox"); }, "the hub or the name dialog");
        if (!hub()) {
            ASSERT_FALSE(key || m_memory.playerId) << "The account is lost";
            registerAndArrive();
        }
        until("ZRMMenuScene");
        wait(0.2f); // for an order that the store delivers only now
        EXPECT_TRUE(!key || key == Files::read(gameFile(savefiles::LoginKey)));
    }

    void checkAccount() {
        const ZRMStatusManager* status = ZRMStatusManager::sharedManager();
        const server::PlayerState player = server().player(status->getID());
        if (m_memory.playerId == 0) {
            m_memory.playerId = status->getID();
            m_memory.knivesGiven = player.knives;
        }
        EXPECT_EQ(status->getID(), m_memory.playerId);
        EXPECT_EQ(status->getName(), "Anne");
        EXPECT_EQ(status->getMagicKnifeCount(), player.knives);
        EXPECT_FALSE(PendingPurchase::load().exists());

        int treasures = 0;
        for (const auto& [id, count] : player.treasures) treasures += count;
        m_memory.treasuresWon.settle(treasures, "treasures");
        m_memory.knivesBought.settle(player.knives - m_memory.knivesGiven, "knives bought");
        m_memory.helpsRead.settle(isHelpDue(ZRMHelpPlayType::First) ? 0 : 1, "helps read");
    }

    void readFirstHelp() {
        until("ZRMHelpPlayLayer");
        for (std::size_t page = 1; page < helpPageKeys(ZRMHelpPlayType::First).size(); ++page) {
            tap("arrow_right");
            wait(1);
        }
        until("zrm_r_common_btn_close");
        const Node* close = lookFor("zrm_r_common_btn_close").back().node;
        ++m_memory.helpsRead.begun;
        m_cut.carryOut([&] {
            tap(close);
            until([] { return !isHelpDue(ZRMHelpPlayType::First); }, "the help to count as read");
            ++m_memory.helpsRead.confirmed;
        });
    }

    /// The store's yes is the point of no return: from then on the knife is owed, whatever the server has heard.
    void buyAKnife() {
        hub()->onMKShop();
        until("ZRMChargingItemCellLayer");
        untilHub();
        for (auto* row : findAll<ZRMChargingItemCellLayer>()) {
            if (row->getIndex() == 0) tap(row->children().back().get());
        }
        tap("zrm_r_mkshop_charge_use_button");
        until("Buy");
        wait(0.5f);
        const Node* buy = lookFor("Buy").back().node;
        if (m_memory.buysOffline) server().failAlways("onChargingSelection.api", server::Fault::NoConnection);
        ++m_memory.knivesBought.begun;
        m_cut.carryOut([&] {
            tap(buy);
            ++m_memory.knivesBought.confirmed;
            step(3);
        });
    }

    void winATreasure() {
        constexpr int CommonTreasure = 12;
        markHelpSeen(ZRMHelpPlayType::Battle);
        server().forceTreasure(CommonTreasure);
        startBattle(FirstStage);
        stabHole(battle().getHoleHit()->holeIndex);
        ++m_memory.treasuresWon.begun;
        // The report leaves in the very step that puts the banner up.
        for (int steps = 0; !sees("ZRMBattleResultLayer"); ++steps) {
            ASSERT_LT(steps, Patience * 60);
            step();
        }
        m_cut.carryOut([this] {
            step();
            ++m_memory.treasuresWon.confirmed;
            step(3);
        });
    }

    Memory& m_memory;
    Cut m_cut;
};

class PowerCut : public testing::Test {
protected:
    ~PowerCut() override { munmap(m_shared, sizeof *m_shared); }

    /// One cut in each errand, on a new device, and then a start that is left in peace.
    void liveThroughADay(bool isTimed) {
        const TemporaryDirectory device;
        const desktop::Options options{.language = "en", .size = {320, 480}, .dataDirectory = device.path()};
        m_shared->memory = {.buysOffline = m_days++ % 2 == 0};
        for (int errand = Founding; errand <= Nothing && !HasFailure(); ++errand) {
            Cut cut{static_cast<Errand>(errand), {}, &m_shared->lengths[errand]};
            if (!isTimed) cut.moment = std::uniform_real_distribution()(m_dice);
            const int status = liveInAnotherProcess(options, cut);
            const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            EXPECT_TRUE(errand == Nothing ? status == 0 : wasKilled)
                << "The start before the cut in " << ErrandNames[errand];
        }
    }

private:
    int liveInAnotherProcess(const desktop::Options& options, const Cut& cut) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            try {
                if (cut.during == Founding) cut.carryOut([&] { Life(options, m_shared->memory, cut); });
                Life(options, m_shared->memory, cut).TestBody();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            std::fflush(stdout);
            _exit(HasFailure());
        }
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    struct Shared {
        Memory memory;
        Stopwatch::duration lengths[Nothing + 1]{};
    };
    Shared* m_shared =
        new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared;
    int m_days = 0;
    std::mt19937 m_dice{static_cast<unsigned>(setting("ZORUMA_SEED", 1))};
};

TEST_F(PowerCut, LosesNeitherAccountNorSettingsNorPurchase) {
    liveThroughADay(true);
    for (int cuts = 0; cuts < setting("ZORUMA_CUTS", Nothing) && !HasFailure(); cuts += Nothing) liveThroughADay(false);
}

} // namespace
