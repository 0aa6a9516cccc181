#pragma once

// The engine's everyday types, and the names of the engine and of the platform library without their prefixes. Every
// header of the game that needs the engine starts here.

#include "engine/action/Actions.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Weak.h"

#include <cstdint>
#include <string>

namespace Tavlo {}

using namespace engine;
using namespace Tavlo;
