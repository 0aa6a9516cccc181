#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/widget/TextInput.h"

namespace engine {

class EditBox;
class Label;
class NineSlice;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// Follows every end of editing, by whatever means.
    virtual void editBoxReturn(EditBox* /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

/// One line of editable text on a stretched background, anchored at its centre. A tap starts the editing; the return
/// key ends it, and so does a touch elsewhere, before anyone else hears of that touch. Below a node that hands touches
/// to its children the box gets them from there, and otherwise from the dispatcher.
class EditBox : public Node, public TouchDelegate, public TextInput {
public:
    /// What an on-screen keyboard writes on its return key.
    enum class ReturnKey { Default = 0, Done = 1 };

    /// The background may be null.
    static EditBox* create(Size size, NineSlice* background);
    bool init(Size size, NineSlice* background);

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    std::string text() const;
    /// Takes the text whole, whatever its length, and does not tell the delegate.
    void setText(const std::string& text);
    /// Shown in grey while the box is empty.
    void setPlaceholder(const std::string& placeholder);
    void setFontColor(Color color);
    /// In characters, not bytes.
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    ReturnKey returnKey() const { return m_returnKey; }
    void setReturnKey(ReturnKey key) { m_returnKey = key; }

    bool isEditing() const { return focused() == this; }
    void beginEditing();

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(Key key) override;
    void endEditing() override;
    Rect inputArea() const override { return worldFrame(); }

    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    bool contains(const Touch* touch) const;
    void insert(std::u32string characters);
    void erase(std::size_t index);
    void moveCaret(std::size_t index);
    std::size_t caretNearest(float x) const;
    float widthOf(std::u32string_view characters) const;
    float textXBefore(std::size_t index) const;
    void showText();
    void reportChange();

    EditBoxDelegate* m_delegate = nullptr;
    Label* m_label = nullptr;
    Ref<Touch> m_press;

    std::u32string m_text;
    std::u32string m_composition;
    std::string m_placeholder;
    std::size_t m_maxLength = std::u32string::npos;
    std::size_t m_caret = 0;
    double m_caretMovedAt = 0;
    Color m_fontColor = Color::White;
    ReturnKey m_returnKey = ReturnKey::Default;
};

} // namespace engine
