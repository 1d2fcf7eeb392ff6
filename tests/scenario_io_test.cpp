// The scenario record: its layout, the game's pack and unpack, refused records and the sample
// scenario in data/.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/GameState.h"
#include "support/ScriptedUi.h"
#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "model/ScenarioRecord.h"
#include "game/rules/GameUi.h"
#include "game/rules/ScenarioIO.h"
#include "game/rules/Startup.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The colours of a.bmp. The key fills the corner pixel and must vanish when an icon is drawn; the
// ink fills the middle and must stay visible. The drawing tests compare against these two values.
constexpr plat::TColor kKey = plat::RGB(255, 0, 255);
constexpr plat::TColor kInk = plat::RGB(10, 20, 200);

// A picture whose top-left pixel is its key colour and whose centre is ink.
plat::TBitmap UnitPicture(plat::TColor key, plat::TColor ink) {
  // The ink covers pixels 20 to 39 both ways, so (30,30) shows ink while (0,0) and (5,50) show the
  // key colour. The pixel checks of the icon tests depend on these positions.
  plat::TBitmap b(60, 60, key);
  b.FillRect(plat::Rect(20, 20, 40, 40), ink);
  return b;
}

// Copies the raw memory of v, so it suits plain records and arrays alone. Arrays arrive by
// reference, which makes sizeof cover the whole array and not a pointer. Padding bytes are part of
// the result and so of each comparison made with it.
template <class T>
std::vector<unsigned char> Bytes(const T& v) {
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  return std::vector<unsigned char>(p, p + sizeof v);
}

// Everything an unpack may change, as bytes and pictures.
struct TLiveSnapshot {
  // ScenarioBuffer is held beside the live state because a refused unpack must leave the record it
  // was given unchanged as well.
  std::vector<unsigned char> units, cities, map, texts, buffer;
  std::vector<std::int64_t> scalars;
  std::string side0, side1;
  int icons;
  plat::TBitmap mask, ending, chips, strip, unitPicture;

  // Reads the globals as they are at the moment of the call. A check takes one snapshot after the
  // last deliberate change and another after the call under test, then compares the two.
  static TLiveSnapshot Take() {
    TLiveSnapshot s;
    s.units = Bytes(Units);
    s.cities = Bytes(Cities);
    s.map = Bytes(HexMap);
    s.texts = Bytes(EndingTexts);
    s.buffer = Bytes(ScenarioBuffer);
    s.scalars = {ActiveSide, PlayerSide, NextCityIndex, SupplyIgnoreTurns, SupplySource[0].X, SupplySource[0].Y,
                 SupplySource[1].X, SupplySource[1].Y, ComputerSide, Turn, Reserved1, Phase, AirStatus, Reserved2,
                 Reserved3, VictoryPoints, OutOfSupplyLoss, StartTurn, LastTurn, VictoryPointTarget, ObjectiveHex.X,
                 ObjectiveHex.Y, FrontLine, StartUnitCount[0], StartUnitCount[1], ReplacementPoints[0],
                 ReplacementPoints[1], ReplacementPoints[2]};
    // The two doubles are kept as their 64-bit patterns, so the comparison is exact: a NaN equals
    // itself, and 0.0 and -0.0 count as different.
    std::int64_t bits = 0;
    std::memcpy(&bits, &AirSupportFactor, 8);
    s.scalars.push_back(bits);
    std::memcpy(&bits, &CounterOffensiveRatio, 8);
    s.scalars.push_back(bits);
    s.side0 = SideNames[0];
    s.side1 = SideNames[1];
    // The icon list is represented by its length, which shows a list that was emptied or had icons
    // added.
    s.icons = ImageList1.Count();
    s.mask = MaskBitmap;
    s.ending = EndingBitmap;
    s.chips = ChipBitmap;
    s.strip = Image6;
    s.unitPicture = UnitPictureBitmap;
    return s;
  }
  // Compares each member that Take fills. A new member has to be added in both places, or a change
  // to it goes unnoticed.
  bool operator==(const TLiveSnapshot& o) const {
    return units == o.units && cities == o.cities && map == o.map && texts == o.texts && buffer == o.buffer &&
           scalars == o.scalars && side0 == o.side0 && side1 == o.side1 && icons == o.icons && mask == o.mask &&
           ending == o.ending && chips == o.chips && strip == o.strip && unitPicture == o.unitPicture;
  }
};

// A record of a recognisable byte pattern everywhere, with just the values that the checks look
// at set into their ranges; units 1..3 use pictures and form a small command.
std::unique_ptr<TScenarioRecord> PatternRecord() {
  // The pattern is written first and the checked fields are then overwritten; in the other order
  // the pattern would destroy them. Fields that are not set below, such as Phase, StartTurn and
  // the reserved numbers, keep their pattern bytes, which lets the pack test see whether they are
  // carried.
  auto r = std::make_unique<TScenarioRecord>();
  auto* bytes = reinterpret_cast<unsigned char*>(r.get());
  // The product alone repeats after 256 bytes; adding i >> 9 shifts the pattern by one in each
  // further block of 512. Byte 0 becomes 5A and byte 512 becomes 5B, so data copied from the wrong
  // block is likely to show.
  for (std::size_t i = 0; i < sizeof *r; ++i) bytes[i] = static_cast<unsigned char>((i * 37 + (i >> 9)) ^ 0x5A);
  // The index is one past the last city in use, so cities 1 to 3 are in use here and slots from 4
  // on are free.
  r->NextCityIndex = 4;
  r->ActiveSide = 1;
  r->PlayerSide = 1;
  r->ComputerSide = 0;
  r->AirStatus = 2;
  // Both sources lie on corners of the map, so the ends 0 and 29 of the coordinate range are used
  // in an accepted record.
  r->SupplySource0 = {0, 29};
  r->SupplySource1 = {29, 0};
  // The counted numbers within their ranges, every slot a different mix.
  r->Turn = 9;
  r->LastTurn = 40;
  r->VictoryPoints = -12;
  r->ReplacementPoints[0] = 45;
  r->ReplacementPoints[1] = 1234;
  r->OutOfSupplyLoss = 20;
  // Both factors lie inside the ranges the validity cases probe: 10.0 is still accepted for the
  // first, and 3.1 is already refused for the second. Both also differ from the values the pack
  // test sets later.
  r->AirSupportFactor = 2.25;
  r->CounterOffensiveRatio = 2.9;
  // Spreads the terrains 0 to 13 over the map. Hex (3,4) gets 3 + 8 = 11, which the pack test
  // later changes to 2.
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) r->HexMap[x][y].Terrain = (x + 2 * y) % 14;
  for (int i = 0; i < CityStoreSize; ++i) {
    // The length is checked in unused slots too, so each slot needs one from 0 to 20. Slot 0 gets
    // length 0 and thereby counts as unnamed, which exempts its numbers from the range checks.
    r->Cities[i].Name.Length = static_cast<std::uint8_t>(i % 21);
    TCityRecord& c = r->Cities[i];
    c.Durability = i % 21;
    c.MaxDurability = (i * 3) % 21;
    c.Strength = (i * 5) % 21;
    c.MaxStrength = (i * 7) % 21;
    c.Morale = i % 10;
    // Positions and sides are set for slots 0 to 3 alone. City 2, for example, lies at (2,27) and
    // belongs to side 0. The later slots keep pattern values, which a valid record may hold there.
    if (i < r->NextCityIndex) {
      r->Cities[i].X = i;
      r->Cities[i].Y = 29 - i;
      r->Cities[i].Side = i & 1;
    }
  }
  // Starts at slot 1: slot 0 keeps its raw pattern, since neither the check nor the unpack reads
  // it.
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    TUnitRecord& u = r->Units[n];
    u.OnMap = 0;
    u.ArrivalTurn = -1;  // an empty slot: its position is never used
    u.SubordinateCount = 0;
    // -1 stands for no superior; the accepted range runs from there to slot 140.
    u.Superior = -1;
    u.Rank = n % 3;
    u.Side = static_cast<std::uint8_t>(n & 1);
    u.UnitType = n % 10;
    u.CombatModifier = n % 6;
    u.ActionAllowance = n % 16;
    // The different multipliers keep neighbouring fields apart, so a swapped pair would be
    // noticed. Slot 5 gets allowance 5 and then the points 15, 9, 3, 7 and 1.
    u.ActionPoints = (n * 3) % 16;
    u.ActionPointsMax = (n * 5) % 16;
    u.TurnStartPoints = (n * 7) % 16;
    u.OwnPoints = (n * 11) % 16;
    u.ArrivalPoints = (n * 13) % 16;
    u.ReinforceRange = n % 4;
    u.Leadership = n % 11;
    u.Morale = (n * 3) % 11;
    u.MaxSteps = n % 21;
    // Each third slot gets a negative number, as a destroyed unit may have. The lowest is slot 138
    // with -(138 * 71) = -9798, still above the limit of -9999. The other slots stay between 0 and
    // 18.
    u.Steps = n % 3 == 0 ? -(n * 71) : (n * 3) % 21;
    u.MaxStrength = (n * 5) % 21;
    u.Strength = (n * 7) % 21;
    // The moduli are one more than the longest accepted lengths, 40 bytes for the names and 100
    // for the path, so the longest text occurs as well.
    u.ArmyName.Length = static_cast<std::uint8_t>(n % 41);
    u.CommanderName.Length = static_cast<std::uint8_t>((n * 7) % 41);
    u.Path.Length = static_cast<std::uint8_t>(n % 101);
    // Without this the pattern would give random lengths and names of files that do not exist, and
    // the record would be refused. The three units below get their names afterwards.
    u.ReadyPicture.Length = 0;
    u.MovedPicture.Length = 0;
  }
  // Unit 1 stands on the map under unit 3. The unpack adds icons in slot order, ready picture
  // before moved picture, so this unit's two pictures become icons 0 and 1.
  TUnitRecord& a = r->Units[1];
  a.OnMap = 1;
  a.X = 3;
  a.Y = 4;
  a.Superior = 3;
  a.ReadyPicture.Assign("\\image\\units\\a.bmp");
  a.MovedPicture.Assign("\\IMAGE\\units\\B.bmp");  // names match case-insensitively
  // Unit 2 is still to arrive: it is off the map with arrival turn 5, so its position is checked
  // although it is not yet in play.
  TUnitRecord& b = r->Units[2];
  b.ArrivalTurn = 5;
  b.X = 29;
  b.Y = 0;
  b.Superior = 3;
  b.ReadyPicture.Assign(SJ("\\image\\表.bmp"));  // 表 is 95 5C: its trail byte is no separator
  // There is no moved picture here, so this index must survive the load unchanged; no icon of that
  // number exists.
  b.MovedIcon = 4321;
  // Unit 3 commands units 1 and 2, and its list holds two entries. The rest of Subordinates keeps
  // pattern bytes, which is valid because entries past the count are not checked.
  TUnitRecord& c = r->Units[3];
  c.OnMap = 1;
  c.X = 3;
  c.Y = 4;
  c.SubordinateCount = 2;
  c.Subordinates[0] = 1;
  c.Subordinates[1] = 2;
  c.Rank = 2;
  // Names the same file as unit 1's moved picture, in other letter case. It still gets an icon of
  // its own, number 3.
  c.MovedPicture.Assign("\\image\\units\\b.bmp");
  r->SideName0.Assign(SJ("白鷺軍"));
  r->SideName1.Assign(SJ("赤鴉軍"));
  // The other ending lines keep pattern bytes, including an arbitrary length byte, so texts of
  // varied lengths and contents go through the load too.
  r->EndingTexts0[0].Assign(SJ("守り抜いた。"));
  r->EndingTexts1[20].Assign(SJ("攻め落とした。"));
  r->EndingPictureName.Assign("\\image\\ending.bmp");
  r->ChipPictureName.Assign("\\image\\chips.bmp");
  return r;
}

