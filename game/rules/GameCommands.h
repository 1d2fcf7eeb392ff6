#pragma once
// The ファイル menu's commands: a new game from a scenario file, the five load slots and the
// five save slots. A new game and a load read the whole record first; only a file that reads
// completely and unpacks changes anything, and then the game starts its first turn (for a
// human side 0 after the computer side's whole turn).
#include <cstdint>
#include <filesystem>
#include <string>
#include "model/Records.h"
#include "game/rules/StartRoutines.h"

// "Save1.dat" .. "Save5.dat" and "save1.dat" .. "save5.dat" (the platform finds either case).
std::string SaveSlotFileName(int slot);
std::string LoadSlotFileName(int slot);

// 新規: asks for a scenario file; a cancelled dialog changes nothing.
void NewGameCommand();
// ロード › データn, n = 1..5.
void LoadSlotCommand(int slot);
// セーブ › データn, n = 1..5: allowed in the replenishment, unit-selection and formation phases.
// A failed save (a read-only slot file, which stays as it is, a full disk) gives the notice
// "エラー" with a line naming the file and the reason, repeated on standard error.
void SaveSlotCommand(int slot);

// The sequence of a new game (newGame) or a load: reads file, unpacks it and starts play. A file
// that cannot be read whole or does not unpack gives the notice "エラー" with a line naming the
// file and the reason (repeated on standard error) and leaves the running game as it was. False
// when the file was refused or the game is busy.
bool StartGameFromFile(const std::filesystem::path& file, bool newGame);
