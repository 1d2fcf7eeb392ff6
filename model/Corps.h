#pragma once
// Unit slots and command lists as the records hold them, shared by the game and the editor: which
// slots can hold a unit, a commander's counted list of subordinates, a list of unit slots, and the
// names of the three command levels.
#include <algorithm>
#include <cstdint>
#include <string>
#include "model/Records.h"

// A slot of the stored units (0..140).
constexpr bool IsUnitSlot(int slot) { return slot >= 0 && slot <= MaxUnitSlot; }
// A slot that can hold a unit: slot 0 never does.
constexpr bool IsRealUnitSlot(int slot) { return slot >= 1 && slot <= MaxUnitSlot; }

// The counted entries of a unit's list of subordinates: SubordinateCount, clamped to the
// MaxSubordinates places the list has.
inline int SubordinateSlots(const TUnitRecord& u) { return std::clamp<int>(u.SubordinateCount, 0, MaxSubordinates); }

// f(slot) for each counted entry of the list that passes the slot test, in list order; an entry
// that names no slot is passed over.
template <class F, class SlotTest = bool (*)(int)>
void ForEachSubordinate(const TUnitRecord& u, F&& f, SlotTest isSlot = IsUnitSlot) {
  for (int k = 0; k < SubordinateSlots(u); ++k)
    if (const int s = u.Subordinates[k]; isSlot(s)) f(s);
}

// A list of unit slots: Items[0 .. Count-1] in ascending slot order, every other entry -1.
struct TUnitSlotList {
  std::int32_t Count = 0;
  std::int32_t Items[MaxUnitSlot + 1];
};

// The names of the command levels that a unit's Rank 0..2 indexes (CP932): 部隊, 中級司令部,
// 上級司令部.
extern const std::string RankNames[3];