// What PackScenario writes: each field of the live state and the field of ScenarioBuffer that
// receives it.
struct TPackedField {
  const char* name;
  // Both pointers aim at globals and not at copies. One list can therefore be built before the
  // pack and used again after it to read the new values.
  const void* live;
  const void* packed;
  std::size_t size;
  // The distance from the start of ScenarioBuffer is also the field's offset in the file, so it
  // finds the same field in any other record of this type.
  std::size_t Offset() const {
    return static_cast<std::size_t>(static_cast<const char*>(packed) - reinterpret_cast<const char*>(&ScenarioBuffer));
  }
};

// This list is the test's statement of what the pack may write. Supply sources, supply-free turns,
// start counts, side names and ending texts are absent: the pack has to leave those as the file
// had them. A field added to the pack must be added here as well.
std::vector<TPackedField> PackedFields() {
  const TScenarioRecord& b = ScenarioBuffer;
  return {
      {"Units", Units, b.Units, sizeof b.Units},  // slots 0..140
      {"Cities", Cities, b.Cities, sizeof b.Cities},
      {"HexMap", HexMap, b.HexMap, sizeof b.HexMap},
      {"ActiveSide", &ActiveSide, &b.ActiveSide, 4},
      {"PlayerSide", &PlayerSide, &b.PlayerSide, 4},
      {"NextCityIndex", &NextCityIndex, &b.NextCityIndex, 4},
      {"ComputerSide", &ComputerSide, &b.ComputerSide, 4},
      {"ReplacementPoints", ReplacementPoints, b.ReplacementPoints, 12},
      {"AirSupportFactor", &AirSupportFactor, &b.AirSupportFactor, 8},
      {"Turn", &Turn, &b.Turn, 4},
      {"Reserved1", &Reserved1, &b.Reserved1, 4},
      {"Phase", &Phase, &b.Phase, 4},
      {"AirStatus", &AirStatus, &b.AirStatus, 4},
      {"Reserved2", &Reserved2, &b.Reserved2, 4},
      {"Reserved3", &Reserved3, &b.Reserved3, 4},
      {"VictoryPoints", &VictoryPoints, &b.VictoryPoints, 4},
      {"OutOfSupplyLoss", &OutOfSupplyLoss, &b.OutOfSupplyLoss, 4},
      {"CounterOffensiveRatio", &CounterOffensiveRatio, &b.CounterOffensiveRatio, 8},
      {"StartTurn", &StartTurn, &b.StartTurn, 4},
      {"LastTurn", &LastTurn, &b.LastTurn, 4},
      {"VictoryPointTarget", &VictoryPointTarget, &b.VictoryPointTarget, 4},
      {"ObjectiveHex", &ObjectiveHex, &b.ObjectiveHex, 8},
      {"FrontLine", &FrontLine, &b.FrontLine, 4},
  };
}

// Gives each test a folder of its own with small pictures, a reset game state and a scripted UI.
// The picture names in the records are resolved against that folder.
class ScenarioIOTest : public ::testing::Test {
protected:
  // Resets the game before the bitmaps are set to known sizes, so that a test can tell a picture
  // that was loaded from one that was left alone.
  void SetUp() override {
    fs::create_directories(dir_ / "image" / "units");
    testsupport::ResetGameState();
    InitialiseGameState();
    ImageList1.Clear();
    // Starts empty, so a width of 60 after the load proves that the mask was read.
    MaskBitmap = plat::TBitmap();
    EndingBitmap = plat::TBitmap(1580, 412);
    ChipBitmap = plat::TBitmap(840, 60);
    Image6 = plat::TBitmap(840, 60);
    UnitPictureBitmap = plat::TBitmap(60, 60);

    // Draws the mask with the same predicate the game's geometry offers: black where
    // IsHexMaskPixel holds, white elsewhere. The load needs this file even when the record names
    // no pictures.
    plat::TBitmap mask(60, 60, plat::clWhite);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x)
        if (IsHexMaskPixel(x, y)) mask.SetPixel(x, y, plat::clBlack);
    ASSERT_TRUE(mask.SaveToFile(dir_ / "image" / "mask.bmp"));
    ASSERT_TRUE(UnitPicture(kKey, kInk).SaveToFile(dir_ / "image" / "units" / "a.bmp"));
    // Uses another key and ink than a.bmp, so a mix-up of the two files or a fixed key colour
    // would show.
    ASSERT_TRUE(UnitPicture(plat::RGB(0, 255, 0), plat::RGB(200, 0, 0)).SaveToFile(dir_ / "image" / "units" / "b.bmp"));
    // The record holds this name in Shift_JIS, while the file is created from the source's own
    // text, so the load must convert the name to find it.
    ASSERT_TRUE(UnitPicture(plat::RGB(1, 2, 3), plat::RGB(4, 5, 6)).SaveToFile(dir_ / "image" / "表.bmp"));
    chips_ = plat::TBitmap(840, 60, plat::RGB(30, 140, 60));
    // The strip has room for 14 chips of 60 pixels. Giving the second one another colour keeps the
    // picture from being uniform, so a shifted copy would not compare equal.
    chips_.FillRect(plat::Rect(60, 0, 120, 60), plat::RGB(200, 180, 40));
    ASSERT_TRUE(chips_.SaveToFile(dir_ / "image" / "chips.bmp"));
    ending_ = plat::TBitmap(1580, 412, plat::RGB(90, 90, 160));
    ASSERT_TRUE(ending_.SaveToFile(dir_ / "image" / "ending.bmp"));
    SetGameUi(&ui_);
  }
  void TearDown() override {
    // The UI object is a member of this fixture and is destroyed soon after, so the global pointer
    // to it is cleared first.
    SetGameUi(nullptr);
    testsupport::ResetGameState();
    ImageList1.Clear();
  }

  // Must be declared before dir_, because members are initialised in the order of declaration and
  // dir_ asks temp_ for its path.
  testsupport::TempCurrentDir temp_;
  const fs::path dir_ = temp_.Path();
  plat::TBitmap chips_, ending_;
  testsupport::TScriptedUi ui_;
};

