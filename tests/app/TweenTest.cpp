/*
 * Starts tweens on views and flip books, advances the clock to chosen instants and compares the
 * place, scale, opacity and parent found there. The views lie at Home, and the tests hold them in
 * a Ref, so that a view can still be read after a tween has taken it out of the scene. Sounds and
 * the done action write to one log, so an expected log also fixes their order.
 */
#include "app/ZRMAnimUtils.h"
#include "app/ZRMFrameSprite.h"
#include "engine/render/TextureCache.h"
#include "tests/app/ShellTest.h"

namespace {

class Tweens : public ShellTest {
protected:
    static Ref<TVLView> addView() { return addTo(scene(), emptyView({200, 100}), 1, Home); }

    static constexpr Vec2 Home{10, 40};
    const Action done = act::call([this] { log.push_back("done"); });
};

TEST_F(Tweens, ASlideSwapsTwoViewsAndCallsBackOnceForEach) {
    const Ref<TVLView> list = addView(), detail = addView();
    ZRMAnimUtils::viewSlideChangeNext(list, detail, false, done);
    EXPECT_EQ(detail->position(), (Vec2{320, 40}));
    EXPECT_FALSE(detail->m_bTouchEnabled);
    wait(0.2f);
    EXPECT_EQ(detail->position(), Home);
    EXPECT_EQ(list->position().x, -200);
    EXPECT_TRUE(detail->m_bTouchEnabled);
    EXPECT_FALSE(list->m_bTouchEnabled);
    EXPECT_EQ(takeLog(), (Log{"done", "done"}));

    // With no view to bring back, the callback comes once. The true has the departing view removed
    // after it has reached x = 320.
    ZRMAnimUtils::viewSlideChangeReturn(nullptr, detail, true, done);
    wait(0.2f);
    EXPECT_EQ(detail->position().x, 320);
    EXPECT_FALSE(detail->parent());
    EXPECT_EQ(takeLog(), Log{"done"});
}

TEST_F(Tweens, APanelOvershootsItsPlaceByTenPoints) {
    const Ref<TVLView> panel = addView();
    ZRMAnimUtils::showIconSlideFromTopAnim(panel, 0, {10, 480}, Home);
    // The panel comes down from y = 480, passes 40 and turns at 30 before it settles.
    wait(0.15f);
    EXPECT_NEAR(panel->position().y, 30, 0.01);
    wait(0.05f);
    EXPECT_EQ(panel->position(), Home);
}

TEST_F(Tweens, AnIconLandsWithSmokeAndAThudAndStopsWobbling) {
    const Ref<TVLView> icon = addView();
    ZRMAnimUtils::showIconFallAnim(icon, 0.1f, {10, 500}, Home, done);
    // These 0.32 seconds include the delay of 0.1. The one child is the smoke, and done is not in
    // the log yet because the wobble goes on.
    wait(0.32f);
    EXPECT_EQ(icon->position(), Home);
    EXPECT_EQ(icon->children().size(), 1u);
    EXPECT_EQ(takeLog(), Log{"Sound.android/zrm_s_landing.ogg"});
    wait(0.22f);
    EXPECT_EQ(icon->scaleY(), 1);
    EXPECT_EQ(takeLog(), Log{"done"});
}

TEST_F(Tweens, AnIconPopsUpAndAwayAboutItsCentreLine) {
    const Ref<TVLView> icon = addView();
    const auto playStaysCentred = [&] {
        for (int frame = 0; frame < 18; ++frame) {
            step();
            // The view is 200 wide from x = 10, so its centre is 10 + 100 = 110; at half scale the
            // left edge must have moved to 60.
            EXPECT_NEAR(icon->frame().centre().x, 110, 0.01);
        }
    };
    ZRMAnimUtils::showIconPopAnim(icon, 0);
    playStaysCentred();
    EXPECT_EQ(icon->scaleX(), 1);

    ZRMAnimUtils::hideIconAnim(icon, 0);
    playStaysCentred();
    EXPECT_EQ(icon->scaleX(), 0);
}

TEST_F(Tweens, StatusNumbersFadeAwayAndLeaveWhenAskedTo) {
    const Ref<TVLView> gain = addView(), loss = addView();
    ZRMAnimUtils::plusStatusAtls(gain, false);
    ZRMAnimUtils::minusStatusAtls(loss, true);
    wait(0.55f);
    EXPECT_TRUE(gain->parent() && gain->opacity() == 0 && gain->scaleX() == 1);
    EXPECT_TRUE(!loss->parent() && loss->opacity() == 0 && loss->position().y == 30);
}

TEST_F(Tweens, FadesAndTintsReachEveryDescendant) {
    const Ref<TVLView> top = addView();
    const Node* leaf = addTo(addTo(top, Node::create(), 1), Sprite::create(), 1);
    ZRMAnimUtils::fadeChildren(top, 0.1f, false);
    ZRMAnimUtils::changeColorWithChildren(top, Color::Black);
    wait(0.1f);
    EXPECT_EQ(leaf->opacity(), 0);
    EXPECT_EQ(leaf->color(), Color::Black);
}

TEST_F(Tweens, AFlipBookSkipsMissingPicturesAndStopsAfterItsLoops) {
    const std::string first = "zrm_r_api_loading_01.png", second = "zrm_r_api_loading_02.png";
    ZRMFrameSprite* book = addTo(scene(), ZRMFrameSprite::create({"nowhere.png", first, second}), 1);
    EXPECT_EQ(takeProblems().size(), 1u);

    book->startAnimation(0.1f, 2);
    // Three frames put the samples between picture changes. Two loops of two pictures make four
    // turns, at 0.1, 0.2, 0.3 and 0.4 seconds. The first picture already shows before them, so it
    // is logged twice at the start, and the second one stays at the end.
    step(3);
    for (int tick = 0; tick < 7; ++tick) {
        log.push_back(book->debugName());
        wait(0.1f);
    }
    EXPECT_EQ(log, (Log{first, first, second, first, second, second, second}));

    book->removeFromParent();
    step();
    EXPECT_FALSE(TextureCache::shared().find(first));
}

} // namespace
