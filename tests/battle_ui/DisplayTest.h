#pragma once

#include "app/ui/Animations.h"
#include "engine/audio/AudioEngine.h"
#include "tests/battle/BattleTest.h"
#include "tests/driver/Sighting.h"

/// A battle under way with no scene around it: a test puts one layer on the stage and makes the scene's calls itself.
class DisplayTest : public TableTest {
protected:
    using Names = std::vector<std::string>;

    DisplayTest() {
        begin();
        AudioEngine::shared().setSilent(true);
        AudioEngine::shared().setObserver([this](const std::string& file) { m_sounds.push_back(file); });
    }
    ~DisplayTest() override {
        AudioEngine::shared().setObserver({});
        ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Normal);
    }

    /// Replaces whatever is on the stage with a new layer.
    template <class Layer>
    static Layer* show(ZRMBATTLETYPE type = ZRMBATTLETYPE::Normal) {
        ZRMBattleManagerHelper::setBattleType(type);
        scene()->removeAllChildren();
        Layer* layer = Layer::create();
        scene()->addChild(layer);
        return layer;
    }

    static bool sees(const std::string& name) { return !lookFor(name).empty(); }
    static void tapOn(const std::string& name) {
        ASSERT_TRUE(sees(name)) << name;
        tap(lookFor(name).back().frame.centre());
    }

    /// Every animation under the node, back to front, as "file section".
    static Names playing(const Node* node = scene()) {
        Names names;
        if (auto* animation = dynamic_cast<const AnimationNode*>(node); animation && !animation->section().empty()) {
            names.push_back(animation->debugName() + ' ' + animation->section());
        }
        for (const Node* child : node->children()) std::ranges::move(playing(child), std::back_inserter(names));
        return names;
    }

    /// The sounds since the last time, without their folder, prefix and ending.
    Names takeSounds() {
        for (std::string& file : m_sounds) {
            file = file.substr(std::string_view("Sound.android/zrm_s_").size());
            file.erase(file.rfind('.'));
        }
        return std::exchange(m_sounds, {});
    }

private:
    Names m_sounds;
};
