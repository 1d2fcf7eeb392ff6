#pragma once
// A check of the table of units by hex against a look through every slot.

// While set, FindUnitsAt and FirstUnitAt always look through every slot, and count in
// UnitsAtSnapshotMismatches each answer in which an open table differs from that look.
extern bool UnitsAtSnapshotCheck;
extern long UnitsAtSnapshotMismatches;
