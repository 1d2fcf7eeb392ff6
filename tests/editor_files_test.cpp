// The editor's scenario files: save, load and the import of the previous version, through the
// scripted windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/ScenarioFile.h"
#include "editor/rules/Startup.h"
#include "model/ScenarioRecord.h"
#include "platform/core/Text.h"
#include "support/EditorState.h"
#include "support/ScriptedEditorUi.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace tessary;

namespace {

// Sends scenario records through the editor's load, import and save and compares the bytes at both
// ends. A test builds a record, writes it to a temporary folder, queues its path as the answer to
// the next file dialog and calls the click handler. It then looks at the editor's globals, at the
// log of the scripted window or at a file saved again. The globals outlive a test, so the fixture
// resets them before and after, and SetEditorUi has to follow each reset.
const fs::path kSampleDir = fs::path(CORVANE_SOURCE_DIR) / "data";
const fs::path kSample = kSampleDir / "shirasagi.dat";

// A file that cannot be opened gives an empty string, so it shows up as a wrong size in the
// caller's comparison.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Takes the object as it lies in memory, padding included, so equal results mean bitwise equal
// objects, also for floating-point fields.
template <class T>
std::string Bytes(const T& v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// Copies no more than one record. Shorter input leaves the rest as make_unique initialised it, and
// longer input is cut.
std::unique_ptr<TScenarioRecord> RecordOf(const std::string& bytes) {
  auto r = std::make_unique<TScenarioRecord>();
  std::memcpy(r.get(), bytes.data(), std::min(bytes.size(), sizeof *r));
  return r;
}

// A record the validity rules accept: no cities, every unit slot empty, no pictures.
std::unique_ptr<TScenarioRecord> PlainRecord() {
  auto r = std::make_unique<TScenarioRecord>();
  std::memset(r.get(), 0, sizeof *r);
  r->NextCityIndex = 1;
  r->ComputerSide = 1;
  for (auto& u : r->Units) {
    // After the memset a 0 here would mean a unit in use: a slot counts as used from an arrival
    // turn of 0 upwards.
    u.ArrivalTurn = -1;
    u.Superior = -1;
  }
  for (auto& column : r->HexMap)
    for (auto& cell : column) cell.Terrain = 1;
  return r;
}

// The chosen text must fit into N characters, since neither the length nor the copy is checked
// against N.
template <std::size_t N>
void SetName(ShortString<N>& s, std::mt19937& rng, const std::vector<std::string>& choices) {
  const std::string& name = choices[rng() % choices.size()];
  s.Length = static_cast<std::uint8_t>(name.size());  // the bytes behind the text stay random
  std::memcpy(s.Chars, name.data(), name.size());
}

// Gives a length from 0 to N, both included. The characters are whatever the record already holds,
// so it has to be filled before.
template <std::size_t N>
void RandomLength(ShortString<N>& s, std::mt19937& rng) {
  s.Length = static_cast<std::uint8_t>(rng() % (N + 1));
}

// Random bytes everywhere, then every value that the validity rules look at put in its range;
// unit pictures either empty or one of the two that the test folder holds.
std::unique_ptr<TScenarioRecord> RandomValidRecord(unsigned seed) {
  std::mt19937 rng(seed);
  auto r = std::make_unique<TScenarioRecord>();
  auto* bytes = reinterpret_cast<unsigned char*>(r.get());
  for (std::size_t i = 0; i < sizeof *r; ++i) bytes[i] = static_cast<unsigned char>(rng());
  // Both ends are included: small(0, 3) is 0 + rng() % 4. Plain remainders are used, so a seed
  // gives the same numbers with each standard library, which the distributions of <random> do not
  // promise.
  auto small = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % unsigned(hi - lo + 1)); };
  r->NextCityIndex = small(1, CityStoreSize);
  r->ActiveSide = small(0, 1);
  r->PlayerSide = small(0, 1);
  r->ComputerSide = small(0, 1);
  r->AirStatus = small(0, 3);
  r->Turn = small(0, 9);
  r->LastTurn = small(0, 50);
  r->VictoryPoints = small(-50, 50);
  for (auto& p : r->ReplacementPoints) p = small(0, 50);
  r->OutOfSupplyLoss = small(0, 20);
  r->AirSupportFactor = small(0, 10) / 4.0;
  r->CounterOffensiveRatio = small(0, 30) / 10.0;
  // Braces evaluate their values from left to right, so X is drawn before Y and a seed keeps
  // giving the same record.
  r->SupplySource0 = {small(0, 29), small(0, 29)};
  r->SupplySource1 = {small(0, 29), small(0, 29)};
  for (auto& column : r->HexMap)
    for (auto& cell : column) cell.Terrain = small(0, 13);
  for (auto& c : r->Cities) {
    RandomLength(c.Name, rng);
    // Brings the length down to 0..20, for example 25 to 4.
    c.Name.Length %= 21;
    c.X = small(0, 29);
    c.Y = small(0, 29);
    c.Side = small(0, 1);
    c.Durability = small(0, 20);
    c.Strength = small(0, 20);
    c.MaxDurability = small(0, 20);
    c.MaxStrength = small(0, 20);
    c.Morale = small(0, 9);
  }
  // The empty name stands twice, so about half of the pictures are left out and the icon numbers
  // of named pictures do not simply follow the slots.
  const std::vector<std::string> pictures = {"", "", "\\image\\u.bmp", "\\image\\v.bmp"};
  // Slot 0 keeps its random bytes. ExpectedResave leaves it alone as well, so a load and save must
  // return it unchanged.
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    TUnitRecord& u = r->Units[n];
    u.X = static_cast<std::uint8_t>(small(0, 29));
    u.Y = static_cast<std::uint8_t>(small(0, 29));
    u.OnMap = static_cast<std::uint8_t>(small(0, 1));
    u.ArrivalTurn = small(-1, 5);
    u.SubordinateCount = small(0, MaxSubordinates);
    for (auto& s : u.Subordinates) s = small(1, MaxUnitSlot);
    u.Superior = small(-1, MaxUnitSlot);
    u.Rank = small(0, 2);
    u.Side = static_cast<std::uint8_t>(small(0, 1));
    u.UnitType = small(0, 9);
    for (std::int32_t* v : {&u.CombatModifier, &u.ActionAllowance, &u.ActionPoints, &u.ActionPointsMax,
                            &u.TurnStartPoints, &u.OwnPoints, &u.ArrivalPoints, &u.ReinforceRange, &u.Leadership,
                            &u.Morale, &u.MaxSteps, &u.Steps, &u.MaxStrength, &u.Strength})
      *v = small(0, 3);
    RandomLength(u.ArmyName, rng);
    RandomLength(u.CommanderName, rng);
    RandomLength(u.Path, rng);
    SetName(u.ReadyPicture, rng, pictures);
    SetName(u.MovedPicture, rng, pictures);
  }
  SetName(r->EndingPictureName, rng, {"", "\\image\\ending.bmp"});
  SetName(r->ChipPictureName, rng, {"", "\\image\\chips.bmp"});
  return r;
}

