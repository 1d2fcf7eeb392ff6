#include "game/rules/MapQueries.h"
