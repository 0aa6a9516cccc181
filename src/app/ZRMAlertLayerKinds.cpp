// What each kind of alert puts into the frame.

#include "api/ZRMAPIError.h"
#include "api/ZRMAPIRequest.h"
#include "app/ZRMAlertLayer.h"
#include "app/ui/ListView.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "data/ZRMStatusUtils.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMToolUtils.h"
#include "tavlo/TVLStringUtil.h"

#include <fmt/format.h>

/// How a scrolling kind stacks its items, with the close button under the last.
struct ZRMAlertLayer::Column {
    /// The visible part of the window.
    Rect area;
    // Where the items' left edge lies in the list. The picture kind leaves it at 0.
    float left = 0;
    /// Above and below the close button.
    float gap = 0;
    /// Whether the close button is centred on the gap under the items instead of lying below it.
    bool tucksButton = false;
    /// Whether short content sinks to the bottom of the area instead of starting at its top.
    bool sinks = false;
};

namespace {

constexpr const char* StandardPanel = "zrm_r_common_alert_back.png";
constexpr float TextMargin = 16;
constexpr float WideGap = 20;
// Below zero, so that the boards lie behind the text and the close button.
constexpr int BoardZ = -1;

// Shared by errors and refusals, so both offer the same buttons. The codes follow the message
// after a blank line. Without the title button, retry stands alone in the middle.
ZRMAlertLayer* createFailure(const std::string& message, const std::string& codes, ZRMAlertLayerDelegate* listener,
                             bool withTitleButton) {
    return ZRMAlertLayer::create(
        localized("message_error"), localized("message_has_been_error") + message + "\n\n" + codes,
        ZRMAlertButtonTypeRetry, withTitleButton ? ZRMAlertButtonTypeTitle : ZRMAlertButtonTypeNone, listener);
}

ZRMAlertLayer* createNotice(const std::string& titleKey, const std::string& message, ZRMAlertLayerDelegate* listener) {
    return ZRMAlertLayer::create(localized(titleKey), message, ZRMAlertButtonTypeOK, ZRMAlertButtonTypeNone, listener);
}

/// An icon with a number to its right.
TVLView* figureView(const std::string& iconFile, AtlasLabel* number) {
    enum Tag { Icon = 1, Number };

    TVLView* holder = emptyView();
    const Size icon = addTo(holder, fileSprite(iconFile), Icon, {}, Anchor::BottomLeft)->size();
    addTo(holder, number, Number, {icon.width + 2, icon.height / 2}, Anchor::Left);
    // The size is set last, because the number's right edge is known only once it is placed. An
    // icon 20 wide and a number 30 wide make a holder of 20 + 2 + 30 = 52. The height is the
    // number's alone, so a taller icon sticks out of the holder.
    holder->setSize({number->frame().right(), number->height()});
    return holder;
}

TVLView* consumableNote() {
    Label* note = messageLabel(localized("message_consumable_tool"), 12, {.verticalAlign = VerticalAlign::Bottom});
    // The holder takes the note's size, so that addToolFigures can hang it by its top edge.
    TVLView* holder = emptyView(note->size());
    addTo(holder, note, 1, {}, Anchor::BottomLeft);
    return holder;
}

Label* paragraph(const std::string& text, float margin) {
    // The width is fixed, 320 - 2 * 16 = 288 with the usual margin, and the height is left open at
    // 0. initScrolling later stacks the labels by their heights.
    return boldLabel(text, 13, {.box = {windowSize().width - 2 * margin, 0}, .verticalAlign = VerticalAlign::Top});
}

Rect areaBetweenBars() {
    constexpr float margin = 4;
    // The bars take 70 + 40 + 46 = 156. A window 480 high leaves 480 - 156 - 8 = 316, from y 4 to
    // 320; one 568 high leaves 404.
    return {0, margin, windowSize().width, windowSize().height - layout::AllBarsHeight - 2 * margin};
}

} // namespace

// Panels

