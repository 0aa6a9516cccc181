#pragma once

#include "tests/driver/Driver.h"

/// The class of the dialog after a battle that is on show, a tool's details among them; empty when there is none.
std::string shownResultDialog();
/// Waits until that dialog may be closed, taps its close button and waits until it has gone.
void closeResultDialog(Driver& driver);
/// Taps through the whole chain, once the hub is there, and gives the classes in the order in which they came.
std::vector<std::string> closeResultDialogs(Driver& driver);
