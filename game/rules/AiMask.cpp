/*
 * Advances a hex direction by two, taking off a full turn of six from 5 up.
 */
#include "game/rules/AiMask.h"

int TurnDirectionTwice(int d) { return d >= 5 ? d - 4 : d + 2; }
