#include "game/rules/ScenarioIO.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/rules/GameUi.h"
#include "model/StoredPictures.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace {

constexpr int kChipStripWidth = 840;
constexpr int kChipStripHeight = 60;

// Loads the picture a stored name gives, inside the current directory.
bool LoadPicture(std::string_view name, plat::TBitmap& into, TRefusal& why) { return LoadStoredPicture({}, name, into, why); }

// Copies a short string's length byte and text only; the bytes behind the text stay.
template <std::size_t N>
void CopyText(ShortString<N>& to, const ShortString<N>& from) {
  const std::size_t n = std::min<std::size_t>(from.Length, N);
  to.Length = static_cast<std::uint8_t>(n);
  std::memmove(to.Chars, from.Chars, n);
}

// Everything an unpack loads from files, gathered before any of the live state changes.
struct TLoadedPictures {
  plat::TBitmap Mask;
  plat::TImageList Icons{ImageList1.Width(), ImageList1.Height()};
  std::int32_t ReadyIcon[MaxUnitSlot + 1];
  std::int32_t MovedIcon[MaxUnitSlot + 1];
  plat::TBitmap LastUnitPicture;
  bool AnyUnitPicture = false;
  plat::TBitmap Ending;
  bool HasEnding = false;
  plat::TBitmap Chips;
  bool HasChips = false;

  // The unit pictures decoded so far, by stored name: a name met again is not read again.
  TPictureCache Decoded;
  std::string LastName;  // the last unit picture the record names, whose picture LastUnitPicture keeps
};

// The last non-empty picture name of the record's unit slots, in the order they are loaded.
std::string LastUnitPictureName(const TScenarioRecord& r) {
  std::string last;
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    if (!r.Units[n].ReadyPicture.IsEmpty()) last = r.Units[n].ReadyPicture.View();
    if (!r.Units[n].MovedPicture.IsEmpty()) last = r.Units[n].MovedPicture.View();
  }
  return last;
}

// Adds a unit picture to the icons, its top-left pixel being the transparent colour.
bool AddUnitIcon(std::string_view name, TLoadedPictures& p, std::int32_t& index, TRefusal& why) {
  p.AnyUnitPicture = true;
  const plat::TBitmap* picture = p.Decoded.Get(name, why);
  if (!picture) return false;
  index = p.Icons.AddMasked(*picture, picture->Pixel(0, 0));
  if (name == p.LastName) p.LastUnitPicture = *picture;
  return true;
}

bool LoadScenarioPictures(const TScenarioRecord& r, TLoadedPictures& p, TRefusal& why) {
  if (!LoadPicture("\\image\\mask.bmp", p.Mask, why)) return false;
  // The last unit picture named stays in UnitPictureBitmap, as if every slot had loaded its own.
  p.LastName = LastUnitPictureName(r);
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    const TUnitRecord& u = r.Units[n];
    p.ReadyIcon[n] = u.ReadyIcon;  // an empty name keeps the stored index
    p.MovedIcon[n] = u.MovedIcon;
    if (!u.ReadyPicture.IsEmpty() && !AddUnitIcon(u.ReadyPicture.View(), p, p.ReadyIcon[n], why)) return false;
    if (!u.MovedPicture.IsEmpty() && !AddUnitIcon(u.MovedPicture.View(), p, p.MovedIcon[n], why)) return false;
  }
  if (!r.EndingPictureName.IsEmpty()) {
    if (!LoadPicture(r.EndingPictureName.View(), p.Ending, why)) return false;
    p.HasEnding = true;
  }
  if (!r.ChipPictureName.IsEmpty()) {
    if (!LoadPicture(r.ChipPictureName.View(), p.Chips, why)) return false;
    p.HasChips = true;
  }
  return true;
}

}  // namespace

