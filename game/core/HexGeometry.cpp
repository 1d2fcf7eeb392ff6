#include "game/core/HexGeometry.h"