// The record is read and written as one block, so its memory layout is the file format. Moving a
// field or changing its size would make existing files unreadable.
TEST(ScenarioLayoutTest, CellsLieWhereTheFileHasThem) {
  const auto* base = reinterpret_cast<const char*>(&ScenarioBuffer);
  // With the next line this fixes the index order. The first index steps over 30 cells: HexMap
  // starts at 85936, a cell takes 52 bytes, and 85936 + 29 * 30 * 52 = 131176, while 85936 + 29 *
  // 52 = 87444.
  EXPECT_EQ(reinterpret_cast<const char*>(&ScenarioBuffer.HexMap[29][0]) - base, 131176);
  EXPECT_EQ(reinterpret_cast<const char*>(&ScenarioBuffer.HexMap[0][29]) - base, 87444);
  // The units start behind 8 bytes and take 580 bytes each, which puts slot 7 at 4068.
  EXPECT_EQ(reinterpret_cast<const char*>(&ScenarioBuffer.Units[7]) - base, 8 + 580 * 7);
  EXPECT_EQ(reinterpret_cast<const char*>(&ScenarioBuffer.Cities[3]) - base, 0x13FC0 + 80 * 3);
  // This offset is 134844, past the 132800 bytes that the previous version of the record needs, so
  // the ending texts belong to the current version alone.
  EXPECT_EQ(reinterpret_cast<const char*>(&ScenarioBuffer.EndingTexts0[5]) - base, 0x209BC + 256 * 5);
}

// Runs a load, a spell of play and a save on one record. The first half checks what the unpack
// replaces and leaves alone, the second that the pack writes the listed fields and no other byte.
TEST_F(ScenarioIOTest, UnpackThenPackWritesTheLiveValuesAndCarriesEverythingElse) {
  const auto file = PatternRecord();
  ScenarioBuffer = *file;
  // State the load must not touch, or must replace.
  Units[0].Morale = 1234;
  // Fills the text with a marker, so that bytes the load does not write can be recognised
  // afterwards.
  std::memset(&EndingTexts[0][0], 0xEE, sizeof EndingTexts[0][0]);
  ImageList1.Add(UnitPicture(kKey, kInk));  // an icon of an earlier load

  ASSERT_TRUE(UnpackScenario());
  EXPECT_EQ(ui_.Count("list"), 1);
  EXPECT_EQ(Units[0].Morale, 1234);
  // The two icon numbers are taken from the live unit because the load may assign them; the rest
  // of the unit must equal the file byte for byte. The icon numbers are checked one by one below.
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    TUnitRecord expected = file->Units[n];
    expected.ReadyIcon = Units[n].ReadyIcon;
    expected.MovedIcon = Units[n].MovedIcon;
    ASSERT_EQ(Bytes(Units[n]), Bytes(expected)) << "slot " << n;
  }
  EXPECT_EQ(Units[1].ReadyIcon, 0);
  EXPECT_EQ(Units[1].MovedIcon, 1);
  EXPECT_EQ(Units[2].ReadyIcon, 2);
  EXPECT_EQ(Units[2].MovedIcon, 4321);  // no moved picture: the stored index stays
  // Unit 3 names no ready picture, so the number stored in the file stays, whatever it is.
  EXPECT_EQ(Units[3].ReadyIcon, file->Units[3].ReadyIcon);
  EXPECT_EQ(Units[3].MovedIcon, 3);
  // Four names were given and one icon was there before. Five would mean that the old icon had
  // stayed, and the numbers above would be off by one.
  EXPECT_EQ(ImageList1.Count(), 4);  // emptied first
  EXPECT_EQ(Bytes(Cities), Bytes(file->Cities));
  EXPECT_EQ(Bytes(HexMap), Bytes(file->HexMap));
  EXPECT_EQ(SupplyIgnoreTurns, file->SupplyIgnoreTurns);
  EXPECT_EQ(SupplySource[0].X, file->SupplySource0.X);
  EXPECT_EQ(SupplySource[1].Y, file->SupplySource1.Y);
  EXPECT_EQ(StartUnitCount[0], file->StartUnitCount0);
  EXPECT_EQ(StartUnitCount[1], file->StartUnitCount1);
  EXPECT_EQ(SideNames[0], SJ("白鷺軍"));
  EXPECT_EQ(SideNames[1], SJ("赤鴉軍"));
  // Ending lines: the length byte and the text; the live string's tail keeps its old bytes.
  EXPECT_EQ(EndingTexts[0][0].Str(), SJ("守り抜いた。"));
  // The new text takes 12 bytes, so the last of the 255 characters lies far behind it and must
  // still hold the marker.
  EXPECT_EQ(static_cast<unsigned char>(EndingTexts[0][0].Chars[254]), 0xEE);
  EXPECT_EQ(EndingTexts[1][20].Str(), SJ("攻め落とした。"));
  EXPECT_EQ(EndingTexts[1][5].Str(), file->EndingTexts1[5].Str());
  EXPECT_EQ(ChipBitmap, chips_);
  // The one chip picture fills both the work bitmap and the strip.
  EXPECT_EQ(Image6, chips_);
  EXPECT_EQ(EndingBitmap, ending_);
  EXPECT_EQ(MaskBitmap.Width(), 60);
  EXPECT_EQ(ScenarioBuffer.Turn, file->Turn);

  // Play changes every value the pack writes, and values that it must not write.
  Units[0].Steps = 3;
  Units[1].Steps = 1;
  Units[140].OnMap = 1;
  Cities[2].Morale = 3;
  HexMap[3][4].Terrain = 2;
  ActiveSide = 0;
  PlayerSide = 0;
  NextCityIndex = 3;
  ComputerSide = 1;
  ReplacementPoints[0] = 41;
  ReplacementPoints[1] = 42;
  // The third number takes no part in the range checks but is saved with the other two.
  ReplacementPoints[2] = 50;
  AirSupportFactor = 1.5;
  Turn = 7;
  Reserved1 = 0x11111111;
  Phase = phMoveUnitSelect;
  AirStatus = 3;
  Reserved2 = 0x22222222;
  Reserved3 = 0x33333333;
  VictoryPoints = -2;
  OutOfSupplyLoss = 6;
  CounterOffensiveRatio = 0.7;
  StartTurn = 4;
  LastTurn = 30;
  VictoryPointTarget = 21;
  ObjectiveHex = {9, 8};
  FrontLine = 12;
  // From here on the changed values are ones the pack must not write. If it did, the byte
  // comparison at the end would find a difference from the file.
  SupplyIgnoreTurns = 77;
  SupplySource[1] = {1, 1};
  StartUnitCount[0] = 99;
  SideNames[0] = "x";
  EndingTexts[1][3].Assign("zz");

  // Guards the test itself: a field that already equalled the file would pass even if the pack
  // forgot it.
  const std::vector<TPackedField> fields = PackedFields();
  for (const TPackedField& f : fields)
    ASSERT_NE(std::memcmp(f.live, f.packed, f.size), 0) << f.name << " must differ from the file for the check";

  PackScenario();

  // Each field holds its live value; every other byte is still the file's.
  auto expected = std::make_unique<TScenarioRecord>(*file);
  for (const TPackedField& f : fields) {
    EXPECT_EQ(std::memcmp(f.packed, f.live, f.size), 0) << f.name;
    std::memcpy(reinterpret_cast<char*>(expected.get()) + f.Offset(), f.live, f.size);
  }
  const auto packed = Bytes(ScenarioBuffer);
  const auto wanted = Bytes(*expected);
  // Goes byte by byte and not by one comparison of the vectors, so a failure names the offset.
  // Offset 4068, for instance, would point to unit slot 7.
  for (std::size_t i = 0; i < packed.size(); ++i)
    ASSERT_EQ(packed[i], wanted[i]) << "first difference at offset " << i;
}

