#pragma once

#include "app/ui/Widgets.h"
#include "data/ZRMSmithManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "engine/audio/AudioEngine.h"
#include "tests/driver/Sighting.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

/// The catalogue has an equip tool (1) with a skill of each level, a use tool (4) and one with no pictures (9000).
/// Every sound is noted, and every event of a button that reports to the fixture.
class ToolFixture : public EngineTest, public TVLButtonViewDelegate {
protected:
    using Sounds = std::vector<std::string>;
    static constexpr const char* Click = "Sound.android/zrm_s_button.ogg";
    static constexpr const char* Hammer = "Sound.android/zrm_s_smith.ogg";
    static constexpr Color Grey = TVLButtonView::PressedTint;

    ToolFixture() {
        box().loadMasterData(Json::parse(R"({"tool": [{"id": 1, "category": 2, "name": "Daggers", "kp": 40},
            {"id": 4, "category": 1, "name": "Bread", "kp": 5}, {"id": 9000, "category": 77, "name": "Novelty"}]})"));
        box().loadMasterLevelData(Json::parse(R"({"toollevel": [
            {"tool": 1, "skill": [{"level": 1, "type": 14, "value1": 3, "str": 7},
                {"level": 2, "type": 2, "value1": 12, "str": 9}, {"level": 3, "type": 15, "value1": 55},
                {"level": 4, "type": 1, "value1": -1}]},
            {"tool": 4, "skill": [{"level": 1, "type": 1, "value1": 20, "rarelevel": 1}]},
            {"tool": 9000, "skill": [{"level": 1, "type": 999, "rarelevel": 40}]}]})"));
        AudioEngine::shared().setSilent(true);
        AudioEngine::shared().setObserver([this](const std::string& file) { m_sounds.push_back(file); });
    }
    ~ToolFixture() override {
        AudioEngine::shared().setObserver({});
        ZRMToolManager::purge();
        ZRMSmithManager::purge();
        ZRMStatusManager::purge();
    }

    static ZRMToolManager& box() { return *ZRMToolManager::sharedManager(); }
    static size_t countOf(const std::string& name) { return lookFor(name).size(); }
    /// The topmost node that a player sees under that name.
    static Node* seen(const std::string& name) {
        const auto sightings = lookFor(name);
        return sightings.empty() ? nullptr : sightings.back().node;
    }

    /// Owned tools as (tool id, level, ready slot), with the server ids 1, 2, ...
    static void own(const std::vector<std::array<int, 3>>& tools) {
        std::vector<std::string> rows;
        for (int id = 1; const auto& [tool, level, slot] : tools)
            rows.push_back(
                fmt::format(R"({{"id": {}, "toolid": {}, "level": {}, "ready": {}}})", id++, tool, level, slot));
        box().loadSelfData(Json::parse(fmt::format(R"({{"list": [{}]}})", fmt::join(rows, ","))));
    }
    /// The owned tool of that server id.
    static ZRMToolData* owned(std::int64_t id) {
        for (int index = 0; index < box().getToolSelfCount(); ++index) {
            if (box().getSelfToolDataAtIndex(index)->id == id) return box().getSelfToolDataAtIndex(index);
        }
        return nullptr;
    }

    template <class T>
    static T* show(T* widget) {
        scene()->removeAllChildren();
        addTo(scene(), widget, 1);
        step();
        return widget;
    }
    /// Shows the popup and lets its panel arrive.
    template <class T>
    static T* open(T* popup) {
        show(popup)->showWithAnim();
        wait(0.3f);
        return popup;
    }

    void buttonEvent(TVLButtonView* /*button*/, TVLButtonViewEvent event, Touch* /*touch*/) override {
        m_buttonEvents.push_back(event);
    }

    Sounds takeSounds() { return std::exchange(m_sounds, {}); }

    std::vector<TVLButtonViewEvent> m_buttonEvents;

private:
    Sounds m_sounds;
};