void PackScenario() {
  TScenarioRecord& b = ScenarioBuffer;
  std::memcpy(b.Units, Units, sizeof b.Units);  // slots 0..140
  std::memcpy(b.Cities, Cities, sizeof b.Cities);
  std::memcpy(b.HexMap, HexMap, sizeof b.HexMap);
  b.ActiveSide = ActiveSide;
  b.PlayerSide = PlayerSide;
  b.NextCityIndex = NextCityIndex;
  b.ComputerSide = ComputerSide;
  std::memcpy(b.ReplacementPoints, ReplacementPoints, sizeof b.ReplacementPoints);
  b.AirSupportFactor = AirSupportFactor;
  b.Turn = Turn;
  b.Reserved1 = Reserved1;
  b.Phase = Phase;
  b.AirStatus = AirStatus;
  b.Reserved2 = Reserved2;
  b.Reserved3 = Reserved3;
  b.VictoryPoints = VictoryPoints;
  b.OutOfSupplyLoss = OutOfSupplyLoss;
  b.CounterOffensiveRatio = CounterOffensiveRatio;
  b.StartTurn = StartTurn;
  b.LastTurn = LastTurn;
  b.VictoryPointTarget = VictoryPointTarget;
  b.ObjectiveHex = ObjectiveHex;
  b.FrontLine = FrontLine;
}

bool UnpackScenario(TRefusal* why) {
  const TScenarioRecord& r = ScenarioBuffer;
  TRefusal refusal = CheckScenario(r);
  auto pictures = std::make_unique<TLoadedPictures>();
  if (!refusal.Refused()) LoadScenarioPictures(r, *pictures, refusal);
  if (refusal.Refused()) {
    if (why) *why = std::move(refusal);
    return false;
  }

  // Nothing can fail from here on.
  TLoadedPictures& p = *pictures;
  MaskBitmap = std::move(p.Mask);
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    Units[n] = r.Units[n];
    Units[n].ReadyIcon = p.ReadyIcon[n];
    Units[n].MovedIcon = p.MovedIcon[n];
  }
  ImageList1 = std::move(p.Icons);
  if (p.AnyUnitPicture) UnitPictureBitmap = std::move(p.LastUnitPicture);
  if (p.HasEnding) EndingBitmap = std::move(p.Ending);
  if (p.HasChips) {
    ChipBitmap = std::move(p.Chips);
    if (Image6.Width() < kChipStripWidth || Image6.Height() < kChipStripHeight)
      Image6.SetSize(std::max(Image6.Width(), kChipStripWidth), std::max(Image6.Height(), kChipStripHeight));
    const plat::TRect strip = plat::Rect(0, 0, kChipStripWidth, kChipStripHeight);
    Image6.CopyRect(strip, ChipBitmap, strip);
  }

  for (int i = 0; i < 21; ++i) {
    CopyText(EndingTexts[0][i], r.EndingTexts0[i]);
    CopyText(EndingTexts[1][i], r.EndingTexts1[i]);
  }
  SideNames[0] = r.SideName0.Str();
  SideNames[1] = r.SideName1.Str();

  std::memcpy(Cities, r.Cities, sizeof r.Cities);
  std::memcpy(ReplacementPoints, r.ReplacementPoints, sizeof r.ReplacementPoints);
  std::memcpy(HexMap, r.HexMap, sizeof r.HexMap);

  ActiveSide = r.ActiveSide;
  PlayerSide = r.PlayerSide;
  NextCityIndex = r.NextCityIndex;
  SupplyIgnoreTurns = r.SupplyIgnoreTurns;
  SupplySource[1] = r.SupplySource1;
  SupplySource[0] = r.SupplySource0;
  ComputerSide = r.ComputerSide;
  AirSupportFactor = r.AirSupportFactor;
  Turn = r.Turn;
  Reserved1 = r.Reserved1;
  Phase = r.Phase;
  AirStatus = r.AirStatus;
  Reserved2 = r.Reserved2;
  Reserved3 = r.Reserved3;
  VictoryPoints = r.VictoryPoints;
  OutOfSupplyLoss = r.OutOfSupplyLoss;
  CounterOffensiveRatio = r.CounterOffensiveRatio;
  StartTurn = r.StartTurn;
  LastTurn = r.LastTurn;
  VictoryPointTarget = r.VictoryPointTarget;
  ObjectiveHex = r.ObjectiveHex;
  FrontLine = r.FrontLine;
  StartUnitCount[1] = r.StartUnitCount1;
  StartUnitCount[0] = r.StartUnitCount0;

  GameUi().FillCommanderList();
  return true;
}
