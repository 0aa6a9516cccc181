#pragma once

#include "tavlo/TVLView.h"

#include <optional>

class ZRMToolLevelMasterData;

/// The sign that is stamped onto a tool's cell while its skill is at work, with the skill's figure where it has one.
class SkillStamp : public TVLView {
public:
    /// It stays empty without a skill, or for one that has no sign.
    static SkillStamp* create(const ZRMToolLevelMasterData* skill, Vec2 centre) {
        return make<SkillStamp>(skill, centre);
    }
    SkillStamp(const ZRMToolLevelMasterData* skill, Vec2 centre);

    /// Lowers the figure by one, if it counts extra stabs.
    void countDown();

private:
    void addFigure(const ZRMToolLevelMasterData& skill, const Node* icon);

    std::optional<std::int64_t> m_stabsLeft;
};