Size ZRMAlertLayer::addPanel(const std::string& file) {
    // The container takes the picture's size, and the title, message, buttons and balloon are
    // placed by it. This must therefore be the first step of a panel kind.
    m_container->setSize(addTo(m_container, fileSprite(file), PanelTag)->size());
    return m_container->size();
}

Label* ZRMAlertLayer::addTitle(const std::string& title) {
    Label* label = boldLabel(title, 15, {.box = {m_container->width() - 50, 22}, .align = TextAlign::Centre});
    // In a panel 200 high, the label of 22 is centred at (200 - 22) / 2 - 5 = 84, so its top lies
    // at 95, 5 below the panel's edge.
    return addTo(m_container, label, TitleTag, {0, (m_container->height() - label->height()) / 2 - 5});
}

void ZRMAlertLayer::addMessage(const std::string& message, float boxHeight, float y) {
    addTo(m_container, messageLabel(message, 13, {.box = {m_container->width() - 30, boxHeight}}), MessageTag, {0, y});
}

void ZRMAlertLayer::addButtons(ZRMAlertButtonType first, ZRMAlertButtonType second) {
    // A second button without a first is not shown either.
    if (first == ZRMAlertButtonTypeNone) return;
    const float y = -m_container->height() / 2 + 5;
    if (second == ZRMAlertButtonTypeNone) {
        addTo(m_container, fileButton(getButtonName(first)), FirstButtonTag, {0, y}, Anchor::Bottom);
    } else {
        // The first button ends 10 left of the middle and the second is placed from 10 right of
        // it, so the pair stays apart whatever the widths of the pictures.
        addTo(m_container, fileButton(getButtonName(first)), FirstButtonTag, {-10, y}, Anchor::BottomRight);
        addTo(m_container, fileButton(getButtonName(second)), SecondButtonTag, {10, y});
    }
}

ZRMAlertLayer* ZRMAlertLayer::create(const std::string& title, const std::string& message, ZRMAlertButtonType first,
                                     ZRMAlertButtonType second, Listener* listener) {
    ZRMAlertLayer* alert = createFrame(listener);
    alert->addPanel(StandardPanel);
    alert->addTitle(title);
    alert->addMessage(message, 100, 10);
    alert->addButtons(first, second);
    return alert;
}

ZRMAlertLayer* ZRMAlertLayer::createAPIError(const ZRMAPIError* error, const std::string& message, Listener* listener,
                                             bool withTitleButton) {
    // The error must not be null; its description becomes the last part of the text.
    return createFailure(message, error->description(), listener, withTitleButton);
}

ZRMAlertLayer* ZRMAlertLayer::createAPING(const ZRMAPIRequest* request, const std::string& message, Listener* listener,
                                          bool withTitleButton) {
    // A refusal has no error object, so the request's own id stands in for the codes: id 12 shows
    // as "Error(12)".
    return createFailure(message, fmt::format("Error({})", request->getErrorCode()), listener, withTitleButton);
}

ZRMAlertLayer* ZRMAlertLayer::createMaintenance(const Json& answer, ZRMAlertButtonType button, Listener* listener,
                                                ZRMAlertButtonType second) {
    const std::string message = answer["date"].asString() + "\n\n" + answer["description"].asString();
    return create(localized("message_doing_maintenance"), message, button, second, listener);
}

ZRMAlertLayer* ZRMAlertLayer::createPurchaseSuccess(Listener* listener) {
    return createNotice("message_thank_you", localized("message_purchase_done"), listener);
}

ZRMAlertLayer* ZRMAlertLayer::createPurchaseError(Listener* listener) {
    return createNotice("message_error", localized("message_purchase_failed"), listener);
}

ZRMAlertLayer* ZRMAlertLayer::createOnlineError(int code, Listener* listener) {
    const std::string message = localized("message_network_error_online_battle_end") + fmt::format("(code : {})", code);
    return createNotice("message_error", message, listener);
}

