#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "api/Json.h"
#include "data/ZRMLoginBonusKP.h"
#include "data/ZRMMagicKnife.h"

class ZRMStatusManagerDelegate {
public:
    virtual ~ZRMStatusManagerDelegate() = default;

    /// Anything in the status may have changed.
    virtual void refresh() {}
    virtual void changeKP(int /*delta*/) {}
};

class ZRMStatusManagerDelegateObj;

/// The player's status as the server last sent it, changed locally only where the game applies a result itself. Loading
/// and the setters tell no listener: `addKP` and `refresh` do. The class also keeps the login key files.
class ZRMStatusManager : public Object {
public:
    static ZRMStatusManager* sharedManager();
    static void purge();

    ZRMStatusManager();
    ~ZRMStatusManager() override;

    /// Takes over the "zoruma" object of a getStatus.api answer; the login bonus stays.
    void loadStatus(const Json& root);
    /// Forgets everything, the login bonus too, and loads afresh. Unlike `purge`, it keeps the listeners.
    void reloadStatus(const Json& root);
    /// Only what a battle changes: level, experience and stamina, from an object that holds them.
    void loadProgress(const Json& status);
    /// The same, with id, name, KP and rate.
    void loadStanding(const Json& status);

    /// A listener is not retained: it cancels before it is destroyed.
    void registDelegate(ZRMStatusManagerDelegate* listener);
    void cancelDelegate(ZRMStatusManagerDelegate* listener);
    void refresh();
    void addKP(int delta);
    void addRate(int delta);

    /// False while the tool box holds more tools than it has room for.
    static bool ableToGoBattle();

    int getID() const { return m_status.id; }
    void setID(int id) { m_status.id = id; }
    std::string getName() const { return m_status.name; }
    void setName(std::string name) { m_status.name = std::move(name); }
    std::string getInviteCode() const { return m_status.inviteCode; }
    void setInviteCode(std::string code) { m_status.inviteCode = std::move(code); }
    std::int64_t getKP() const { return m_status.kp; }
    void setKP(std::int64_t kp) { m_status.kp = kp; }
    int getRate() const { return m_status.rate; }
    void setRate(int rate) { m_status.rate = rate; }
    int gettoolmax() const { return m_status.toolmax; }
    void settoolmax(int toolmax) { m_status.toolmax = toolmax; }

    int getlevel() const { return m_status.level; }
    void setlevel(int level) { m_status.level = level; }
    std::uint64_t getexp() const { return m_status.exp; }
    void setexp(std::uint64_t exp) { m_status.exp = exp; }
    int getshortExp() const { return m_status.shortExp; }
    void setshortExp(int exp) { m_status.shortExp = exp; }

    int getstamina() const { return m_status.stamina; }
    void setstamina(int stamina) { m_status.stamina = stamina; }
    int getstaminaMax() const { return m_status.staminaMax; }
    void setstaminaMax(int stamina) { m_status.staminaMax = stamina; }
    /// Seconds until the next stamina point.
    int gettimeRemain() const { return m_status.timeRemain; }
    void settimeRemain(int seconds) { m_status.timeRemain = seconds; }

    const Array<ZRMMagicKnife>& getmagicknifes() const { return m_status.magicknifes; }
    void setmagicknifes(Array<ZRMMagicKnife> knives) { m_status.magicknifes = std::move(knives); }
    int getMagicKnifeCount() const { return static_cast<int>(m_status.magicknifes.size()); }

    ZRMLoginBonusKP* getloginBonusKp() const { return m_status.loginBonusKp; }
    void setloginBonusKp(ZRMLoginBonusKP* kp) { m_status.loginBonusKp = kp; }
    const Array<ZRMMagicKnife>& getloginBonusMagicKnifes() const { return m_status.loginBonusMagicKnifes; }
    void setloginBonusMagicKnifes(Array<ZRMMagicKnife> knives) { m_status.loginBonusMagicKnifes = std::move(knives); }
    int getserialLoginDays() const { return m_status.serialLoginDays; }
    void setserialLoginDays(int days) { m_status.serialLoginDays = days; }
    int gettotalLoginDays() const { return m_status.totalLoginDays; }
    void settotalLoginDays(int days) { m_status.totalLoginDays = days; }

    // The login key is the player's whole account. It lives in a main file and in a backup that is written only once. A
    // read puts it into the buffer with a terminating zero, and fails when the two do not fit.

    static constexpr std::size_t LoginKeyBufferSize = 64;

    /// True with an empty key, for a new player, when neither file holds a key (each is missing, empty, too long or cut
    /// short by a zero byte). A main file without a key is restored from the backup. False when the key does not fit
    /// the caller's buffer, or when a file that cannot be read may hold it.
    static bool getLoginKey(std::span<char> buffer);
    static bool getLoginBackKey(std::span<char> buffer);
    static bool saveLoginKey(std::string_view key);
    /// True when both files are gone.
    static bool removeLoginKey();

private:
    struct Status {
        int id = 0;
        std::string name;
        std::string inviteCode;
        std::int64_t kp = 0;
        int rate = 0;
        int toolmax = 0;
        int level = 0;
        std::uint64_t exp = 0;
        int shortExp = 0;
        int stamina = 0;
        int staminaMax = 0;
        int timeRemain = 0;
        Array<ZRMMagicKnife> magicknifes;
        Ref<ZRMLoginBonusKP> loginBonusKp = ZRMLoginBonusKP::create(0);
        Array<ZRMMagicKnife> loginBonusMagicKnifes;
        int serialLoginDays = 0;
        int totalLoginDays = 0;
    };

    template <class Call>
    void tellListeners(Call call);

    Status m_status;
    Array<ZRMStatusManagerDelegateObj> m_listeners;
};