// What a load followed by a save may change in a record: the icon indices of named pictures (the
// list is rebuilt from empty, in slot order), the city maxima (set to the current values), the
// upper bytes of Turn and Phase (one byte each in the editor) and the start counts (recounted).
std::unique_ptr<TScenarioRecord> ExpectedResave(const TScenarioRecord& in) {
  auto r = std::make_unique<TScenarioRecord>(in);
  int icon = 0;
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    TUnitRecord& u = r->Units[n];
    // A slot's ready picture comes before its moved one, and a name used twice gets two icons. If
    // unit 1 names both and unit 2 only the moved one, they get 0, 1 and 2. Without a name the
    // stored index stays.
    if (!u.ReadyPicture.IsEmpty()) u.ReadyIcon = icon++;
    if (!u.MovedPicture.IsEmpty()) u.MovedIcon = icon++;
  }
  for (auto& c : r->Cities) {
    c.MaxDurability = c.Durability;
    c.MaxStrength = c.Strength;
  }
  r->Turn &= 0xFF;
  // RandomValidRecord never puts Phase in a range, so here the mask does cut random upper bytes;
  // Turn is at most 9 there and passes unchanged.
  r->Phase &= 0xFF;
  int count[2] = {0, 0};
  // Side is used as an index and must be 0 or 1. Units that are not on the map do not count, and
  // neither does slot 0.
  for (int n = 1; n <= MaxUnitSlot; ++n)
    if (r->Units[n].OnMap == 1) ++count[r->Units[n].Side];
  r->StartUnitCount0 = count[0];
  r->StartUnitCount1 = count[1];
  return r;
}

// The first offset where two records differ, or -1.
long FirstDifference(const TScenarioRecord& a, const TScenarioRecord& b) {
  // Compares byte by byte, padding included. The offset returned leads to the field that differs,
  // which a plain memcmp would not tell.
  const auto* p = reinterpret_cast<const unsigned char*>(&a);
  const auto* q = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t i = 0; i < sizeof a; ++i)
    if (p[i] != q[i]) return static_cast<long>(i);
  return -1;
}

