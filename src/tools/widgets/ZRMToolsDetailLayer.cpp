/*
 * Lays out the popup for one tool from top to bottom and reports its buttons to the delegate. Each
 * step hands on the frame of what it placed, and the next one hangs from it: the name bar carries
 * the stars and figures, the picture the description, and the description the buttons. The order
 * of the calls in init therefore matters.
 */
#include "tools/widgets/ZRMToolsDetailLayer.h"

#include "data/ZRMToolManager.h"
#include "data/ZRMToolUtils.h"
#include "tools/widgets/ToolPictures.h"

namespace {

enum Tag {
    NameBar = 102,
    Name,
    Badge,
    Picture,
    LevelPlate,
    Level,
    StrPlate,
    Str,
    DescriptionBack,
    Description,
    FirstButton,
    SecondButton,
    Balloon,
    FirstUnlitStar = 200,
    FirstLitStar = 220,
};

constexpr float Gap = 5;

} // namespace

bool ZRMToolsDetailLayer::init(ZRMToolData* tool, ButtonType first, ButtonType second) {
    m_tool = tool;
    initWithPanel("zrm_r_common_detail_back.png");
    // Without a tool the popup is a bare panel, even if buttons were asked for.
    if (!tool) return true;

    const Rect bar = addNameBar();
    const Node* picture = addToPanel(scaled(toolPicture(tool), 0.8f), Picture, panelCentre() + Vec2{0, 35});
    // The full row of unlit stars goes in first and the lit ones after it, counted from the same
    // left end. The two tag ranges lie 20 apart, so a row may have at most 20 stars before its
    // tags run into the next range.
    addStars("zrm_r_tool_star_l_off.png", FirstUnlitStar, MaxRarityStars, bar.y);
    addStars("zrm_r_tool_star_l_on.png", FirstLitStar, litStarCount(tool), bar.y);
    if (isEquipTool(tool)) addFigures({panelCentre().x - Gap, bar.y - Gap});
    const Rect description = addDescription(picture->frame().y - Gap);
    addButtons(first, second, description.y - 10);
    return true;
}

Rect ZRMToolsDetailLayer::addNameBar() {
    const float y = panelSize().height - 40;
    const Rect bar = addToPanel(fileSprite("zrm_r_tool_common_name_back.png"), NameBar, {panelCentre().x, y})->frame();
    const Node* badge = addToPanel(categoryBadge(m_tool), Badge, {bar.right() - Gap, y}, Anchor::Right);
    // The three gaps are those left of the name, between name and badge, and right of the badge. A
    // bar of 260 with a badge of 40 leaves the name 205.
    const float room = bar.width - badge->width() - 3 * Gap;
    addToPanel(squeezed(boldLabel(nameOf(m_tool), 15), room), Name, {bar.x + Gap, y}, Anchor::Left);
    return bar;
}

void ZRMToolsDetailLayer::addStars(const std::string& file, int firstTag, int count, float top) {
    for (int i = 0; i < count; ++i) {
        Sprite* star = scaled(fileSprite(file), 0.7f);
        // One point less than the scaled width, so neighbours overlap slightly: stars 21 wide
        // start at 18, 38 and 58.
        const float pitch = star->frame().width - 1;
        addToPanel(star, firstTag + i, {18 + pitch * i, top - star->height() / 2 + 0.5f}, Anchor::Left);
    }
}

void ZRMToolsDetailLayer::addFigures(Vec2 topLeft) {
    const Rect level =
        addToPanel(fileSprite("zrm_r_tool_common_level.png"), LevelPlate, topLeft, Anchor::TopLeft)->frame();
    const float y = level.centre().y;
    const std::string levels = outOf(m_tool->level, ZRMToolManager::sharedManager()->getMasterLevelMax(m_tool->toolId));
    addToPanel(scaled(digitLabel(Digits::Yellow, levels), 0.8f), Level, {level.right() - 5, y}, Anchor::Right);

    const Node* str =
        addToPanel(fileSprite("zrm_r_tool_common_str.png"), StrPlate, {level.right() + 3, y}, Anchor::Left);
    // Anchored at the plate's right end, so a longer number grows to the left, over the plate.
    addToPanel(digitLabel(Digits::White, strengthOf(m_tool)), Str, {str->frame().right() - 2, y}, Anchor::Right);
}

Rect ZRMToolsDetailLayer::addDescription(float top) {
    Sprite* back = fileSprite("zrm_r_tool_common_back_l.png");
    const Rect box = addToPanel(back, DescriptionBack, {panelCentre().x, top}, Anchor::Top)->frame();
    // Leaves a margin of 3 points on each side of the text.
    const TextStyle style{.box = {box.width - 6, box.height - 6}, .verticalAlign = VerticalAlign::Top};
    addToPanel(messageLabel(ZRMToolUtils::makeToolDescription(m_tool), 12, style), Description, box.centre());
    return box;
}

void ZRMToolsDetailLayer::addButtons(ButtonType first, ButtonType second, float top) {
    // A second button given without a first is ignored.
    if (first == ButtonType::None) return;
    const float middle = panelCentre().x;
    if (second == ButtonType::None) {
        addToPanel(fileButton(getButtonFileName(first)), FirstButton, {middle, top}, Anchor::Top);
    } else {
        // The pair keeps 20 points between them, 10 on either side of the middle, whatever the
        // widths of their pictures.
        addToPanel(fileButton(getButtonFileName(first)), FirstButton, {middle - 10, top}, Anchor::TopRight);
        addToPanel(fileButton(getButtonFileName(second)), SecondButton, {middle + 10, top}, Anchor::TopLeft);
    }
}

std::string ZRMToolsDetailLayer::getButtonFileName(ButtonType type) {
    switch (type) {
    case ButtonType::Strengthen: return localized("zrm_r_tool_btn_strengthen");
    case ButtonType::Sale: return localized("zrm_r_tool_btn_sale");
    default: return localized("zrm_r_tool_btn_ok");
    }
}

void ZRMToolsDetailLayer::addComment(const std::string& text, Color color) {
    addBalloon(commentBalloon(text, color), Balloon);
}

void ZRMToolsDetailLayer::hideWithAnim(Node* runner, const Action& then) {
    hideWithAnim();
    // The delay runs on the runner and not on the popup, which is closing meanwhile. The runner
    // has to stay able to run actions for those 0.3 seconds, or the action does not happen.
    runner->run(act::sequence({act::delay(0.3f), then}));
}

void ZRMToolsDetailLayer::onTap(int tag) {
    if (!m_delegate) return;
    using Event = ZRMToolsDetailEventType;
    // Whatever is neither the close button nor the first button counts as the second.
    const Event event = tag == CloseTag ? Event::Close : tag == FirstButton ? Event::FirstButton : Event::SecondButton;
    m_delegate->onEventToolsDetail(this, event);
}