// Draws on white, a colour the picture does not contain. White in the result therefore means that
// a pixel was left out, and ink that it was drawn.
TEST_F(ScenarioIOTest, IconsUseTheTopLeftPixelAsTransparentColour) {
  ScenarioBuffer = *PatternRecord();
  ASSERT_TRUE(UnpackScenario());
  plat::TBitmap canvas(60, 60, plat::clWhite);
  ImageList1.Draw(canvas, 0, 0, Units[1].ReadyIcon);
  EXPECT_EQ(canvas.Pixel(0, 0), plat::clWhite);
  EXPECT_EQ(canvas.Pixel(5, 50), plat::clWhite);
  EXPECT_EQ(canvas.Pixel(30, 30), kInk);
}

// Clears the length bytes alone; the letters of the old names stay behind them, so the load must
// judge a name by its length. The record stays valid, as pictures are optional.
TEST_F(ScenarioIOTest, EmptyPictureNamesLoadNothing) {
  auto file = PatternRecord();
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    file->Units[n].ReadyPicture.Length = 0;
    file->Units[n].MovedPicture.Length = 0;
  }
  file->EndingPictureName.Length = 0;
  file->ChipPictureName.Length = 0;
  ScenarioBuffer = *file;
  // The list must be emptied even when no new icon is added.
  ImageList1.Add(UnitPicture(kKey, kInk));
  const plat::TBitmap ending = EndingBitmap, chips = ChipBitmap, strip = Image6;

  ASSERT_TRUE(UnpackScenario());
  EXPECT_EQ(ImageList1.Count(), 0);
  // With no name to load, the numbers from the file are kept even though the list is now empty.
  EXPECT_EQ(Units[1].ReadyIcon, file->Units[1].ReadyIcon);
  EXPECT_EQ(Units[1].MovedIcon, file->Units[1].MovedIcon);
  EXPECT_EQ(EndingBitmap, ending);
  EXPECT_EQ(ChipBitmap, chips);
  EXPECT_EQ(Image6, strip);
}