// Everything a refused file must leave as it was.
struct TEditorSnapshot {
  std::string units, cities, map, buffer, prevBuffer, names, texts, settings;
  int icons = 0;
  int nextUnit = 0;

  // Reads the globals at the moment of the call, so a test takes one snapshot before the click and
  // one after it and compares the two.
  static TEditorSnapshot Take() {
    TEditorSnapshot s;
    s.units = Bytes(Units);
    s.cities = Bytes(Cities);
    s.map = Bytes(HexMap);
    s.buffer = Bytes(ScenarioBuffer);
    s.prevBuffer = Bytes(PrevScenarioBuffer);
    s.names = Bytes(FactionNames) + Bytes(EndingPictureName) + Bytes(ChipPictureName);
    s.texts = Bytes(EndingTexts);
    s.settings = Bytes(ObjectiveHex) + Bytes(OutOfSupplyLoss) + Bytes(CounterOffensiveRatio) +
                 Bytes(VictoryPointTarget) + Bytes(ActiveSide) + Bytes(PlayerSide) + Bytes(ComputerSide) +
                 Bytes(LastTurn) + Bytes(FrontLine) + Bytes(SupplySource) + Bytes(SupplyIgnoreTurns) +
                 Bytes(StartUnitCount) + Bytes(ReplacementPoints) + Bytes(AirSupportFactor) + Bytes(AirStatus) +
                 Bytes(Reserved1) + Bytes(Reserved2) + Bytes(Reserved3) + Bytes(VictoryPoints) + Bytes(Turn) +
                 Bytes(EditMode) + Bytes(NextCityIndex);
    // The icon list enters with its length only; the pixels of the icons are not part of the
    // comparison.
    s.icons = ImageList1.Count();
    s.nextUnit = NextUnitIndex;
    return s;
  }
  bool operator==(const TEditorSnapshot&) const = default;
};

class EditorFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetEditorState();
    SetEditorUi(&ui_);
    BaseDir = dir_.string();
    fs::create_directories(dir_ / "image");
    // These four files are the pictures that RandomValidRecord may name. Their colours differ so
    // that a test can tell from one pixel which was loaded.
    ASSERT_TRUE(plat::TBitmap(60, 60, plat::RGB(200, 0, 0)).SaveToFile(dir_ / "image" / "u.bmp"));
    ASSERT_TRUE(plat::TBitmap(60, 60, plat::RGB(0, 200, 0)).SaveToFile(dir_ / "image" / "v.bmp"));
    ASSERT_TRUE(plat::TBitmap(1580, 412, plat::RGB(0, 0, 200)).SaveToFile(dir_ / "image" / "ending.bmp"));
    ASSERT_TRUE(plat::TBitmap(840, 60, plat::RGB(9, 9, 9)).SaveToFile(dir_ / "image" / "chips.bmp"));
  }
  // gtest calls this before it destroys the fixture, so ui_, which the editor holds by pointer,
  // still exists during the reset.
  void TearDown() override { testsupport::ResetEditorState(); }

  // A smaller size cuts the record and a larger one adds bytes of 0x5A, which are not zero and so
  // would be noticed if they were read as data.
  fs::path Write(const std::string& name, const TScenarioRecord& r, std::size_t size = sizeof(TScenarioRecord)) {
    std::string bytes = Bytes(r);
    bytes.resize(size, '\x5A');
    return temp_.Write(name, bytes);
  }
  // Looks only at log entries added by this load. Any notice counts as a failure, also the one
  // about missing pictures, after which the data has been loaded all the same; a test of that case
  // calls K6Click itself.
  bool Load(const fs::path& file) {
    ui_.files.push_back(file.string());
    const auto before = ui_.log.size();
    K6Click();
    for (auto i = before; i < ui_.log.size(); ++i)
      if (ui_.log[i].rfind("notice", 0) == 0) return false;
    return true;
  }
  // Reports nothing back: the caller checks the file or Notices().
  void Save(const fs::path& file) {
    ui_.files.push_back(file.string());
    K5Click();
  }
  // Covers the whole log since it was last cleared, not just the last action.
  std::vector<std::string> Notices() const {
    std::vector<std::string> n;
    for (const std::string& e : ui_.log)
      if (e.rfind("notice", 0) == 0) n.push_back(e);
    return n;
  }

  testsupport::TScriptedEditorUi ui_;
  testsupport::TempCurrentDir temp_;
  // Initialised from temp_, so it must stay declared below it.
  const fs::path dir_ = temp_.Path();
};