ZRMAlertLayer* ZRMAlertLayer::createKnifeDetail(Listener* listener, int freeCount, int chargeCount) {
    // The free count fills the text first and the charged count second; the localized text has to
    // keep that order.
    const std::string message = TVLStringUtil::fill(localized("message_knife_breakdown"), freeCount, chargeCount);
    return createNotice("message_confirm_buy", message, listener);
}

ZRMAlertLayer* ZRMAlertLayer::createBossRequireRate(Listener* listener, int requiredRate, int currentRate) {
    // Both rates are turned into their displayed form first, so that the player can compare them
    // with the rate shown elsewhere. The required one comes first.
    const std::string message =
        TVLStringUtil::fill(localized("message_rate_required"), ZRMStatusUtils::getDispRateWithRate(requiredRate),
                            ZRMStatusUtils::getDispRateWithRate(currentRate));
    return createNotice("message_runk_is_not_enough", message, listener);
}

ZRMAlertLayer* ZRMAlertLayer::createBattleSkill(const ZRMToolData* tool, Listener* listener) {
    const ZRMBattlePlayer* self = ZRMBattleManagerHelper::getManager()->getPlayerSelf();
    // Without a local player the user has strength 0 and no gamble, so a tool that requires more
    // than 0 is refused. Of the gamble states, Spent alone blocks tools.
    const ToolUser user = self ? ToolUser{self->str, self->gambleState == ZRMGambleState::Spent} : ToolUser{};
    return createBattleSkill(tool, user, listener);
}

ZRMAlertLayer* ZRMAlertLayer::createBattleSkill(const ZRMToolData* tool, ToolUser user, Listener* listener) {
    return createFrame(listener)->initBattleSkill(tool, user);
}

ZRMAlertLayer* ZRMAlertLayer::initBattleSkill(const ZRMToolData* tool, ToolUser user) {
    addPanel(StandardPanel);

    const ZRMToolManager* tools = ZRMToolManager::sharedManager();
    // The lookups hang on each other: a null tool or an unknown id leaves both master and level
    // null. The panel then shows what was found, perhaps nothing, and a cancel button.
    const ZRMToolMasterData* master = tool ? tools->getMasterData(tool->toolId) : nullptr;
    const ZRMToolLevelMasterData* level = master ? tools->getMasterLevelData(tool->toolId, tool->level) : nullptr;
    // The title's lower edge is where the figures hang from. In a panel 200 high it lies at 84 -
    // 11 = 73, so the figures start at 68.
    const float titleBottom = master ? addTitle(master->name)->frame().y : 0;
    if (level) {
        addToolFigures(tool, level->str, titleBottom - 5);
        // The box is lower than the standard 100 and sits 5 further down, to leave room for the
        // figures under the title.
        addMessage(ZRMToolUtils::makeToolDescription(tool), 80, 5);
    }

    // Strength equal to the requirement is enough: with 30 required, 30 gets yes and no, 29 gets
    // cancel.
    if (level && !user.hasGambled && user.str >= level->str) {
        addComment(localized("message_use_tool"), Color::Black);
        addButtons(ZRMAlertButtonTypeYes, ZRMAlertButtonTypeNo);
        return this;
    }
    // A spent gamble is named even when the strength is too low as well, since more strength would
    // not help in this battle.
    const char* reason = user.hasGambled ? "message_cannot_use_anymore_tools" : "message_do_not_have_enough_STR";
    if (level) addComment(localized(reason), layout::WarningColor);
    // Cancel reports ZRMAlertButtonIndexFirst, the same index as yes in the usable case. A
    // listener must therefore not take the first button alone as consent.
    addButtons(ZRMAlertButtonTypeCancel, ZRMAlertButtonTypeNone);
    return this;
}

