#include "editor/rules/ScenarioFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/rules/Cities.h"
#include "editor/rules/EditorUi.h"
#include "editor/rules/Endings.h"
#include "editor/rules/Header.h"
#include "editor/rules/MapEditing.h"
#include "editor/rules/MapView.h"
#include "editor/rules/Pictures.h"
#include "editor/rules/Settings.h"
#include "editor/rules/Units.h"
#include "model/ScenarioRecord.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"

namespace tessary {

namespace fs = std::filesystem;

namespace {

constexpr int kChipStripWidth = 840;
constexpr int kChipStripHeight = 60;

// Copies a short string's length byte and text only; the bytes behind the text stay.
template <std::size_t N>
void CopyText(ShortString<N>& to, const ShortString<N>& from) {
  const std::size_t n = std::min<std::size_t>(from.Length, N);
  to.Length = static_cast<std::uint8_t>(n);
  std::memmove(to.Chars, from.Chars, n);
}

// A file's name as a notice gives it (CP932); a name that ends in a separator names its folder.
std::string DisplayName(const fs::path& file) {
  fs::path name = file.filename();
  if (name.empty() && file.has_parent_path()) name = file.parent_path().filename();
  return plat::EncodeCP932(name.string());
}

// The notice of a file that could not be used: the sentence, then the file and the reason on a
// line of their own, which standard error repeats.
void FileNotice(const std::string& sentence, const std::string& cp932Name, const std::string& reason) {
  EditorUi().ShowNotice(SJ("エラー"), FileNoticeText(sentence, cp932Name, reason));
}

// A refused load or import: the notice, then the map drawn again.
void RefuseFile(const fs::path& file, const TRefusal& why) {
  FileNotice(SJ("このファイルはマップファイルではありません。"), DisplayName(file), why.Reason);
  RedrawMap();
}

// Refuses a file that is larger than any scenario, from its size, before it is opened. A FIFO, a
// folder or a device is left to the reader, which refuses it without waiting.
TRefusal CheckFileSize(const fs::path& file) {
  struct stat st{};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size <= MaxScenarioFileBytes) return {};
  plat::TFileError error(plat::TFileError::Kind::TooLarge);
  error.Size = size;
  error.Limit = MaxScenarioFileBytes;
  return {error.Reason()};
}

// Everything an unpack loads from files, gathered before the live state changes. A picture that
// cannot be loaded is noted once and the load goes on.
struct TLoadedPictures {
  plat::TImageList Icons{ImageList1.Width(), ImageList1.Height()};
  std::int32_t ReadyIcon[MaxUnitSlot + 1];
  std::int32_t MovedIcon[MaxUnitSlot + 1];
  plat::TBitmap LastUnitPicture;
  std::string LastName;  // the last unit picture named, whose picture LastUnitPicture keeps
  plat::TBitmap Ending;
  bool HasEnding = false;
  plat::TBitmap Chips;
  bool HasChips = false;

  // Each unit picture is decoded once per load: a name met again copies the icon made from it
  // first (-1: it failed, and gets another blank icon).
  std::map<std::string, int, std::less<>> FirstIcon;
  std::map<std::string, std::string, std::less<>> FailedReason;
  std::vector<std::string> Failed;  // in the order met

  bool Load(std::string_view name, plat::TBitmap& into) {
    if (FailedReason.find(name) != FailedReason.end()) return false;
    if (TRefusal why = LoadStoredPicture(name, into); why.Refused()) {
      FailedReason.emplace(std::string(name), why.Reason);
      Failed.emplace_back(name);
      return false;
    }
    return true;
  }

