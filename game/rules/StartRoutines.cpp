/*
 * One function-local table, built on the first call, serves every caller.
 */
#include "game/rules/StartRoutines.h"

TStartRoutines& StartRoutines() {
  static TStartRoutines routines;
  return routines;
}