// Each case makes one change to a valid record and compares the refusal text word for word, so the
// field, the slot and the value shown to the player are all pinned. Accepted neighbours of refused
// values fix the limits from both sides.
TEST_F(ScenarioIOTest, ValidityRulesAndTheirReasons) {
  struct Case {
    const char* what;
    // The change is applied to a fresh record on each pass, so no case sees the effect of another.
    std::function<void(TScenarioRecord&)> change;
    const char* reason;  // empty: valid
  };
  const std::vector<Case> cases = {
      {"NextCityIndex 0", [](auto& r) { r.NextCityIndex = 0; }, "次の都市番号(NextCityIndex)が範囲外です（0）"},
      {"NextCityIndex 52", [](auto& r) { r.NextCityIndex = 52; }, "次の都市番号(NextCityIndex)が範囲外です（52）"},
      {"NextCityIndex 1", [](auto& r) { r.NextCityIndex = 1; }, ""},
      {"NextCityIndex 51", [](auto& r) {
         // The highest accepted index puts slots 1 to 50 in use. Their positions and sides would
         // still be pattern bytes, so they are set to 0 first. That several cities then share one
         // hex is no ground for refusal.
         r.NextCityIndex = 51;
         for (auto& c : r.Cities) c.X = c.Y = c.Side = 0;
       }, ""},
      {"terrain 14", [](auto& r) { r.HexMap[29][28].Terrain = 14; }, "ヘクス(29,28)の地形(Terrain)が範囲外です（14）"},
      {"terrain -1", [](auto& r) { r.HexMap[0][0].Terrain = -1; }, "ヘクス(0,0)の地形(Terrain)が範囲外です（-1）"},
      {"city at column 30", [](auto& r) { r.Cities[3].X = 30; }, "都市3の位置(X)が範囲外です（30）"},
      {"city at row -1", [](auto& r) { r.Cities[1].Y = -1; }, "都市1の位置(Y)が範囲外です（-1）"},
      {"city of side 2", [](auto& r) { r.Cities[2].Side = 2; }, "都市2の勢力(Side)が範囲外です（2）"},
      {"unused city off the map", [](auto& r) { r.Cities[4].X = 500; r.Cities[4].Side = 9; }, ""},
      {"city slot 0 off the map", [](auto& r) { r.Cities[0].X = -7; r.Cities[0].Side = 5; }, ""},
      {"unit on the map at column 30", [](auto& r) { r.Units[1].X = 30; }, "ユニット1の位置(X)が範囲外です（30）"},
      {"arriving unit at row 30", [](auto& r) { r.Units[2].Y = 30; }, "ユニット2の位置(Y)が範囲外です（30）"},
      {"empty slot anywhere", [](auto& r) { r.Units[50].X = 255; r.Units[50].Y = 200; }, ""},
      {"22 subordinates", [](auto& r) { r.Units[3].SubordinateCount = 22; },
       "ユニット3の配下の数(SubordinateCount)が範囲外です（22）"},
      {"-1 subordinates", [](auto& r) { r.Units[9].SubordinateCount = -1; },
       "ユニット9の配下の数(SubordinateCount)が範囲外です（-1）"},
      {"21 subordinates", [](auto& r) {
         // The full list of 21 is filled with slots 140 down to 120, because raising the count
         // brings entries into use that held pattern bytes. Those slots are empty and name no
         // superior, which this check accepts.
         r.Units[3].SubordinateCount = 21;
         for (int k = 0; k < 21; ++k) r.Units[3].Subordinates[k] = 140 - k;
       }, ""},
      {"subordinate slot 0", [](auto& r) { r.Units[3].Subordinates[1] = 0; },
       "ユニット3の配下(Subordinates[1])が範囲外です（0）"},
      {"subordinate slot 141", [](auto& r) { r.Units[3].Subordinates[0] = 141; },
       "ユニット3の配下(Subordinates[0])が範囲外です（141）"},
      {"unused subordinate entry", [](auto& r) { r.Units[3].Subordinates[2] = 9999; }, ""},
      {"superior -2", [](auto& r) { r.Units[4].Superior = -2; }, "ユニット4の所属(Superior)が範囲外です（-2）"},
      {"superior 141", [](auto& r) { r.Units[12].Superior = 141; }, "ユニット12の所属(Superior)が範囲外です（141）"},
      {"superior 140", [](auto& r) { r.Units[4].Superior = 140; }, ""},
      {"rank 3", [](auto& r) { r.Units[5].Rank = 3; }, "ユニット5の階級(Rank)が範囲外です（3）"},
      {"rank -1", [](auto& r) { r.Units[5].Rank = -1; }, "ユニット5の階級(Rank)が範囲外です（-1）"},
      {"unit of side 2", [](auto& r) { r.Units[6].Side = 2; }, "ユニット6の勢力(Side)が範囲外です（2）"},
      {"unit type 10", [](auto& r) { r.Units[7].UnitType = 10; }, "ユニット7の兵種(UnitType)が範囲外です（10）"},
      {"unit type -1", [](auto& r) { r.Units[140].UnitType = -1; }, "ユニット140の兵種(UnitType)が範囲外です（-1）"},
      {"unit type 9 in an empty slot", [](auto& r) { r.Units[60].UnitType = 9; }, ""},
      {"ActiveSide 2", [](auto& r) { r.ActiveSide = 2; }, "ターンプレイヤー(ActiveSide)が範囲外です（2）"},
      {"PlayerSide -1", [](auto& r) { r.PlayerSide = -1; }, "自軍(PlayerSide)が範囲外です（-1）"},
      {"ComputerSide 2", [](auto& r) { r.ComputerSide = 2; }, "敵軍(ComputerSide)が範囲外です（2）"},
      {"AirStatus 4", [](auto& r) { r.AirStatus = 4; }, "航空状況(AirStatus)が範囲外です（4）"},
      {"AirStatus -1", [](auto& r) { r.AirStatus = -1; }, "航空状況(AirStatus)が範囲外です（-1）"},
      {"AirStatus 3", [](auto& r) { r.AirStatus = 3; }, ""},
      {"side 0's supply source at column 30", [](auto& r) { r.SupplySource0.X = 30; },
       "補給源(SupplySource[0])のXが範囲外です（30）"},
      {"side 1's supply source at row -1", [](auto& r) { r.SupplySource1.Y = -1; },
       "補給源(SupplySource[1])のYが範囲外です（-1）"},
      {"objective off the map", [](auto& r) { r.ObjectiveHex = {-1, 99}; }, ""},  // never reached, never wins
      {"army name of 41 bytes", [](auto& r) { r.Units[7].ArmyName.Length = 41; },
       "ユニット7の部隊名(ArmyName)の長さが範囲外です（41）"},
      {"commander name of 41 bytes", [](auto& r) { r.Units[8].CommanderName.Length = 41; },
       "ユニット8の指揮官名(CommanderName)の長さが範囲外です（41）"},
      {"path of 101 bytes", [](auto& r) { r.Units[9].Path.Length = 101; }, "ユニット9の経路(Path)の長さが範囲外です（101）"},
      {"moved picture of 51 bytes", [](auto& r) { r.Units[10].MovedPicture.Length = 51; },
       "ユニット10の移動後の画像名(MovedPicture)の長さが範囲外です（51）"},
      {"ready picture of 51 bytes", [](auto& r) { r.Units[11].ReadyPicture.Length = 51; },
       "ユニット11の画像名(ReadyPicture)の長さが範囲外です（51）"},
      {"city name of 21 bytes", [](auto& r) { r.Cities[40].Name.Length = 21; }, "都市40の名前(Name)の長さが範囲外です（21）"},
      // The numbers the rules count with: one refused value per range, and its ends accepted.
      {"CombatModifier 6", [](auto& r) { r.Units[13].CombatModifier = 6; },
       "ユニット13の攻撃指揮(CombatModifier)が範囲外です（6）"},
      {"ActionAllowance 16", [](auto& r) { r.Units[14].ActionAllowance = 16; },
       "ユニット14の行動力(ActionAllowance)が範囲外です（16）"},
      {"ActionAllowance 40 in an empty slot", [](auto& r) { r.Units[70].ActionAllowance = 40; },
       "ユニット70の行動力(ActionAllowance)が範囲外です（40）"},
      {"ActionPoints -1", [](auto& r) { r.Units[15].ActionPoints = -1; },
       "ユニット15の行動ポイント(ActionPoints)が範囲外です（-1）"},
      {"ActionPointsMax 16", [](auto& r) { r.Units[15].ActionPointsMax = 16; },
       "ユニット15の行動ポイントの基準(ActionPointsMax)が範囲外です（16）"},
      {"TurnStartPoints 2^31 - 1", [](auto& r) { r.Units[16].TurnStartPoints = 2147483647; },
       "ユニット16のターン開始時の行動ポイント(TurnStartPoints)が範囲外です（2147483647）"},
      {"OwnPoints -2^31", [](auto& r) { r.Units[17].OwnPoints = -2147483647 - 1; },
       "ユニット17の自身の行動ポイント(OwnPoints)が範囲外です（-2147483648）"},
      {"ArrivalPoints 16", [](auto& r) { r.Units[18].ArrivalPoints = 16; },
       "ユニット18の到着時の行動ポイント(ArrivalPoints)が範囲外です（16）"},
      {"ReinforceRange 4", [](auto& r) { r.Units[19].ReinforceRange = 4; },
       "ユニット19の援軍待機の範囲(ReinforceRange)が範囲外です（4）"},
      {"Leadership 11", [](auto& r) { r.Units[20].Leadership = 11; }, "ユニット20の編成値(Leadership)が範囲外です（11）"},
      {"Morale -1", [](auto& r) { r.Units[21].Morale = -1; }, "ユニット21の士気(Morale)が範囲外です（-1）"},
      {"MaxSteps 21", [](auto& r) { r.Units[22].MaxSteps = 21; }, "ユニット22の最大ステップ(MaxSteps)が範囲外です（21）"},
      {"Steps 21", [](auto& r) { r.Units[23].Steps = 21; }, "ユニット23のステップ(Steps)が範囲外です（21）"},
      {"Steps -10000", [](auto& r) { r.Units[23].Steps = -10000; }, "ユニット23のステップ(Steps)が範囲外です（-10000）"},
      {"MaxStrength 1000000", [](auto& r) { r.Units[24].MaxStrength = 1000000; },
       "ユニット24の最大戦闘力(MaxStrength)が範囲外です（1000000）"},
      {"Strength -1", [](auto& r) { r.Units[25].Strength = -1; }, "ユニット25の戦闘力(Strength)が範囲外です（-1）"},
      {"every unit number at its ends", [](auto& r) {
         // Two slots carry the two ends of the ranges: unit 26 the upper ones, apart from Steps
         // with its lowest value, and unit 27 the zeros.
         TUnitRecord& u = r.Units[26];
         u.CombatModifier = 5;
         u.ActionAllowance = 15;
         u.ActionPoints = u.ActionPointsMax = u.TurnStartPoints = u.OwnPoints = u.ArrivalPoints = 15;
         u.ReinforceRange = 3;
         u.Leadership = u.Morale = 10;
         u.MaxSteps = u.MaxStrength = u.Strength = 20;
         u.Steps = -9999;  // destroyed by the largest loss of the table
         TUnitRecord& v = r.Units[27];
         v.CombatModifier = v.ActionAllowance = v.ActionPoints = v.ReinforceRange = v.Leadership = v.Morale = 0;
         v.MaxSteps = v.Steps = v.MaxStrength = v.Strength = 0;
       }, ""},
      {"city Durability 21", [](auto& r) { r.Cities[1].Durability = 21; }, "都市1の耐久力(Durability)が範囲外です（21）"},
      {"city MaxDurability -1", [](auto& r) { r.Cities[2].MaxDurability = -1; },
       "都市2の最大耐久力(MaxDurability)が範囲外です（-1）"},
      {"city Strength 21", [](auto& r) { r.Cities[3].Strength = 21; }, "都市3の強さ(Strength)が範囲外です（21）"},
      {"city MaxStrength 2^31 - 1", [](auto& r) { r.Cities[3].MaxStrength = 2147483647; },
       "都市3の最大の強さ(MaxStrength)が範囲外です（2147483647）"},
      {"siege counter 10", [](auto& r) { r.Cities[2].Morale = 10; }, "都市2の包囲の進み(Morale)が範囲外です（10）"},
      {"siege counter of a named slot 0", [](auto& r) { r.Cities[0].Name.Length = 3; r.Cities[0].Morale = -1; },
       "都市0の包囲の進み(Morale)が範囲外です（-1）"},
      {"unnamed slot 0 and unused cities", [](auto& r) {
         // Slot 0 escapes the checks by being unnamed, slots 10 and 50 by lying beyond the next
         // city index of 4.
         r.Cities[0].Name.Length = 0;
         r.Cities[0].Morale = r.Cities[10].Durability = r.Cities[50].Strength = -2147483647 - 1;
       }, ""},
      {"Turn 256", [](auto& r) { r.Turn = 256; }, "ターン(Turn)が範囲外です（256）"},
      {"LastTurn 51", [](auto& r) { r.LastTurn = 51; }, "終了ターン(LastTurn)が範囲外です（51）"},
      {"VictoryPoints 2^31 - 1", [](auto& r) { r.VictoryPoints = 2147483647; },
       "勝利得点(VictoryPoints)が範囲外です（2147483647）"},
      {"VictoryPoints -1001", [](auto& r) { r.VictoryPoints = -1001; }, "勝利得点(VictoryPoints)が範囲外です（-1001）"},
      {"ReplacementPoints -1", [](auto& r) { r.ReplacementPoints[1] = -1; },
       "補充ポイント(ReplacementPoints[1])が範囲外です（-1）"},
      {"ReplacementPoints 100000", [](auto& r) { r.ReplacementPoints[0] = 100000; },
       "補充ポイント(ReplacementPoints[0])が範囲外です（100000）"},
      {"unused ReplacementPoints", [](auto& r) { r.ReplacementPoints[2] = -2147483647 - 1; }, ""},
      {"OutOfSupplyLoss 21", [](auto& r) { r.OutOfSupplyLoss = 21; }, "補給切れ時消耗(OutOfSupplyLoss)が範囲外です（21）"},
      {"AirSupportFactor NaN", [](auto& r) { r.AirSupportFactor = std::nan(""); },
       "航空支援係数(AirSupportFactor)が範囲外です（nan）"},
      {"AirSupportFactor -0.5", [](auto& r) { r.AirSupportFactor = -0.5; },
       "航空支援係数(AirSupportFactor)が範囲外です（-0.5）"},
      {"CounterOffensiveRatio infinity", [](auto& r) { r.CounterOffensiveRatio = HUGE_VAL; },
       "防御側反転攻勢値(CounterOffensiveRatio)が範囲外です（inf）"},
      {"CounterOffensiveRatio 3.1", [](auto& r) { r.CounterOffensiveRatio = 3.1; },
       "防御側反転攻勢値(CounterOffensiveRatio)が範囲外です（3.1）"},
      {"every global number at its ends", [](auto& r) {
         // Each number is judged by its own range: turn 255 is accepted together with last turn
         // 50.
         r.Turn = 255;
         r.LastTurn = 50;
         r.VictoryPoints = -1000;
         r.ReplacementPoints[0] = 99999;
         r.ReplacementPoints[1] = 0;
         r.OutOfSupplyLoss = 0;
         r.AirSupportFactor = 10.0;
         r.CounterOffensiveRatio = 0.0;
       }, ""},
      {"slot 0 is not read", [](auto& r) { r.Units[0].Rank = 99; r.Units[0].OnMap = 1; r.Units[0].X = 99; }, ""},
      {"the first fault is named", [](auto& r) { r.Units[20].Rank = 7; r.Units[10].Side = 3; },
       "ユニット10の勢力(Side)が範囲外です（3）"},
  };
  // The reason is compared after decoding from CP932, since the expected texts here are in the
  // encoding of the source. ValidateScenario must agree with it: valid exactly when the reason is
  // empty.
  for (const Case& c : cases) {
    auto r = PatternRecord();
    c.change(*r);
    EXPECT_EQ(plat::DecodeCP932(CheckScenario(*r).Reason), c.reason) << c.what;
    EXPECT_EQ(ValidateScenario(*r), *c.reason == 0) << c.what;
    // The previous version has the same rules for the fields it has.
    TPrevScenarioRecord older;
    // The previous version is the leading part of the current record, so copying its size gives an
    // equivalent old record. The same change must then lead to the same reason.
    std::memcpy(&older, r.get(), sizeof older);
    EXPECT_EQ(plat::DecodeCP932(CheckScenario(older).Reason), c.reason) << c.what;
  }
}