  // The icon of a unit picture: the picture's top-left part, or a blank one when it failed.
  std::int32_t AddIcon(std::string_view name) {
    if (auto known = FirstIcon.find(name); known != FirstIcon.end()) {
      if (known->second < 0) return Icons.Add(plat::TBitmap());
      const plat::TBitmap icon = *Icons.Image(known->second);  // a copy: the list grows
      return Icons.Add(icon);
    }
    plat::TBitmap picture;
    const bool loaded = Load(name, picture);
    const int index = Icons.Add(picture);  // an empty picture gives a blank icon
    FirstIcon.emplace(std::string(name), loaded ? index : -1);
    if (loaded && name == LastName) LastUnitPicture = std::move(picture);
    return index;
  }
};

// Unit slots 1..140 with their icons rebuilt in an empty list; slot 0 is carried unchanged (the
// editor never shows it, and a game save keeps its own values there).
template <class Record>
void LoadUnitPictures(const Record& r, TLoadedPictures& p) {
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    if (!r.Units[n].ReadyPicture.IsEmpty()) p.LastName = r.Units[n].ReadyPicture.View();
    if (!r.Units[n].MovedPicture.IsEmpty()) p.LastName = r.Units[n].MovedPicture.View();
  }
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    const TUnitRecord& u = r.Units[n];
    p.ReadyIcon[n] = u.ReadyIcon;  // an empty name keeps the stored index
    p.MovedIcon[n] = u.MovedIcon;
    if (!u.ReadyPicture.IsEmpty()) p.ReadyIcon[n] = p.AddIcon(u.ReadyPicture.View());
    if (!u.MovedPicture.IsEmpty()) p.MovedIcon[n] = p.AddIcon(u.MovedPicture.View());
  }
}

void LoadScenarioPictures(const TScenarioRecord& r, TLoadedPictures& p) {
  LoadUnitPictures(r, p);
  if (!r.EndingPictureName.IsEmpty()) p.HasEnding = p.Load(r.EndingPictureName.View(), p.Ending);
  if (!r.ChipPictureName.IsEmpty()) p.HasChips = p.Load(r.ChipPictureName.View(), p.Chips);
}

// One notice for every picture of the load that failed.
void ReportFailedPictures(const TLoadedPictures& p) {
  if (p.Failed.empty()) return;
  std::string text = SJ("読み込めなかった画像があります。");
  for (const std::string& name : p.Failed) {
    const std::string& line = p.FailedReason.find(name)->second;  // the loader's sentence, naming the picture
    plat::PrintErrorLine(line);
    text += "\r" + line;
  }
  EditorUi().ShowNotice(SJ("エラー"), text);
}

// The steps both unpacks share: the units with their icons, the next unit's slot, the cities
// with their maxima, the map and the settings of the older layout.
template <class Record>
void TakeCommonPart(const Record& r, TLoadedPictures& p, bool withVictoryPointTarget) {
  Units[0] = r.Units[0];
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    Units[n] = r.Units[n];
    Units[n].ReadyIcon = p.ReadyIcon[n];
    Units[n].MovedIcon = p.MovedIcon[n];
  }
  ImageList1 = std::move(p.Icons);
  if (!p.LastUnitPicture.Empty()) UnitPictureBitmap = std::move(p.LastUnitPicture);

  NextUnitIndex = 1;
  for (int n = MaxUnitSlot; n >= 0; --n)
    if (Units[n].ArrivalTurn >= 0) {
      NextUnitIndex = n + 1;
      break;
    }

  std::memcpy(Cities, r.Cities, sizeof r.Cities);
  for (TCityRecord& c : Cities) {
    c.MaxDurability = c.Durability;
    c.MaxStrength = c.Strength;
  }
  std::memcpy(HexMap, r.HexMap, sizeof r.HexMap);

  OutOfSupplyLoss = r.OutOfSupplyLoss;
  ActiveSide = r.ActiveSide;
  PlayerSide = r.PlayerSide;
  NextCityIndex = r.NextCityIndex;
  ComputerSide = r.ComputerSide;
  SupplyIgnoreTurns = r.SupplyIgnoreTurns;
  SupplySource[1] = r.SupplySource1;
  SupplySource[0] = r.SupplySource0;
  std::memcpy(ReplacementPoints, r.ReplacementPoints, sizeof ReplacementPoints);
  AirSupportFactor = r.AirSupportFactor;
  LastTurn = r.LastTurn;
  Turn = static_cast<std::uint8_t>(r.Turn & 0xFF);
  Reserved1 = r.Reserved1;
  EditMode = static_cast<std::uint8_t>(r.Phase & 0xFF);
  AirStatus = r.AirStatus;
  Reserved2 = r.Reserved2;
  Reserved3 = r.Reserved3;
  VictoryPoints = r.VictoryPoints;
  ObjectiveHex = r.ObjectiveHex;
  CounterOffensiveRatio = r.CounterOffensiveRatio;
  FrontLine = r.FrontLine;
  if (withVictoryPointTarget) VictoryPointTarget = r.VictoryPointTarget;
  StartUnitCount[1] = r.StartUnitCount1;
  StartUnitCount[0] = r.StartUnitCount0;
}