TEST_F(EditorFilesTest, ARandomValidRecordLoadedAndSavedChangesOnlyTheDerivedFields) {
  // Slots 141..145 lie beyond the file: no load touches them.
  for (int n = MaxUnitSlot + 1; n < EditorUnitSlots; ++n) {
    // A different value for each slot, so slots that were swapped or shifted would show too.
    Units[n].ArrivalTurn = n;
    Units[n].CommanderName.Assign("beyond");
  }
  const std::string beyond(reinterpret_cast<const char*>(&Units[MaxUnitSlot + 1]),
                           sizeof(TUnitRecord) * (EditorUnitSlots - MaxUnitSlot - 1));
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    const auto record = RandomValidRecord(seed);
    // Checks the generator first: if a rule refuses the record here, RandomValidRecord has to
    // change, not the load.
    ASSERT_FALSE(CheckScenario(*record).Refused()) << plat::DecodeCP932(CheckScenario(*record).Reason);
    ASSERT_TRUE(Load(Write("random.dat", *record)));
    EXPECT_EQ(std::memcmp(&Units[MaxUnitSlot + 1], beyond.data(), beyond.size()), 0);
    Save(dir_ / "saved.dat");
    const std::string saved = FileBytes(dir_ / "saved.dat");
    ASSERT_EQ(saved.size(), sizeof(TScenarioRecord));
    // The offset is compared with -1, so a failure prints where the first wrong byte lies.
    EXPECT_EQ(FirstDifference(*RecordOf(saved), *ExpectedResave(*record)), -1);
  }
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EditorFilesTest, TheSampleLoadedInAFreshEditorAndSavedComesBackByteForByte) {
  // Drops what SetUp prepared, so that the start-up below runs on a fresh state; the scripted
  // window has to be set again after it.
  testsupport::ResetEditorState();
  SetEditorUi(&ui_);
  {
    const testsupport::TCurrentDir inData(kSampleDir);
    FormCreate();
    FormShow();
  }
  // The pictures that the sample names are looked up from here, so it must be set before the load.
  BaseDir = kSampleDir.string();
  ASSERT_TRUE(Load(kSample));
  EXPECT_EQ(ImageList1.Count(), 136);
  EXPECT_EQ(EndingBitmap.Width(), 1580);
  EXPECT_EQ(ChipBitmap.Width(), 840);
  Save(dir_ / "again.dat");
  // This holds because the icon numbers, city maxima and start counts in the sample already have
  // the values that a load and save derive. EXPECT_TRUE keeps a failure from printing both files.
  EXPECT_TRUE(FileBytes(dir_ / "again.dat") == FileBytes(kSample));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EditorFilesTest, ASecondLoadRebuildsTheSameIcons) {
  BaseDir = kSampleDir.string();
  ASSERT_TRUE(Load(kSample));
  const std::string units = Bytes(Units);
  const int icons = ImageList1.Count();
  ASSERT_TRUE(Load(kSample));
  // The list is emptied before it is filled. If the second load only added to it, there would be
  // 272 icons instead of 136 and the units would point to the later ones.
  EXPECT_EQ(ImageList1.Count(), icons);
  EXPECT_TRUE(Bytes(Units) == units);
  // A scenario without pictures leaves an empty icon list and the stored indices.
  auto plain = PlainRecord();
  plain->Units[3].ArrivalTurn = 0;
  // With no picture named, nothing assigns a new index, so these numbers must come through the
  // load as they are, even though the list is empty.
  plain->Units[3].ReadyIcon = 7;
  plain->Units[3].MovedIcon = 9;
  const plat::TBitmap ending = EndingBitmap, chips = ChipBitmap;
  ASSERT_TRUE(Load(Write("plain.dat", *plain)));
  EXPECT_EQ(ImageList1.Count(), 0);
  EXPECT_EQ(Units[3].ReadyIcon, 7);
  EXPECT_EQ(Units[3].MovedIcon, 9);
  EXPECT_TRUE(EndingBitmap == ending && ChipBitmap == chips) << "empty names load no picture";
  EXPECT_EQ(ChipPictureName.Length, 0);
}

