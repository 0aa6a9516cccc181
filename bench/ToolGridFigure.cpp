// A frame of scrolling the tool grid, drawn and all, with a huge tool box and with a small one.

#include "bench/Figure.h"
#include "data/ZRMToolManager.h"
#include "desktop/Game.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/widgets/ZRMToolsListLayer.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace {

constexpr PixelSize Window{640, 960};
constexpr int ManyTools = 1000, FewTools = 50, ToolKinds = 18;
constexpr int FramesPerRun = 90, Runs = 15;
/// In points a frame: a brisk flick, which takes the small box to its end and back in one run.
constexpr float Speed = 8;

/// A JSON object whose one key holds `count` items, each the pattern filled with its number and a tool's id.
Json listOf(const char* key, int count, const char* pattern) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back(fmt::format(fmt::runtime(pattern), i + 1, i % ToolKinds + 1));
    return Json::parse(fmt::format(R"({{"{}": [{}]}})", key, fmt::join(items, ",")));
}

class GridStage {
public:
    explicit GridStage(std::string& error) : m_renderer(Renderer::create({.size = Window, .offscreen = true}, error)) {
        Files::setDirectories(desktop::Game::packagePath(), m_writable.path());
        Files::setSearchPaths({"hd"});
        m_director.viewport().setFrameSize({Window.width, Window.height});
        m_director.viewport().setDesignSize(layout::DesignScreen);
        m_director.setContentScaleFactor(2);
        m_director.runScene(Scene::create());

        auto* box = ZRMToolManager::sharedManager();
        box->loadMasterData(listOf("tool", ToolKinds, R"({{"id": {1}, "category": 2}})"));
        box->loadMasterLevelData(listOf("toollevel", ToolKinds, R"({{"tool": {1}, "skill": [{{"level": 1}}]}})"));
        box->setSortType(ZRMToolsSortType::Acquisition);
    }

    ~GridStage() {
        m_renderer.reset();
        m_director.shutDown();
    }

    /// The mean milliseconds of a frame, so that the frames that refill a row count too.
    double scroll(int toolCount) {
        ZRMToolManager::sharedManager()->loadSelfData(
            listOf("list", toolCount, R"({{"id": {}, "toolid": {}, "level": 1}})"));
        m_director.runningScene()->removeAllChildren();
        auto* grid = addTo(m_director.runningScene(), ZRMToolsListLayer::create(), 0);
        grid->reloadList(ZRMToolsListViewType::Normal);
        auto* list = dynamic_cast<ListView*>(grid->children().front().get());
        drawFrame();

        return bench::milliseconds([&] {
                   for (int frame = 0; frame < FramesPerRun; ++frame) {
                       // The distance is folded at the end of the list, where the finger turns round.
                       const float y = list->topOffset().y + frame * Speed;
                       list->setViewOffset({0, -std::abs(y)});
                       drawFrame();
                   }
               }) /
               FramesPerRun;
    }

private:
    void drawFrame() {
        m_director.step();
        m_renderer->drawFrame(m_director);
        m_renderer->window().present();
        glFinish();
    }

    TemporaryDirectory m_writable;
    Director& m_director = Director::shared();
    std::unique_ptr<Renderer> m_renderer;
};

double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

const bench::Figure figure("tool-grid", [](bench::Report& report) {
    std::string error;
    GridStage stage(error);
    if (!error.empty()) return report.fail(error);

    // There is only one tool box, and filling it must not be timed, so the two take turns here and not in `race`.
    std::vector<double> many, few;
    for (int run = 0; run < Runs; ++run) {
        many.push_back(stage.scroll(ManyTools));
        few.push_back(stage.scroll(FewTools));
    }
    report.atMost({"1,000 tools", medianOf(many)}, 1.2, {"50 tools", medianOf(few)});
});

} // namespace
