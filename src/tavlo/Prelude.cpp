#include "tavlo/Prelude.h"