TEST_F(EditorFilesTest, NextUnitIndexFollowsTheHighestSlotInUse) {
  struct Case {
    std::vector<int> used;  // slots with an arrival turn of 0 or more
    int next;
  };
  // Only the highest used slot counts: gaps are not filled (5 and 60 give 61), slot 0 is ignored
  // (it gives 1), and a full last slot gives 141, one past the slots of the file.
  for (const Case& c : {Case{{}, 1}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11}, Case{{140}, 141}, Case{{0}, 1},
                        Case{{5, 60}, 61}}) {
    auto r = PlainRecord();
    for (int n : c.used) {
      // Units that arrive later are not on the map yet but still occupy their slot.
      r->Units[n].ArrivalTurn = (n == 4 || n == 9) ? 3 : 0;  // 4 and 9 arrive later
      r->Units[n].OnMap = (n == 4 || n == 9) ? 0 : 1;
    }
    // A value none of the cases expects, so the result cannot be left over from the load before.
    NextUnitIndex = 99;
    ASSERT_TRUE(Load(Write("units.dat", *r)));
    EXPECT_EQ(NextUnitIndex, c.next) << c.used.size();
  }
}

TEST_F(EditorFilesTest, AUnitPictureThatFailsGetsABlankIconAndOneNotice) {
  auto r = PlainRecord();
  r->Units[1].ArrivalTurn = 0;
  r->Units[1].ReadyPicture.Assign("\\image\\u.bmp");
  r->Units[1].MovedPicture.Assign("\\image\\gone.bmp");
  r->Units[2].ArrivalTurn = 0;
  // The same missing file as in unit 1: it gets a second blank icon but is named only once in the
  // notice.
  r->Units[2].ReadyPicture.Assign("\\image\\gone.bmp");
  r->Units[2].MovedPicture.Assign("\\image\\v.bmp");
  r->ChipPictureName.Assign("\\image\\nochips.bmp");
  r->VictoryPointTarget = 41;
  const plat::TBitmap chips = ChipBitmap;
  ASSERT_EQ(Notices().size(), 0u);
  // Load() would return false here because of the notice, so the dialog is answered by hand.
  ui_.files.push_back(Write("pictures.dat", *r).string());
  K6Click();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"notice エラー|読み込めなかった画像があります。"
                                                 "\r画像「\\image\\gone.bmp」を読み込めません（ファイルがありません）"
                                                 "\r画像「\\image\\nochips.bmp」を読み込めません（ファイルがありません）"}));
  EXPECT_EQ(VictoryPointTarget, 41) << "the load goes on";
  // Failed pictures take a place in the list as well. Without the blanks, v.bmp would move from 3
  // to 1 and the numbering would no longer match the order of the names.
  ASSERT_EQ(ImageList1.Count(), 4);
  EXPECT_EQ(Units[1].ReadyIcon, 0);
  EXPECT_EQ(Units[1].MovedIcon, 1);
  EXPECT_EQ(Units[2].ReadyIcon, 2);
  EXPECT_EQ(Units[2].MovedIcon, 3);
  EXPECT_EQ(ImageList1.Image(0)->Pixel(10, 10), plat::RGB(200, 0, 0));
  EXPECT_EQ(ImageList1.Image(1)->Pixel(10, 10), plat::clWhite) << "blank";
  EXPECT_EQ(ImageList1.Image(3)->Pixel(10, 10), plat::RGB(0, 200, 0));
  EXPECT_EQ(UnitPictureBitmap.Pixel(59, 59), plat::RGB(0, 200, 0)) << "the last picture named, whole";
  EXPECT_EQ(UnitPictureBitmap.Width(), 60);
  EXPECT_TRUE(ChipBitmap == chips);
  EXPECT_EQ(ChipPictureName.View(), "\\image\\nochips.bmp") << "kept, so a save writes it back";
}