// The tabs filled again from the loaded scenario, the memo from the ending chosen, and the tool
// window of a restored tool shown, as choosing that tool shows it.
void ShowLoadedScenario() {
  ShowScenarioSettings();
  FillCityGrid();
  FillUnitGrid();
  RadioGroup1Click();
  if (EditMode == emTerrain) N1Click();
  else if (EditMode == emRiver) N9Click();
  EditorUi().ControlsChanged();
}

} // namespace

void PackScenario() {
  TScenarioRecord& b = ScenarioBuffer;
  b.ObjectiveHex = ObjectiveHex;
  std::memcpy(b.Units, Units, sizeof b.Units);  // slots 0..140
  std::memcpy(b.ReplacementPoints, ReplacementPoints, sizeof b.ReplacementPoints);
  b.NextCityIndex = NextCityIndex;
  b.ActiveSide = ActiveSide;
  b.PlayerSide = PlayerSide;
  b.ComputerSide = ComputerSide;
  b.Turn = Turn;
  b.Reserved1 = Reserved1;
  b.Phase = EditMode;
  b.AirStatus = AirStatus;
  b.Reserved2 = Reserved2;
  b.Reserved3 = Reserved3;
  b.VictoryPoints = VictoryPoints;
  b.AirSupportFactor = AirSupportFactor;
  std::memcpy(b.Cities, Cities, sizeof b.Cities);
  std::memcpy(b.HexMap, HexMap, sizeof b.HexMap);
  b.LastTurn = LastTurn;
  b.VictoryPointTarget = VictoryPointTarget;
  b.FrontLine = FrontLine;
  b.OutOfSupplyLoss = OutOfSupplyLoss;
  b.CounterOffensiveRatio = CounterOffensiveRatio;
  b.StartUnitCount1 = StartUnitCount[1];
  b.StartUnitCount0 = StartUnitCount[0];
  b.SupplyIgnoreTurns = SupplyIgnoreTurns;
  b.SupplySource1 = SupplySource[1];
  b.SupplySource0 = SupplySource[0];
  CopyText(b.EndingPictureName, EndingPictureName);
  CopyText(b.SideName0, FactionNames[0]);
  CopyText(b.SideName1, FactionNames[1]);
  for (int i = 0; i < EndingLines; ++i) {
    CopyText(b.EndingTexts0[i], EndingTexts[0][i]);
    CopyText(b.EndingTexts1[i], EndingTexts[1][i]);
  }
  CopyText(b.ChipPictureName, ChipPictureName);
}

