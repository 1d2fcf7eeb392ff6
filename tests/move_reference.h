#pragma once
// The movement rules and range floods written out literally: the depth-first recursion with a
// new path string per call and every unit, city and price looked up again in every call. The
// tests compare the game's fast floods with it, and the benchmark times both.
#include <cstdint>
#include <string>

namespace moveref {

// Flood calls made since the last ResetCallCount (every MoveFloodOwn/Other call, including those
// that fail their first test).
extern std::int64_t CallCount;
inline void ResetCallCount() { CallCount = 0; }

void PrevHexOnPath(int X, int Y, const std::string& path, int& PX, int& PY);
int MoveCost(int X, int Y, int row, const std::string& path, bool& OnRoad);
int RiverCrossingExtra(int X, int Y, int row, const std::string& path, bool OnRoad);
bool ZocStopOwn(int X, int Y, const std::string& path, int row, int carried, int& MP);
bool ZocStopOther(int X, int Y, const std::string& path, int row, int carried, int MP);
void MoveFloodOwn(int X, int Y, std::string path, int row, int carried, int e, int MP);
void MoveFloodOther(int X, int Y, std::string path, int row, int carried, int e, int MP);
void MoveRangeOwn(int X, int Y, int MP, int carried, int row);
void MoveRangeOther(int X, int Y, int MP, int carried, int row);
void MoveRangeOwnWithPorts(int X, int Y, int MP, int carried, int row);
void MoveRangeOtherWithPorts(int X, int Y, int MP, int carried, int row);
void AddMoveRangeOwnWithPorts(int X, int Y, int MP, int carried, int row);

}  // namespace moveref