// A run-length picture file of 60 bytes declaring 8192 x 8192 pixels.
std::string PictureBomb() {
  // Only the header claims to be large. The file passes any limit on file size, so the refusal has
  // to come from the declared size, before memory for 67108864 pixels is asked for.
  std::string b(60, '\0');
  // Stores a number with its low byte first, as the BMP format requires: 8192 is written as 00 20
  // 00 00.
  auto put32 = [&](std::size_t o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[o + i] = static_cast<char>((v >> (8 * i)) & 255);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 60);
  // The two headers take 14 + 40 bytes and one palette entry 4, which gives 58. The two bytes
  // behind them are the whole picture data and end the file at 60.
  put32(10, 58);  // the pixels behind the header and one palette entry
  put32(14, 40);
  put32(18, 8192);
  put32(22, 8192);
  b[26] = 1;
  b[28] = 8;
  put32(30, 1);  // RLE8
  put32(46, 1);
  b[59] = 1;  // 00 01: the end of the picture
  return b;
}

// Covers refusals from the range check and from reading pictures. In both, the unpack must find
// the fault before it alters the game, since a half-loaded scenario could not be undone.
TEST_F(ScenarioIOTest, ARefusedRecordChangesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(TScenarioRecord&)> change;
    const char* reason;
  };
  // Several bad names sit in late slots or in the pictures read besides the units, so good unit
  // pictures have been named before them. An unpack that stored results as it went along would
  // leave traces in the snapshot.
  const std::vector<Case> cases = {
      {"invalid index", [](auto& r) { r.Units[1].Superior = 200; }, "ユニット1の所属(Superior)が範囲外です（200）"},
      {"invalid terrain", [](auto& r) { r.HexMap[4][4].Terrain = 99; }, "ヘクス(4,4)の地形(Terrain)が範囲外です（99）"},
      {"missing unit picture", [](auto& r) { r.Units[140].MovedPicture.Assign("\\image\\units\\none.bmp"); },
       "画像「\\image\\units\\none.bmp」を読み込めません（ファイルがありません）"},
      {"unit picture that is no bitmap", [](auto& r) { r.Units[100].ReadyPicture.Assign("\\image\\units\\bad.bmp"); },
       "画像「\\image\\units\\bad.bmp」を読み込めません（BMP画像ではありません）"},
      {"name leaving the folder", [](auto& r) { r.Units[100].ReadyPicture.Assign("\\..\\image\\units\\a.bmp"); },
       "画像「\\..\\image\\units\\a.bmp」を読み込めません（カレントフォルダの外を指す名前です）"},
      {"name of a folder", [](auto& r) { r.Units[100].ReadyPicture.Assign("\\image"); },
       "画像「\\image」を読み込めません（通常のファイルではありません（フォルダ））"},
      {"name of a FIFO", [](auto& r) { r.Units[100].ReadyPicture.Assign("\\image\\fifo.bmp"); },
       "画像「\\image\\fifo.bmp」を読み込めません（通常のファイルではありません（FIFO））"},
      {"picture of 2 GB", [](auto& r) { r.EndingPictureName.Assign("\\image\\huge.bmp"); },
       "画像「\\image\\huge.bmp」を読み込めません（ファイルが大きすぎます（2147483648バイト、上限は8454144バイト））"},
      {"picture declaring 64 megapixels", [](auto& r) { r.Units[50].ReadyPicture.Assign("\\image\\bomb.bmp"); },
       "画像「\\image\\bomb.bmp」を読み込めません（画像が大きすぎます（8192×8192ピクセル、上限は一辺4096・全体2097152ピクセル））"},
      {"missing ending picture", [](auto& r) { r.EndingPictureName.Assign("\\image\\gone.bmp"); },
       "画像「\\image\\gone.bmp」を読み込めません（ファイルがありません）"},
      {"missing chip picture", [](auto& r) { r.ChipPictureName.Assign("\\image\\gone.bmp"); },
       "画像「\\image\\gone.bmp」を読み込めません（ファイルがありません）"},
  };
  std::ofstream(dir_ / "image" / "units" / "bad.bmp") << "not a bitmap";
  testsupport::MakeFifo(dir_ / "image" / "fifo.bmp");
  // The file reports 2147483648 bytes but takes up almost no disk space. It begins like a bitmap,
  // so its size has to be the reason. The count is 64 bits wide because the shift would overflow
  // an int.
  testsupport::MakeSparseFile(dir_ / "image" / "huge.bmp", std::uint64_t(2) << 30, "BM");
  temp_.Write("image/bomb.bmp", PictureBomb());
  const testsupport::TDeadline deadline(60);  // a picture read that waits on the FIFO fails the test
  for (const Case& c : cases) {
    // A first load gives the live state something to lose.
    ScenarioBuffer = *PatternRecord();
    ASSERT_TRUE(UnpackScenario());
    // Differs from turn 9 of the first load and from turn 11 of the refused record, so taking over
    // either would be seen.
    Turn = 3;
    auto bad = PatternRecord();
    bad->Turn = 11;
    bad->HexMap[0][0].Terrain = 5;
    c.change(*bad);
    ScenarioBuffer = *bad;
    // Taken after the buffer is filled, because the buffer is part of the comparison and must
    // still hold the refused record afterwards.
    const TLiveSnapshot before = TLiveSnapshot::Take();
    // The count runs on over the cases, as each first load fills the list once. It is therefore
    // compared with its value before the refused load and not with a fixed number.
    const int fills = ui_.Count("list");
    TRefusal why;
    EXPECT_FALSE(UnpackScenario(&why)) << c.what;
    EXPECT_EQ(plat::DecodeCP932(why.Reason), c.reason) << c.what;
    EXPECT_TRUE(TLiveSnapshot::Take() == before) << c.what;
    EXPECT_EQ(ui_.Count("list"), fills) << c.what;
  }
}

