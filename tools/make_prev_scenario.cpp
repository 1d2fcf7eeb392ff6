// make_prev_scenario: writes a file of the previous scenario version (132,800 bytes) from a
// scenario file of the current one, field by field in the older layout: everything from the
// objective hex to side 0's supply source, then four reserved bytes of zeros. The picture names,
// side names and ending texts of the current version have no place in it.
//
//   make_prev_scenario <scenario.dat> <previous.dat>
#include <cstdio>
#include <cstring>
#include <memory>

#include "model/ScenarioRecord.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"

namespace {

void ToPrevious(const TScenarioRecord& r, TPrevScenarioRecord& o) {
  std::memset(&o, 0, sizeof o);
  o.ObjectiveHex = r.ObjectiveHex;
  std::memcpy(o.Units, r.Units, sizeof o.Units);
  std::memcpy(o.ReplacementPoints, r.ReplacementPoints, sizeof o.ReplacementPoints);
  o.NextCityIndex = r.NextCityIndex;
  o.ActiveSide = r.ActiveSide;
  o.PlayerSide = r.PlayerSide;
  o.ComputerSide = r.ComputerSide;
  o.Turn = r.Turn;
  o.Reserved1 = r.Reserved1;
  o.Phase = r.Phase;
  o.AirStatus = r.AirStatus;
  o.Reserved2 = r.Reserved2;
  o.Reserved3 = r.Reserved3;
  o.VictoryPoints = r.VictoryPoints;
  std::memcpy(o.ReservedBeforeAirSupport, r.ReservedBeforeAirSupport, sizeof o.ReservedBeforeAirSupport);
  o.AirSupportFactor = r.AirSupportFactor;
  std::memcpy(o.Cities, r.Cities, sizeof o.Cities);
  std::memcpy(o.HexMap, r.HexMap, sizeof o.HexMap);
  o.StartTurn = r.StartTurn;
  o.LastTurn = r.LastTurn;
  o.VictoryPointTarget = r.VictoryPointTarget;
  o.FrontLine = r.FrontLine;
  o.OutOfSupplyLoss = r.OutOfSupplyLoss;
  std::memcpy(o.ReservedBeforeRatio, r.ReservedBeforeRatio, sizeof o.ReservedBeforeRatio);
  o.CounterOffensiveRatio = r.CounterOffensiveRatio;
  o.StartUnitCount1 = r.StartUnitCount1;
  o.StartUnitCount0 = r.StartUnitCount0;
  o.SupplyIgnoreTurns = r.SupplyIgnoreTurns;
  o.SupplySource1 = r.SupplySource1;
  o.SupplySource0 = r.SupplySource0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_prev_scenario <scenario.dat> <previous.dat>\n");
    return 2;
  }
  auto current = std::make_unique<TScenarioRecord>();
  if (TRefusal why = ReadScenarioFile(argv[1], *current); why.Refused()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], plat::DecodeCP932(why.Reason).c_str());
    return 1;
  }
  auto previous = std::make_unique<TPrevScenarioRecord>();
  ToPrevious(*current, *previous);
  plat::TFileError error;
  if (!plat::WriteBlockAtomic(argv[2], previous.get(), sizeof *previous, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[2], plat::DecodeCP932(error.Reason()).c_str());
    return 1;
  }
  return 0;
}