TEST_F(EditorFilesTest, RefusedFilesChangeNothingAndNameTheReason) {
  BaseDir = kSampleDir.string();
  // Starts from a full scenario, so that a refused file which cleared or overwrote something would
  // change the snapshot.
  ASSERT_TRUE(Load(kSample));
  BaseDir = dir_.string();
  auto good = PlainRecord();
  auto invalid = PlainRecord();
  invalid->NextCityIndex = 0;
  auto badUnit = PlainRecord();
  badUnit->Units[12].Superior = 200;
  Write("short.dat", *good, sizeof(TScenarioRecord) - 1);
  Write("tiny.dat", *good, sizeof(TPrevScenarioRecord) - 1);
  // Exactly the size of the previous version's record: long enough for the import, too short for
  // the load.
  Write("previous.dat", *good, sizeof(TPrevScenarioRecord));
  Write("invalid.dat", *invalid);
  Write("badunit.dat", *badUnit);
  testsupport::MakeFifo(dir_ / "fifo.dat");
  fs::create_directory(dir_ / "folder.dat");
  // 2 << 30 is 2147483648 bytes, which does not fit a 32-bit int, hence the cast. The file begins
  // with a valid record, so its size is the only reason to refuse it.
  testsupport::MakeSparseFile(dir_ / "huge.dat", std::uintmax_t(2) << 30, Bytes(*good));
  struct Case {
    const char* file;
    const char* load;    // the reason of a refused load; empty: it loads
    const char* import;  // the same for the import
  };
  const Case cases[] = {
      {"short.dat", "ファイルが短すぎます（144575バイト、必要なのは144576バイト）", ""},
      {"tiny.dat", "ファイルが短すぎます（132799バイト、必要なのは144576バイト）",
       "ファイルが短すぎます（132799バイト、必要なのは132800バイト）"},
      {"previous.dat", "ファイルが短すぎます（132800バイト、必要なのは144576バイト）", ""},
      {"invalid.dat", "次の都市番号(NextCityIndex)が範囲外です（0）", "次の都市番号(NextCityIndex)が範囲外です（0）"},
      {"badunit.dat", "ユニット12の所属(Superior)が範囲外です（200）", "ユニット12の所属(Superior)が範囲外です（200）"},
      {"fifo.dat", "通常のファイルではありません（FIFO）", "通常のファイルではありません（FIFO）"},
      {"folder.dat", "通常のファイルではありません（フォルダ）", "通常のファイルではありません（フォルダ）"},
      {"huge.dat", "ファイルが大きすぎます（2147483648バイト、上限は1048576バイト）",
       "ファイルが大きすぎます（2147483648バイト、上限は1048576バイト）"},
      {"missing.dat", "ファイルがありません", "ファイルがありません"},
  };
  const testsupport::TDeadline deadline(30);  // a reader waiting on the FIFO fails the test
  for (const Case& c : cases) {
    for (bool import : {false, true}) {
      SCOPED_TRACE(std::string(c.file) + (import ? " import" : " load"));
      const char* reason = import ? c.import : c.load;
      // An empty reason marks a pair that is accepted. It is skipped, so the scenario loaded at
      // the top stays in place for all the cases.
      if (!*reason) continue;
      const TEditorSnapshot before = TEditorSnapshot::Take();
      ui_.log.clear();
      ui_.files.push_back((dir_ / c.file).string());
      import ? Button2Click() : K6Click();
      // The notice gives the file name without its folder, followed by the reason.
      EXPECT_EQ(Notices(), (std::vector<std::string>{std::string("notice エラー|このファイルはマップファイルではありません。\r") +
                                                     c.file + "：" + reason}));
      EXPECT_TRUE(TEditorSnapshot::Take() == before);
    }
  }
}

TEST_F(EditorFilesTest, LongerFilesGiveTheirFirstBytesToTheLoadAndTheImport) {
  auto r = PlainRecord();
  r->VictoryPointTarget = 23;
  r->FrontLine = 7;
  // One byte more than a record is accepted; the extra byte is ignored.
  ASSERT_TRUE(Load(Write("long.dat", *r, sizeof *r + 1)));
  EXPECT_EQ(VictoryPointTarget, 23);
  r->FrontLine = 9;
  // Differs from the 23 loaded above, so the last check can tell a target that was kept from one
  // that was imported.
  r->VictoryPointTarget = 5;
  ui_.files.push_back(Write("current.dat", *r).string());
  Button2Click();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(FrontLine, 9);
  EXPECT_EQ(VictoryPointTarget, 23) << "the import keeps the target";
}

TEST_F(EditorFilesTest, TheImportOfAPreviousVersionFileKeepsNamesTextsAndTheTarget) {
  const fs::path previous = CORVANE_PREV_SAMPLE;
  ASSERT_EQ(fs::file_size(previous), sizeof(TPrevScenarioRecord));
  const auto sample = RecordOf(FileBytes(kSample));
  // These names, texts and the target are set before the import and must survive it, while the map
  // and the settings are replaced.
  FactionNames[0].Assign(SJ("東軍"));
  FactionNames[1].Assign(SJ("西軍"));
  EndingTexts[1][4].Assign(SJ("勝利"));
  ChipPictureName.Assign("\\image\\chips.bmp");
  VictoryPointTarget = 33;
  // The picture names in the file are looked up here; the 136 icons expected below depend on it.
  BaseDir = kSampleDir.string();
  ScenarioBuffer.StartTurn = 0;
  ui_.files.push_back(previous.string());
  Button2Click();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(FactionNames[0].View(), SJ("東軍"));
  EXPECT_EQ(FactionNames[1].View(), SJ("西軍"));
  EXPECT_EQ(EndingTexts[1][4].View(), SJ("勝利"));
  EXPECT_EQ(ChipPictureName.View(), "\\image\\chips.bmp");
  EXPECT_EQ(VictoryPointTarget, 33);
  // The file of the previous version and the current sample hold the same map, so the current one
  // provides the expected values.
  EXPECT_TRUE(Bytes(HexMap) == Bytes(sample->HexMap));
  EXPECT_EQ(NextCityIndex, sample->NextCityIndex);
  EXPECT_EQ(LastTurn, sample->LastTurn);
  EXPECT_EQ(ImageList1.Count(), 136);
  // The import leaves the bytes of the file unchanged in PrevScenarioBuffer.
  EXPECT_EQ(std::memcmp(&PrevScenarioBuffer, FileBytes(previous).data(), sizeof PrevScenarioBuffer), 0);
  // A save then writes the map and settings of the import with the names kept.
  Save(dir_ / "imported.dat");
  const auto saved = RecordOf(FileBytes(dir_ / "imported.dat"));
  EXPECT_TRUE(Bytes(saved->HexMap) == Bytes(sample->HexMap));
  EXPECT_EQ(saved->StartTurn, sample->StartTurn);
  EXPECT_EQ(saved->VictoryPointTarget, 33);
  EXPECT_EQ(saved->SideName0.View(), SJ("東軍"));
}

