#pragma once

#include "tests/driver/Sighting.h"

/// A place where a touch would do something right now.
struct Target {
    /// The class of the screen that it belongs to.
    std::string screen;
    /// The screen and the picture: the same for all the cells of a list, and for all the holes of a barrel.
    std::string kind;
    engine::Vec2 point;
};

/// Among what is to be seen, the buttons that nothing covers or switches off, the edit boxes and the web view; or only
/// the buttons of the platform's dialog, while there is one.
std::vector<Target> findTargets(const std::vector<Sighting>& seen);

/// The class of a popup or an alert that is open twice over, one on the other; empty when there is none.
std::string findDoubledPopup(const std::vector<Sighting>& seen);
