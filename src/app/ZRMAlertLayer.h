#pragma once

#include "app/ui/ScreenView.h"

class Json;
class ZRMAlertLayer;
class ZRMAPIError;
class ZRMAPIRequest;
class ZRMToolData;

enum ZRMAlertButtonType {
    ZRMAlertButtonTypeNone = 0,
    ZRMAlertButtonTypeYes = 1,
    ZRMAlertButtonTypeNo = 2,
    ZRMAlertButtonTypeOK = 3,
    ZRMAlertButtonTypeCancel = 4,
    ZRMAlertButtonTypeRetry = 5,
    ZRMAlertButtonTypeTitle = 6,
    ZRMAlertButtonTypeClose = 7,
};

enum ZRMAlertButtonIndex {
    /// The left one of two, or the only one.
    ZRMAlertButtonIndexFirst = 1,
    ZRMAlertButtonIndexSecond = 2,
    ZRMAlertButtonIndexPushOn = 3,
    ZRMAlertButtonIndexPushOff = 4,
};

class ZRMAlertLayerDelegate {
public:
    /// `index` is a `ZRMAlertButtonIndex`. The alert stays, and reports every tap, until it is hidden.
    virtual void onButtonAlert(ZRMAlertLayer* /*alert*/, int /*index*/) {}

protected:
    ~ZRMAlertLayerDelegate() = default;
};

/// The game's one modal alert: a panel or a scrolling text over a dimmed screen. A factory builds one of its kinds.
/// Then either `open` it and hear its buttons as the listener, or `ask` with a function, and it closes by itself.
class ZRMAlertLayer : public ScreenView {
public:
    using Listener = ZRMAlertLayerDelegate;

    enum Tag {
        OverlayTag = 1,
        ContainerTag = 2,
        // In the container:
        PanelTag = 101,
        TitleTag,
        LevelTag,
        StrengthTag,
        MessageTag,
        CommentTag,
        FirstButtonTag,
        SecondButtonTag,
        ScrollViewTag,
        PushOnTag,
        PushOffTag,
    };

    /// What decides whether a player can use a tool now.
    struct ToolUser {
        int str = 0;
        /// After a gamble no more tools may be used in that battle.
        bool hasGambled = false;
    };

    /// The standard panel. Without a first button it has none.
    static ZRMAlertLayer* create(const std::string& title, const std::string& message,
                                 ZRMAlertButtonType first = ZRMAlertButtonTypeOK,
                                 ZRMAlertButtonType second = ZRMAlertButtonTypeNone, Listener* listener = nullptr);

    // A call that failed or was refused: the first button is retry, the second leads back to the title.
    static ZRMAlertLayer* createAPIError(const ZRMAPIError* error, const std::string& message, Listener* listener,
                                         bool withTitleButton);
    static ZRMAlertLayer* createAPING(const ZRMAPIRequest* request, const std::string& message, Listener* listener,
                                      bool withTitleButton);
    /// The date and the description of a maintenance answer, as a rule with one button.
    static ZRMAlertLayer* createMaintenance(const Json& answer, ZRMAlertButtonType button, Listener* listener,
                                            ZRMAlertButtonType second = ZRMAlertButtonTypeNone);

    // Notices with an OK button.
    static ZRMAlertLayer* createPurchaseSuccess(Listener* listener);
    static ZRMAlertLayer* createPurchaseError(Listener* listener);
    static ZRMAlertLayer* createOnlineError(int code, Listener* listener);
    static ZRMAlertLayer* createKnifeDetail(Listener* listener, int freeCount, int chargeCount);
    static ZRMAlertLayer* createBossRequireRate(Listener* listener, int requiredRate, int currentRate);

    /// Asks whether to use the tool: yes and no, or only cancel, as its first button, when it cannot be used.
    static ZRMAlertLayer* createBattleSkill(const ZRMToolData* tool, ToolUser user, Listener* listener);
    /// The same for the local player of the running battle.
    static ZRMAlertLayer* createBattleSkill(const ZRMToolData* tool, Listener* listener);
    /// The push notification switch. It stores the choice, but shows it only on `refreshPushPermitButtons`.
    static ZRMAlertLayer* createPushPermission(Listener* listener);

    // Long texts and pictures that scroll between the hub's bars, with a close button at their end.
    static ZRMAlertLayer* createWithMessage(Listener* listener, const std::string& text);
    static ZRMAlertLayer* createWithMessages(Listener* listener, const std::vector<std::string>& texts);
    /// Null entries are skipped.
    static ZRMAlertLayer* createWithMessages(Listener* listener, const char* const* texts, int count);
    static ZRMAlertLayer* createMsgScroll(Listener* listener, const std::string& unusedTitle, const std::string& text1,
                                          const std::string& text2);
    static ZRMAlertLayer* createMsgScroll(Listener* listener, const std::vector<std::string>& pictureFiles);

    /// The picture of a button; empty for none.
    static std::string getButtonName(ZRMAlertButtonType type);

    /// Adds the alert to the host, with `tag` as its z-order too, numbers it and shows it.
    void open(Node* host, int tag, int alertTag);
    /// Adds and shows it likewise. The first tap closes it and is passed to `then` as a `ZRMAlertButtonIndex`.
    void ask(Node* host, int tag, std::function<void(int index)> then = {});

    void showAlertWithAnim();
    /// The alert removes itself at the end.
    void hideAlertWithAnim();

    /// The number by which a listener tells its alerts apart; -1 until set.
    int getAlertTag() const { return m_alertTag; }
    void setAlertTag(int alertTag) { m_alertTag = alertTag; }
    /// What the answer will need, such as the request to send again. The alert owns it.
    Object* getUserInfo() const { return userObject(); }
    void setUserInfo(Object* info) { setUserObject(info); }

    /// Puts a speech balloon on the panel's top edge.
    void addComment(const std::string& text, Color color);
    void refreshPushPermitButtons();

private:
    struct Column;

    /// The frame that all kinds share; they fill its container.
    static ZRMAlertLayer* createFrame(Listener* listener);
    void initBase(Listener* listener);
    // Each makes a frame into one of the kinds, and gives it back.
    ZRMAlertLayer* initBattleSkill(const ZRMToolData* tool, ToolUser user);
    ZRMAlertLayer* initPushPermission();
    ZRMAlertLayer* initWithMessage(const std::string& text);
    ZRMAlertLayer* initWithMessages(const std::vector<std::string>& texts);
    ZRMAlertLayer* initMsgScroll(const std::string& text1, const std::string& text2);
    ZRMAlertLayer* initMsgScroll(const std::vector<std::string>& pictureFiles);
    ZRMAlertLayer* initScrolling(const std::vector<Node*>& items, const Column& column);

    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::After; }
    void answer(ZRMAlertButtonIndex index);
    void fadeOverlay(bool fadeIn);
    Vec2 aboveWindow() const { return {m_container->position().x, height() + m_container->height() / 2}; }

    Size addPanel(const std::string& file);
    Label* addTitle(const std::string& title);
    void addMessage(const std::string& message, float boxHeight, float y);
    void addButtons(ZRMAlertButtonType first, ZRMAlertButtonType second);
    void addToolFigures(const ZRMToolData* tool, int str, float top);

    Listener* m_delegate = nullptr;
    std::function<void(int)> m_onAnswer;
    int m_alertTag = -1;
    /// Its origin is the window's centre for the panels, and the window's corner for the scrolling kinds.
    Ref<TVLView> m_container;
};
