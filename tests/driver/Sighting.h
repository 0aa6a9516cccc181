#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

/// A node that a player could see right now, and where.
struct Sighting {
    engine::Node* node;
    int depth;
    /// Its rectangle in design points, and the part of that which the window and the clipping views leave.
    engine::Rect frame;
    engine::Rect shown;

    std::string className() const;
};

/// The nodes of the visible scene and of the overlay that are not hidden, transparent or out of sight, in the order in
/// which they are drawn.
std::vector<Sighting> lookAround();

/// Those with this class, picture file, localized key or label text.
std::vector<Sighting> lookFor(const std::string& name);

/// All that `lookAround` gives, one a line, indented.
std::string describeTree();
