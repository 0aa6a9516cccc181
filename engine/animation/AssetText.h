#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture;

// How animation and particle files spell colours and name their pictures.

/// From "#rrggbb".
std::optional<Color> parseColor(std::string_view text);

/// The picture file beside the file at `path`, or else in the search paths. Null, and reported, when there is none.
Texture* loadPictureFor(const std::string& path, const std::string& picture);

} // namespace engine
