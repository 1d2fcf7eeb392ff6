#pragma once
// The pictures of the game's window design, compiled into the program (files of game/resources).
#include <string_view>

// The bytes of the named resource file, empty when there is none.
std::string_view GameResource(std::string_view name);
