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
  CopySharedScenarioFields(r, o, true);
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