bool UnpackScenario(TRefusal* why) {
  const TScenarioRecord& r = ScenarioBuffer;
  if (TRefusal refusal = CheckScenario(r); refusal.Refused()) {
    if (why) *why = std::move(refusal);
    return false;
  }
  auto p = std::make_unique<TLoadedPictures>();
  LoadScenarioPictures(r, *p);

  TakeCommonPart(r, *p, true);
  if (p->HasEnding) {
    EndingBitmap = std::move(p->Ending);
    EditorUi().ShowEndingPicture();
  }
  if (p->HasChips) {
    ChipBitmap = std::move(p->Chips);
    if (Image6.Width() < kChipStripWidth || Image6.Height() < kChipStripHeight)
      Image6.SetSize(std::max(Image6.Width(), kChipStripWidth), std::max(Image6.Height(), kChipStripHeight));
    const plat::TRect strip = plat::Rect(0, 0, kChipStripWidth, kChipStripHeight);
    Image6.CopyRect(strip, ChipBitmap, strip);
    EditorUi().ShowChipPicture();
  }

  CopyText(EndingPictureName, r.EndingPictureName);
  CopyText(FactionNames[0], r.SideName0);
  CopyText(FactionNames[1], r.SideName1);
  for (int i = 0; i < EndingLines; ++i) {
    CopyText(EndingTexts[0][i], r.EndingTexts0[i]);
    CopyText(EndingTexts[1][i], r.EndingTexts1[i]);
  }
  CopyText(ChipPictureName, r.ChipPictureName);
  SetEditText(13, FactionNames[1].Str());
  SetEditText(14, FactionNames[0].Str());

  ShowLoadedScenario();
  ReportFailedPictures(*p);
  return true;
}

bool UnpackOldScenario(TRefusal* why) {
  const TPrevScenarioRecord& r = PrevScenarioBuffer;
  if (TRefusal refusal = CheckScenario(r); refusal.Refused()) {
    if (why) *why = std::move(refusal);
    return false;
  }
  auto p = std::make_unique<TLoadedPictures>();
  LoadUnitPictures(r, *p);
  TakeCommonPart(r, *p, false);
  ShowLoadedScenario();
  ReportFailedPictures(*p);
  return true;
}

bool SaveScenarioFile(fs::path file) {
  // A file name typed without an extension gets ".dat"; a folder's name (empty, "." or "..", or
  // ending in a separator) stays as it is, and the writer refuses it.
  const fs::path name = file.filename();
  if (!name.empty() && name != "." && name != ".." && !file.has_extension()) file += ".dat";
  PackScenario();
  plat::TFileError error;
  if (plat::WriteBlockAtomic(file, &ScenarioBuffer, sizeof(TScenarioRecord), &error)) return true;
  FileNotice(SJ("セーブできませんでした。"), DisplayName(file), error.Reason());
  return false;
}

bool LoadScenarioFile(const fs::path& file) {
  auto staged = std::make_unique<TScenarioRecord>();
  TRefusal why = CheckFileSize(file);
  if (!why.Refused()) why = ReadScenarioFile(file, *staged);
  if (!why.Refused()) why = CheckScenario(*staged);
  if (why.Refused()) {
    RefuseFile(file, why);
    return false;
  }
  ScenarioBuffer = *staged;
  UnpackScenario();  // checked above: it takes the record
  RedrawMap();
  return true;
}

bool ImportPrevScenarioFile(const fs::path& file) {
  auto staged = std::make_unique<TPrevScenarioRecord>();
  TRefusal why = CheckFileSize(file);
  if (!why.Refused()) why = ReadPrevScenarioFile(file, *staged);
  if (!why.Refused()) why = CheckScenario(*staged);
  if (why.Refused()) {
    RefuseFile(file, why);
    return false;
  }
  PrevScenarioBuffer = *staged;
  UnpackOldScenario();  // checked above: it takes the record

  // The older layout's fields into the buffer, its two reserved words left out; of these only
  // StartTurn reaches a later save unchanged, the save writing all others from the live state.
  CopySharedScenarioFields(PrevScenarioBuffer, ScenarioBuffer, false);
  RedrawMap();
  return true;
}

void K5Click() {
  const std::optional<std::string> file = EditorUi().AskSaveScenarioFile();
  if (!file) return;
  SaveScenarioFile(*file);
}

void K6Click() {
  const std::optional<std::string> file = EditorUi().AskOpenScenarioFile();
  if (!file) {
    RedrawMap();
    return;
  }
  LoadScenarioFile(*file);
}

void Button2Click() {
  const std::optional<std::string> file = EditorUi().AskOpenScenarioFile();
  if (!file) return;
  ImportPrevScenarioFile(*file);
}

} // namespace tessary
