#pragma once

#include "menus/other/ZRMOtherMenuLayer.h"
#include "tests/driver/Driver.h"

/// Drags the topmost list until the node is inside it.
void scrollListTo(Driver& driver, const Node* node);

Node* buttonOfEntry(ZRMOtherMenuLayer::Entry entry);
/// Scrolls the other menu to the entry, taps it and gives its page or dialog the time to arrive.
void chooseEntry(Driver& driver, ZRMOtherMenuLayer::Entry entry);
/// For the entries that are in no list.
void chooseUnlistedEntry(Driver& driver, ZRMOtherMenuLayer::Entry entry);

/// Replaces the text of the dialog on show, and confirms it.
void enterText(Driver& driver, const std::string& text);
