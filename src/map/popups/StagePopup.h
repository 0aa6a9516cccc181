#pragma once

#include "app/ui/PopupFrame.h"
#include "data/ZRMStageData.h"

/// What the popups of the four stage families are made of: the frame, the stage's name with a heading beside it, and
/// the pieces of the sheet that says what a battle is for.
class StagePopup : public PopupFrame {
public:
    ZRMStageData* getStage() const { return m_stage; }

protected:
    enum SharedTag { Heading = 102, StageName, StoryFrame, StoryText, KP = 107, Stamina, BattleButton = 113 };

    /// The top row, measured from the panel's centre line.
    struct TopRow {
        const char* headingKey = "zrm_r_main_conf";
        float nameEnd = -5;
        float headingStart = 5;
    };

    void initWithStage(ZRMStageData* stage, const TopRow& row);

    /// The sheet with the captions, which everything on it is measured from.
    Rect addStoryFrame(const std::string& key);
    void addStoryText(float fontSize, Size box, Vec2 centre);
    void addKP(float scale, Vec2 centre);
    void addBattleButton();

private:
    Ref<ZRMStageData> m_stage;
};