// The record itself is valid and does not name the mask; the load asks for that file under a fixed
// name. Its absence must stop the load as a missing named picture does.
TEST_F(ScenarioIOTest, AMissingMaskRefusesTheRecord) {
  ScenarioBuffer = *PatternRecord();
  fs::remove(dir_ / "image" / "mask.bmp");
  const TLiveSnapshot before = TLiveSnapshot::Take();
  TRefusal why;
  EXPECT_FALSE(UnpackScenario(&why));
  EXPECT_EQ(plat::DecodeCP932(why.Reason), "画像「\\image\\mask.bmp」を読み込めません（ファイルがありません）");
  EXPECT_TRUE(TLiveSnapshot::Take() == before);
}

// Counts the times a file is opened while it is watched. Its closes are watched too: the system
// merges an event into an unread one just like it, so only alternating events count each open.
class TOpenCounter {
public:
  // Events are queued from here on, so the counter must be made after the fixture has written the
  // file and before the load. Reads do not block, which lets Opens stop when the queue is empty.
  explicit TOpenCounter(const fs::path& file)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        watch_(inotify_add_watch(fd_, file.c_str(), IN_OPEN | IN_CLOSE_NOWRITE)) {}
  // Closing the descriptor also ends the watch that belongs to it.
  ~TOpenCounter() { close(fd_); }
  // Has to be checked before the count is used: with a failed watch no events arrive, and Opens
  // would return 0.
  bool Watching() const { return fd_ >= 0 && watch_ >= 0; }
  // Empties the queue while counting, so each call reports the opens since the previous one.
  int Opens() {
    int n = 0;
    // The events are read in place through a cast pointer, so the buffer needs their alignment.
    // One read may deliver several events, each followed by a name of len bytes that the inner
    // loop steps over.
    alignas(inotify_event) char buf[4096];
    for (ssize_t got; (got = read(fd_, buf, sizeof buf)) > 0;)
      for (char* p = buf; p < buf + got; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
        n += (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) != 0;
    return n;
  }

private:
  // The order matters: fd_ must be initialised first because adding the watch uses it.
  int fd_, watch_;
};

// Names one file 280 times. Decoding it for each name would multiply the loading time, so the load
// must reuse the first result and still give each name its own icon.
TEST_F(ScenarioIOTest, APictureNamedByEverySlotIsDecodedOnce) {
  auto r = PatternRecord();
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    r->Units[n].ReadyPicture.Assign("\\image\\units\\a.bmp");
    r->Units[n].MovedPicture.Assign("\\image\\units\\a.bmp");
  }
  ScenarioBuffer = *r;
  TOpenCounter counter(dir_ / "image" / "units" / "a.bmp");
  ASSERT_TRUE(counter.Watching());
  ASSERT_TRUE(UnpackScenario());
  EXPECT_EQ(counter.Opens(), 1);
  // Each slot still gets an icon of its own, in slot order, all the same picture.
  ASSERT_EQ(ImageList1.Count(), 2 * MaxUnitSlot);
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    // Two icons per slot in order: slot 1 gets 0 and 1, slot 140 gets 278 and 279.
    EXPECT_EQ(Units[n].ReadyIcon, 2 * (n - 1));
    EXPECT_EQ(Units[n].MovedIcon, 2 * (n - 1) + 1);
  }
  EXPECT_EQ(*ImageList1.Image(279), *ImageList1.Image(0));
  plat::TBitmap canvas(60, 60, plat::clWhite);
  // The last icon was made from the reused picture, and it must be as transparent as one made from
  // a fresh read.
  ImageList1.Draw(canvas, 0, 0, 279);
  EXPECT_EQ(canvas.Pixel(0, 0), plat::clWhite) << "the key colour of the picture";
  EXPECT_EQ(canvas.Pixel(30, 30), kInk);
  EXPECT_EQ(UnitPictureBitmap, UnitPicture(kKey, kInk));
}

// The names come in the order a.bmp, b.bmp, 表.bmp, a.bmp. The work picture must end as the last
// one named, a.bmp, and not as the last one decoded, 表.bmp.
TEST_F(ScenarioIOTest, TheLastUnitPictureNamedStaysInTheWorkPicture) {
  auto r = PatternRecord();
  r->Units[3].MovedPicture.Assign("\\image\\units\\a.bmp");  // decoded for unit 1 already
  ScenarioBuffer = *r;
  TOpenCounter counter(dir_ / "image" / "units" / "a.bmp");
  ASSERT_TRUE(counter.Watching());
  ASSERT_TRUE(UnpackScenario());
  EXPECT_EQ(UnitPictureBitmap, UnitPicture(kKey, kInk));
  EXPECT_EQ(counter.Opens(), 1) << "named again after another picture, still read once";
}