TEST_F(EditorFilesTest, ASaveAddsTheExtensionAndAFailedOneSaysWhy) {
  Save(dir_ / "plain");
  EXPECT_EQ(fs::file_size(dir_ / "plain.dat"), sizeof(TScenarioRecord));
  EXPECT_FALSE(fs::exists(dir_ / "plain"));
  // A name that already has an extension keeps it; ".dat" is added only where there is none.
  Save(dir_ / "named.scn");
  EXPECT_TRUE(fs::exists(dir_ / "named.scn"));
  EXPECT_TRUE(Notices().empty());
  Save(dir_ / "nofolder" / "a.dat");
  fs::create_directory(dir_ / "taken.dat");
  Save(dir_ / "taken.dat");
  temp_.Write("kept.dat", "old");
  // Takes away the right to write for everyone, so the save has to be refused before the old
  // content is touched.
  fs::permissions(dir_ / "kept.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Save(dir_ / "kept.dat");
  // A folder's name is no file name to add ".dat" to.
  fs::create_directory(dir_ / "sub");
  // With the slash at the end the path has no file name of its own. The notice then shows the
  // folder's name, and for "." below just the dot.
  Save(dir_.string() + "/sub/");
  Save(dir_ / "sub" / ".");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"notice エラー|セーブできませんでした。\ra.dat：フォルダがありません",
                                                 "notice エラー|セーブできませんでした。\rtaken.dat：通常のファイルではありません（フォルダ）",
                                                 "notice エラー|セーブできませんでした。\rkept.dat：読み取り専用のファイルです",
                                                 "notice エラー|セーブできませんでした。\rsub：通常のファイルではありません（フォルダ）",
                                                 "notice エラー|セーブできませんでした。\r.：通常のファイルではありません（フォルダ）"}));
  EXPECT_EQ(FileBytes(dir_ / "kept.dat"), "old") << "a refused save leaves the file as it was";
  EXPECT_TRUE(fs::is_empty(dir_ / "sub"));
  // A cancelled dialog writes nothing.
  ui_.log.clear();
  // No path is queued any more, which the scripted window treats as a cancelled dialog.
  K5Click();
  EXPECT_EQ(ui_.log, (testsupport::TLog{"ask save"}));
}

TEST_F(EditorFilesTest, CancelledDialogsChangeNoData) {
  BaseDir = kSampleDir.string();
  ASSERT_TRUE(Load(kSample));
  const TEditorSnapshot before = TEditorSnapshot::Take();
  ui_.log.clear();
  // Nothing is queued, so all three dialogs are cancelled. The load and the import both ask with
  // "ask open", which is why that is counted twice.
  K6Click();
  Button2Click();
  K5Click();
  EXPECT_TRUE(TEditorSnapshot::Take() == before);
  EXPECT_EQ(ui_.Count("ask open"), 2);
  EXPECT_EQ(ui_.Count("ask save"), 1);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EditorFilesTest, ALoadRestoresTheToolAndItsWindow) {
  struct Case {
    std::int32_t phase;
    std::uint8_t mode;
    const char* window;  // shown by the load, or empty
  };
  // The mode is the low byte of the phase: 0x10C is 268, and its low byte 0x0C is 12, so it opens
  // the palette just as 12 does.
  for (const Case& c : {Case{12, 12, "palette"}, Case{16, 16, "river window"}, Case{0x10C, 12, "palette"},
                        Case{3, 3, ""}, Case{17, 17, ""}}) {
    SCOPED_TRACE(c.phase);
    auto r = PlainRecord();
    r->Phase = c.phase;
    r->Turn = 5;
    // A side left over from earlier work, which the river window must not show when a load opens
    // it.
    RiverSides[2] = 1;
    ui_.log.clear();
    ASSERT_TRUE(Load(Write("mode.dat", *r)));
    EXPECT_EQ(EditMode, c.mode);
    EXPECT_EQ(Turn, 5);
    EXPECT_EQ(ui_.Count("palette"), std::string(c.window) == "palette" ? 1 : 0);
    EXPECT_EQ(ui_.Count("river window"), std::string(c.window) == "river window" ? 1 : 0);
    if (c.mode == emRiver) {
      EXPECT_EQ(RiverSides[2], 0) << "the river window opens cleared";
    }
  }
}

