#pragma once
// Start-up of the game state: the built-in tables, the combat results table and the hex mask.
#include <string>
#include <string_view>
#include "game/rules/Header.h"

// The start-up values of the shared state, before the combat results table is read (the state
// steps of the main window's create handler): scenario defaults, empty unit slots, a plain map,
// both sides 0, the built-in tables and empty grids.
void InitialiseGameState();

// Terrain, unit-type and replacement tables.
void FillBuiltInTables();

// Empties unit slots 1..140 (slot 0 and the fields not named stay as they are).
void ResetUnits();

// Fills CombatResultsTable from a text file of lines of 14 integers separated by single blanks,
// line L giving die row L + 1 (only the first 40 lines). False, the table unchanged, when the file
// cannot be read, a line holds fewer than 14 integers or a value is a loss the battle cannot take
// (beyond kMaxCombatLoss either way); one line on standard error then names the file and the
// reason (the line and the value, or why the file was refused), and why receives that line.
bool LoadCRT(const std::string& fileName, std::string* why = nullptr);

// Field n (0-based) of a line whose fields are separated by sep; beyond the last: empty.
std::string GetField(std::string_view line, std::string_view sep, int n);

// HexMask[X][Y] := 1 where pixel (X, Y) of the 60 x 60 hex-shape picture is black.
void BuildHexMask(const plat::TBitmap& hexShape);