// Both readers take the leading part they need and ignore what follows, so a longer file is
// accepted. Shorter files, folders, FIFOs and missing files are refused with a reason.
TEST_F(ScenarioIOTest, RecordFilesReadTheirFirstBytesFromRegularFilesOnly) {
  const auto record = PatternRecord();
  const std::string bytes(reinterpret_cast<const char*>(record.get()), sizeof *record);
  // One byte less than the previous version needs, so it is too short for both readers, each
  // naming its own size.
  temp_.Write("short.dat", bytes.substr(0, 132799));
  // Starts with a real record and goes on to 2 GB. Unlike for a picture, this size is no reason to
  // refuse, and reading must stop after the record.
  testsupport::MakeSparseFile(dir_ / "huge.dat", std::uint64_t(2) << 30, bytes);
  testsupport::MakeFifo(dir_ / "fifo.dat");
  struct Case {
    const char* file;
    const char* reason;  // of the current and of the previous version; empty: read
    const char* prevReason;
  };
  const Case cases[] = {
      {"huge.dat", "", ""},
      {"short.dat", "ファイルが短すぎます（132799バイト、必要なのは144576バイト）",
       "ファイルが短すぎます（132799バイト、必要なのは132800バイト）"},
      {"fifo.dat", "通常のファイルではありません（FIFO）", "通常のファイルではありません（FIFO）"},
      {"image", "通常のファイルではありません（フォルダ）", "通常のファイルではありません（フォルダ）"},
      {"missing.dat", "ファイルがありません", "ファイルがありません"},
  };
  // Opening a FIFO that nobody writes to can wait for ever; the deadline turns that into a
  // failure.
  const testsupport::TDeadline deadline(30);
  for (const Case& c : cases) {
    auto current = std::make_unique<TScenarioRecord>();
    TPrevScenarioRecord older{};
    EXPECT_EQ(plat::DecodeCP932(ReadScenarioFile(dir_ / c.file, *current).Reason), c.reason) << c.file;
    EXPECT_EQ(plat::DecodeCP932(ReadPrevScenarioFile(dir_ / c.file, older).Reason), c.prevReason) << c.file;
    // The contents matter for the accepted file alone. The older record must match the leading
    // part of the same bytes.
    if (*c.reason == 0) {
      EXPECT_EQ(std::memcmp(current.get(), record.get(), sizeof *current), 0);
      EXPECT_EQ(std::memcmp(&older, record.get(), sizeof older), 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The sample scenario.

class SampleScenarioTest : public ::testing::Test {
protected:
  // The old folder is remembered first, so that TearDown can return to it even if a later step
  // here fails. The change of folder comes before the read because the scenario and its pictures
  // are found by relative names.
  void SetUp() override {
    old_ = fs::current_path();
    fs::current_path(fs::path(CORVANE_SOURCE_DIR) / "data");
    testsupport::ResetGameState();
    InitialiseGameState();
    file_ = std::make_unique<TScenarioRecord>();
    ASSERT_TRUE(plat::ReadBlock("shirasagi.dat", file_.get(), sizeof *file_));
    // The block read asks for no more than a record, so surplus bytes at the end of the file would
    // go unnoticed without this check.
    ASSERT_EQ(fs::file_size("shirasagi.dat"), sizeof(TScenarioRecord));
  }
  void TearDown() override {
    fs::current_path(old_);
    testsupport::ResetGameState();
    ImageList1.Clear();
  }

  // The hexes joined to from by roads.
  static std::set<std::pair<int, int>> RoadNetwork(const TScenarioRecord& r, TPoint from) {
    std::set<std::pair<int, int>> seen{{from.X, from.Y}};
    std::deque<TPoint> todo{from};
    while (!todo.empty()) {
      // Copied and not referenced, since the front element is removed on the next line.
      const TPoint p = todo.front();
      todo.pop_front();
      for (int d = 1; d <= 6; ++d) {
        // Directions count from 1 to 6 and the array from 0, hence d - 1.
        if (r.HexMap[p.X][p.Y].Road[d - 1] != 1) continue;
        TPoint n{};
        HexNeighbour(p.X, p.Y, d, n.X, n.Y);
        // The map test comes first, as a road may point over the edge and such a hex must not be
        // looked up later. The insertion fails for a hex already seen, so each is queued once and
        // the search ends on circular roads.
        if (!OnMapHex(n.X, n.Y) || !seen.insert({n.X, n.Y}).second) continue;
        todo.push_back(n);
      }
    }
    return seen;
  }

  fs::path old_;
  std::unique_ptr<TScenarioRecord> file_;
};

// Without play in between, a load and a save must give back the file. The load assigns icon
// numbers and the pack saves them, so the file must already hold the numbers its names lead to.
// Unit slot 0 is not loaded but is saved, so it must match the state after initialisation.
TEST_F(SampleScenarioTest, LoadsAndSavesBackByteForByte) {
  ASSERT_TRUE(ValidateScenario(*file_));
  TPrevScenarioRecord older;
  std::memcpy(&older, file_.get(), sizeof older);
  EXPECT_TRUE(ValidateScenario(older));

  ScenarioBuffer = *file_;
  ASSERT_TRUE(UnpackScenario());
  int pictures = 0;
  // Each non-empty name adds one icon, repeated names included, so the names are counted and not
  // the different files.
  for (int n = 1; n <= MaxUnitSlot; ++n)
    pictures += !file_->Units[n].ReadyPicture.IsEmpty() + !file_->Units[n].MovedPicture.IsEmpty();
  EXPECT_EQ(ImageList1.Count(), pictures);
  EXPECT_EQ(ChipBitmap.Width(), 840);
  EXPECT_EQ(ChipBitmap.Height(), 60);
  EXPECT_EQ(EndingBitmap.Width(), 1580);
  EXPECT_EQ(EndingBitmap.Height(), 412);

  PackScenario();
  const auto packed = Bytes(ScenarioBuffer);
  const auto original = Bytes(*file_);
  for (std::size_t i = 0; i < packed.size(); ++i) ASSERT_EQ(packed[i], original[i]) << "offset " << i;
}

// Validity alone permits an empty or contradictory scenario. These checks ask for more: both sides
// present, connected roads, consistent commands and the texts a player gets to see.
TEST_F(SampleScenarioTest, IsAPlayableBattle) {
  const TScenarioRecord& r = *file_;
  // Every terrain, and the objective a large city of the defender.
  std::set<int> terrains;
  for (const auto& column : r.HexMap)
    for (const THexCell& c : column) terrains.insert(c.Terrain);
  EXPECT_EQ(terrains.size(), 14u);
  EXPECT_EQ(r.ObjectiveHex.X, 2);
  EXPECT_EQ(r.ObjectiveHex.Y, 5);
  EXPECT_EQ(r.HexMap[2][5].Terrain, 10);
  EXPECT_GT(r.VictoryPointTarget, 0);
  EXPECT_GT(r.LastTurn, r.SupplyIgnoreTurns);

  // The computer's fixed hexes and the supply sources lie on one road network.
  const auto west = RoadNetwork(r, r.SupplySource0);
  const auto east = RoadNetwork(r, r.SupplySource1);
  for (auto hex : {std::pair{2, 5}, std::pair{3, 6}, std::pair{19, 15}}) {
    EXPECT_TRUE(west.count(hex)) << hex.first << "," << hex.second;
    EXPECT_TRUE(east.count(hex)) << hex.first << "," << hex.second;
  }
  int rivers = 0;
  // Adds up the flags of the hex's sides; a sum above 0 means that a river runs along at least
  // one.
  for (int side : r.HexMap[19][15].River) rivers += side;
  EXPECT_GT(rivers, 0) << "the crossroads lies on the river";

  // Both sides: units now and later, command trees that hold together, names and endings.
  int now[2] = {}, later[2] = {};
  std::set<int> ranks, types;
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    const TUnitRecord& u = r.Units[n];
    // A negative arrival turn is taken for an empty slot here. Units already on the map are
    // therefore counted only if theirs is 0 or more, which the start counts below rely on.
    if (u.ArrivalTurn < 0) continue;
    (u.OnMap ? now : later)[u.Side] += 1;
    // Units off the map need a turn above 0 on which to arrive.
    if (!u.OnMap) {
      EXPECT_GT(u.ArrivalTurn, 0) << n;
    }
    ranks.insert(u.Rank);
    types.insert(u.UnitType);
    EXPECT_EQ(u.Strength, u.MaxStrength) << n;
    EXPECT_LE(u.SubordinateCount, u.Leadership) << n;
    // Follows the tree from the commander down. Subordinates must share side, hex and arrival turn
    // with their commander, since they move and arrive as one group, and must be of lower rank.
    for (int k = 0; k < u.SubordinateCount; ++k) {
      const TUnitRecord& s = r.Units[u.Subordinates[k]];
      EXPECT_EQ(s.Superior, n);
      EXPECT_EQ(s.Side, u.Side);
      EXPECT_EQ(s.X, u.X);
      EXPECT_EQ(s.Y, u.Y);
      EXPECT_EQ(s.ArrivalTurn, u.ArrivalTurn);
      EXPECT_LT(s.Rank, u.Rank);
    }
    // Follows the same link upwards, as either side could be wrong alone: a unit may name a
    // superior that does not list it. The superior has none above it, so a command is two levels
    // deep at most.
    if (u.Superior != -1) {
      const TUnitRecord& c = r.Units[u.Superior];
      EXPECT_EQ(c.Superior, -1) << n;
      bool listed = false;
      for (int k = 0; k < c.SubordinateCount; ++k) listed |= c.Subordinates[k] == n;
      EXPECT_TRUE(listed) << n;
    }
  }
  for (int s = 0; s < 2; ++s) {
    EXPECT_GT(now[s], 0);
    EXPECT_GT(later[s], 0);
  }
  // The stored start counts cover the units on the map, not those still to arrive.
  EXPECT_EQ(r.StartUnitCount0, now[0]);
  EXPECT_EQ(r.StartUnitCount1, now[1]);
  EXPECT_EQ(ranks, (std::set<int>{0, 1, 2}));
  EXPECT_GE(types.size(), 4u);
  EXPECT_FALSE(r.SideName0.IsEmpty());
  EXPECT_FALSE(r.SideName1.IsEmpty());
  EXPECT_FALSE(r.EndingTexts0[0].IsEmpty());
  EXPECT_FALSE(r.EndingTexts1[0].IsEmpty());
  // Cities of both sides of every kind, each on a city chip of its owner.
  std::set<int> kinds;
  // Slot 0 is left out and the index is one past the last city, so exactly the cities in use are
  // visited.
  for (int i = 1; i < r.NextCityIndex; ++i) {
    const TCityRecord& c = r.Cities[i];
    const int t = r.HexMap[c.X][c.Y].Terrain;
    EXPECT_GE(t, 8);
    // The lowest bit of a city's terrain tells its owner: 10 belongs to side 0 and 11 to side 1.
    // Chip and Side must agree, or the map would show the wrong owner.
    EXPECT_EQ(t & 1, c.Side) << plat::DecodeCP932(c.Name.Str());
    kinds.insert(t);
  }
  // Three kinds of city for two owners give the six terrains 8 to 13, and the sample must contain
  // each of them.
  EXPECT_EQ(kinds, (std::set<int>{8, 9, 10, 11, 12, 13}));
}

}  // namespace
