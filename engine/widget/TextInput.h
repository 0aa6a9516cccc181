#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {

/// What typing goes to. The platform asks for the `focused()` one every frame, turns its text entry on while there is
/// one, and feeds it; all texts are UTF-8.
class TextInput {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End };

    /// Null while nothing is being edited.
    static TextInput* focused();

    /// Typed, pasted, or confirmed in the input method. It replaces the composition.
    virtual void insertText(std::string_view text) = 0;
    /// What the input method has so far: shown at the caret, but not yet part of the text.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    /// For the return key, and for anything else that takes the keyboard away.
    virtual void endEditing() = 0;

    /// Where the text stands in the window, in design points, for placing the input method's candidates.
    virtual Rect inputArea() const = 0;

protected:
    ~TextInput();

    static void setFocused(TextInput* input);
};

} // namespace engine
