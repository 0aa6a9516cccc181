#pragma once

#include "tavlo/Prelude.h"

/// Every sound effect and every piece of music of the game. It remembers the music that plays, to start it again when
/// the app comes back from the background.
class ZRMSoundUtils : public Object {
public:
    using EffectId = unsigned int;

    static ZRMSoundUtils* getInstance();
    static void purge();
    static std::string makePath(const std::string& name) { return "Sound.android/" + name + ".ogg"; }

    EffectId playEffect_Button() { return playEffect("zrm_s_button"); }
    EffectId playEffect_MenuSmith() { return playEffect("zrm_s_smith"); }
    EffectId playEffect_MenuLanding() { return playEffect("zrm_s_landing"); }
    EffectId playEffect_MenuPop() { return playEffect("zrm_s_pop"); }
    EffectId playEffect_MenuSale() { return playEffect("zrm_s_sale"); }
    EffectId playEffect_MenuCoin() { return playEffect("zrm_s_coin"); }
    EffectId playEffect_BattleDon() { return playEffect("zrm_s_battle_don"); }
    EffectId playEffect_BattleKira() { return playEffect("zrm_s_battle_kira"); }
    EffectId playEffect_BattleCount() { return playEffect("zrm_s_battle_count"); }
    EffectId playEffect_BattleStab() { return playEffect("zrm_s_battle_stab"); }
    EffectId playEffect_BattleHit() { return playEffect("zrm_s_battle_hit"); }
    EffectId playEffect_BattleChangeTurn() { return playEffect("zrm_s_battle_cturn"); }
    EffectId playEffect_BattleSkill() { return playEffect("zrm_s_battle_skill"); }
    EffectId playEffect_BattleWin() { return playEffect("zrm_s_battle_win"); }
    EffectId playEffect_BattleLose() { return playEffect("zrm_s_battle_lose"); }
    EffectId playEffect_BattleCheer() { return playEffect("zrm_s_battle_cheer"); }
    EffectId playEffect_BattleBossTurnDecrement() { return playEffect("zrm_s_boss_turncountdown"); }
    EffectId playEffect_BattleBossStand() { return playEffect("zrm_s_boss_turnstand"); }
    EffectId playEffect_BattleBossAttack() { return playEffect("zrm_s_boss_attack"); }
    EffectId playEffect_GachaTwinkle() { return playEffect("zrm_s_gacha_bell"); }
    EffectId playEffect_GachaFare1() { return playEffect("zrm_s_gacha_fare1"); }
    EffectId playEffect_GachaFare2() { return playEffect("zrm_s_gacha_fare2"); }
    void stopEffect(EffectId id);
    void stopAllEffect();

    void playBGM_Menu(bool loop) { playBGM("zrm_s_menu_bgm", loop); }
    void playBGM_Battle(bool loop) { playBGM("zrm_s_battle_bgm", loop); }
    void playBGM_Battle_Boss(bool loop) { playBGM("zrm_s_battle_bgm_boss", loop); }
    /// Also forgets the music.
    void stopBGM();

    /// Silences everything and lets go of the sound device.
    void end();
    /// Plays the remembered music, if there is any, from its beginning.
    void start();

    /// The sound's name, not its path; empty when no music plays.
    std::string getNowPlayingBGMFilename() const { return m_music; }
    void setNowPlayingBGMFilename(std::string name) { m_music = std::move(name); }
    bool getBGMLoop() const { return m_musicLoops; }
    void setBGMLoop(bool loop) { m_musicLoops = loop; }

private:
    static EffectId playEffect(const std::string& name);
    void playBGM(const std::string& name, bool loop);

    std::string m_music;
    bool m_musicLoops = false;
};