TEST_F(EditorFilesTest, ALoadFillsTheFactionEditsAndTheMemoOfTheChosenEnding) {
  auto r = PlainRecord();
  r->SideName0.Assign(SJ("白鷺"));
  r->SideName1.Assign(SJ("赤鴉"));
  // Slot 1 stays empty between the two lines, and the memo is expected to close the gap. Side 0
  // gets a text of its own that must not appear while side 1 is chosen.
  r->EndingTexts1[0].Assign(SJ("一行目"));
  r->EndingTexts1[2].Assign(SJ("三行目"));
  r->EndingTexts0[0].Assign(SJ("防御側"));
  Controls.EndingChoice = 1;
  Controls.Memo = {"old"};
  ASSERT_TRUE(Load(Write("texts.dat", *r)));
  // The edits run against the side numbers: 13 shows side 1 and 14 shows side 0.
  EXPECT_EQ(Controls.Edit[13], SJ("赤鴉"));
  EXPECT_EQ(Controls.Edit[14], SJ("白鷺"));
  EXPECT_EQ(Controls.Memo, (std::vector<std::string>{SJ("一行目"), SJ("三行目")}));
}

TEST_F(EditorFilesTest, ASaveRightAfterStartUpHoldsTheDefaults) {
  testsupport::ResetEditorState();
  SetEditorUi(&ui_);
  {
    // Start-up runs in the temporary folder, which holds no scenario, so the saved values can only
    // be the editor's own defaults.
    const testsupport::TCurrentDir inTemp(dir_);
    FormCreate();
    FormShow();
  }
  Save(dir_ / "new.dat");
  const auto r = RecordOf(FileBytes(dir_ / "new.dat"));
  EXPECT_EQ(r->Turn, 1);
  EXPECT_EQ(r->Phase, 1);
  // 1 is the value for a scenario without cities; 0 would be refused when the file is loaded
  // again.
  EXPECT_EQ(r->NextCityIndex, 1);
  EXPECT_EQ(r->ActiveSide, 1);
  EXPECT_EQ(r->PlayerSide, 0);
  EXPECT_EQ(r->ComputerSide, 1);
  EXPECT_EQ(r->LastTurn, 10);
  EXPECT_EQ(r->VictoryPointTarget, 16);
  EXPECT_EQ(r->CounterOffensiveRatio, 2.0);
  EXPECT_EQ(r->SupplySource1.X, 19);
  EXPECT_EQ(r->SupplySource1.Y, 0);
  for (std::int32_t v : {r->ObjectiveHex.X, r->ObjectiveHex.Y, r->OutOfSupplyLoss, r->FrontLine, r->SupplyIgnoreTurns,
                         r->SupplySource0.X, r->SupplySource0.Y, r->StartUnitCount0, r->StartUnitCount1, r->StartTurn,
                         r->AirStatus, r->Reserved1, r->Reserved2, r->Reserved3, r->VictoryPoints,
                         r->ReplacementPoints[0], r->ReplacementPoints[1], r->ReplacementPoints[2]})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(r->AirSupportFactor, 0.0);
  for (const auto& column : r->HexMap)
    for (const auto& cell : column) ASSERT_EQ(cell.Terrain, 1);
  // Covers all slots of the record, slot 0 included. ASSERT stops at the first wrong unit instead
  // of reporting each one.
  for (const auto& u : r->Units) {
    ASSERT_EQ(u.ArrivalTurn, -1);
    ASSERT_EQ(u.Superior, -1);
    ASSERT_EQ(u.TargetX, -1);
    ASSERT_EQ(u.TargetY, -1);
    ASSERT_EQ(u.ObjectiveX, -1);
    ASSERT_EQ(u.ObjectiveY, -1);
  }
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