void ZRMAlertLayer::addToolFigures(const ZRMToolData* tool, int str, float top) {
    const ZRMToolManager* tools = ZRMToolManager::sharedManager();
    // Reached only when the level was found, so the master data exists here. Categories up to and
    // including UseToolCategory get the note in place of level and strength.
    if (tools->getMasterData(tool->toolId)->category <= rules::UseToolCategory) {
        addTo(m_container, consumableNote(), StrengthTag, {0, top}, Anchor::Top);
        return;
    }
    AtlasLabel* level = digitLabel(Digits::Yellow, outOf(tool->level, tools->getMasterLevelMax(tool->toolId)));
    AtlasLabel* strength = digitLabel(Digits::White, str);
    // The two figures grow away from the middle, with 10 between them, so longer numbers do not
    // push them into each other.
    addTo(m_container, figureView("zrm_r_main_status_lv.png", level), LevelTag, {-5, top}, Anchor::TopRight);
    addTo(m_container, figureView("zrm_r_main_status_str.png", strength), StrengthTag, {5, top}, Anchor::TopLeft);
}

ZRMAlertLayer* ZRMAlertLayer::createPushPermission(Listener* listener) {
    return createFrame(listener)->initPushPermission();
}

ZRMAlertLayer* ZRMAlertLayer::initPushPermission() {
    // Half the height is the panel's upper edge, because the container's origin is its centre;
    // -top is the lower edge. All positions below are counted down from the previous piece.
    const float top = addPanel("zrm_r_common_detail_back.png").height / 2;
    Sprite* heading = fileSprite("zrm_r_menu_other_push.png");
    addTo(m_container, heading, TitleTag, {0, top - heading->height() - 24});

    const float switchTop = heading->position().y - 24;
    // The pair leaves 32 between the switches. Their position is their top edge, which the wording
    // below is measured from.
    const Node* on = addTo(m_container, localizedButton("zrm_r_btn_on"), PushOnTag, {-16, switchTop}, Anchor::TopRight);
    addTo(m_container, localizedButton("zrm_r_btn_off"), PushOffTag, {16, switchTop}, Anchor::TopLeft);

    Sprite* wording = localizedSprite("zrm_r_menu_other_push_wording");
    // With the switches' top at 82 and a wording 60 high this gives 82 - 60 - 16 = 6. A taller
    // wording moves down by its full extra height.
    addTo(m_container, wording, MessageTag, {0, on->position().y - wording->height() - 16});
    addTo(m_container, localizedButton("zrm_r_tool_btn_ok"), FirstButtonTag, {0, -top + 32}, Anchor::Bottom);
    // Must follow the adding of both switches, since it does nothing when one is missing. It
    // replaces their first pictures by those for the stored choice.
    refreshPushPermitButtons();
    return this;
}

// Scrolling kinds

ZRMAlertLayer* ZRMAlertLayer::initScrolling(const std::vector<Node*>& items, const Column& column) {
    // The column's area is in window coordinates, so the container moves from the window's centre
    // to its corner. This also becomes the point where the opening slide ends.
    m_container->setPosition({});
    auto* list = addTo(m_container, ListView::create(column.area.size()), ScrollViewTag, column.area.origin());
    // The overlay alone lets the lettering of the screen below mix with the text.
    addTo(list, fileSprite("zrm_r_common_alert_board.png"), BoardZ, {0, list->height()}, Anchor::TopLeft);
    // Stands on the area's upper edge as a child of the container, outside the list, so it does
    // not scroll.
    addTo(m_container, fileSprite("zrm_r_common_alert_board_top.png"), BoardZ, {0, column.area.top()},
          Anchor::BottomLeft);
    TVLButtonView* close = fileButton(getButtonName(ZRMAlertButtonTypeClose));

    // The length is fixed before anything is placed. Items of 100 and 150, a button of 40 and a
    // gap of 16 make a footer of 72 and a length of 322.
    const float footer = close->height() + 2 * column.gap;
    float top = footer;
    for (const Node* item : items) top += item->height();
    list->setContentLength(top);
    // y counts upwards from the bottom. When content sinks, the stack starts at its own length:
    // 172 in an area of 316 leaves the upper 144 empty. Otherwise it hangs from the top of the
    // view.
    if (!column.sinks) top = list->getViewSize().height;

    for (Node* item : items) {
        place(item, {column.left, top}, Anchor::TopLeft);
        list->addView(item);
        top -= item->height();
    }
    // After the loop, top is the lower edge of the last item. In the example, when content sinks,
    // it is 72, so the button hangs from 56 and ends 16 above the bottom.
    const Vec2 closePoint{list->width() / 2, top - column.gap};
    // Added to the scrolled view, so it moves with the items and shares their coordinates. Its tag
    // makes closing arrive as ZRMAlertButtonIndexFirst.
    addTo(list->m_pView, close, FirstButtonTag, closePoint, column.tucksButton ? Anchor::Centre : Anchor::Top);
    return this;
}

