#pragma once

#include "api/ZRMAPI.h"
#include "app/ZRMAlertLayer.h"
#include "engine/audio/AudioEngine.h"
#include "tavlo/TVLScrollView.h"
#include "tests/support/ApiTest.h"

/// The fixture of the shell's tests: the scene hosts the loading overlay, and every sound is noted in a log, to which a
/// test may add events of its own to check their order.
class ShellTest : public ApiTest {
protected:
    using Log = std::vector<std::string>;
    static constexpr const char* Click = "Sound.android/zrm_s_button.ogg";

    ShellTest() {
        ZRMAPI::sharedInstance()->setBaseNode(scene());
        AudioEngine::shared().setSilent(true);
        AudioEngine::shared().setObserver([this](const std::string& file) { log.push_back(file); });
    }
    ~ShellTest() override { AudioEngine::shared().setObserver({}); }

    Log takeLog() { return std::exchange(log, {}); }

    /// What an alert has under that tag, in its container or in its scroll view.
    template <class T = Node>
    static T* part(const ZRMAlertLayer* alert, int tag) {
        const Node* container = alert->childByTag(ZRMAlertLayer::ContainerTag);
        if (T* found = container->child<T>(tag)) return found;
        const auto* list = container->child<TVLScrollView>(ZRMAlertLayer::ScrollViewTag);
        return list ? list->m_pView->child<T>(tag) : nullptr;
    }

    Log log;
};
