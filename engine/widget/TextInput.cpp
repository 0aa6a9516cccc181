/*
 * Holds the one focused input, without owning it, and forgets it when that input is destroyed.
 */
#include "engine/widget/TextInput.h"

namespace engine {
namespace {

TextInput* focusedInput = nullptr;

} // namespace

TextInput* TextInput::focused() {
    return focusedInput;
}

TextInput::~TextInput() {
    if (focusedInput == this) focusedInput = nullptr;
}

void TextInput::setFocused(TextInput* input) {
    focusedInput = input;
}

} // namespace engine