ZRMAlertLayer* ZRMAlertLayer::createWithMessage(Listener* listener, const std::string& text) {
    return createFrame(listener)->initWithMessage(text);
}

ZRMAlertLayer* ZRMAlertLayer::initWithMessage(const std::string& text) {
    // A single text sinks to the bottom of the area when it is short, unlike the kind with several
    // texts.
    return initScrolling({paragraph(text, TextMargin)},
                         {.area = areaBetweenBars(), .left = TextMargin, .gap = TextMargin, .sinks = true});
}

ZRMAlertLayer* ZRMAlertLayer::createWithMessages(Listener* listener, const std::vector<std::string>& texts) {
    return createFrame(listener)->initWithMessages(texts);
}

// An empty list is allowed and leaves just the board and the close button.
ZRMAlertLayer* ZRMAlertLayer::initWithMessages(const std::vector<std::string>& texts) {
    std::vector<Node*> paragraphs;
    for (const std::string& text : texts) paragraphs.push_back(paragraph(text, TextMargin));
    return initScrolling(paragraphs, {.area = areaBetweenBars(), .left = TextMargin, .gap = TextMargin});
}

ZRMAlertLayer* ZRMAlertLayer::createWithMessages(Listener* listener, const char* const* texts, int count) {
    std::vector<std::string> present;
    // A count of 0 or less reads nothing from the array.
    for (int index = 0; index < count; ++index) {
        if (texts[index]) present.emplace_back(texts[index]);
    }
    return createWithMessages(listener, present);
}

ZRMAlertLayer* ZRMAlertLayer::createMsgScroll(Listener* listener, const std::string& /*unusedTitle*/,
                                              const std::string& text1, const std::string& text2) {
    return createFrame(listener)->initMsgScroll(text1, text2);
}

ZRMAlertLayer* ZRMAlertLayer::initMsgScroll(const std::string& text1, const std::string& text2) {
    constexpr float margin = 40;
    const auto withBlankLine = [](Label* label) {
        // Makes the label higher by one font size. The text is aligned to the top, so the extra
        // space falls below it: a text 60 high takes 73. This parts the two texts, and the second
        // from the button.
        label->setDimensions({label->width(), label->height() + label->fontSize()});
        return label;
    };
    return initScrolling(
        {withBlankLine(paragraph(text1, margin)), withBlankLine(paragraph(text2, margin))},
        {.area = {0, 45, windowSize().width, 400}, .left = margin, .gap = WideGap, .tucksButton = true});
}

ZRMAlertLayer* ZRMAlertLayer::createMsgScroll(Listener* listener, const std::vector<std::string>& pictureFiles) {
    return createFrame(listener)->initMsgScroll(pictureFiles);
}

ZRMAlertLayer* ZRMAlertLayer::initMsgScroll(const std::vector<std::string>& pictureFiles) {
    std::vector<Node*> pictures;
    // The pictures keep their own size and are stacked without space between them, so they can
    // join into one long image.
    for (const std::string& file : pictureFiles) pictures.push_back(fileSprite(file));
    return initScrolling(pictures, {.area = areaBetweenBars(), .gap = WideGap, .tucksButton = true});
}
