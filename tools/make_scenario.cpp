// make_scenario: builds the sample scenario 「白鷺防衛戦」 through the game's own record code and
// writes it as a scenario file.
//
//   make_scenario <output.dat>                 writes the scenario
//   make_scenario --open-ground <output.dat>   writes its open-ground variant (below)
//   make_scenario --show                       prints the map, roads, rivers and forces for review
//
// The battle: the White Heron league (白鷺軍, side 0) holds the west with its capital 鷺ノ宮 in the
// north-west corner; the Red Crow army (赤鴉軍, side 1) attacks from its cities east of the river
// 赤川. Between them lie the river, the mountain wall 鷲ヶ岳 with two passes, and, right around
// the capital, the moat-like 白川. The attacker wins by raising its flag over 鷺ノ宮 (the
// objective hex) or by holding enough of the defender's towns when the last turn ends.
//
// The open-ground variant (data/open_ground.dat) is the costliest map of this kind that the editor
// can make for the computer's planning: the same forces, cities, roads and settings, every hex
// without a city turned into open ground, no rivers, and every unit's action allowance at the
// editor's maximum of 15.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "model/ScenarioRecord.h"
#include "game/rules/ScenarioIO.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Terrain. One character per hex, X = 0..29 from left to right; odd rows are drawn half a hex to
// the right on the map.
//   ~ sea  s shallows  r river  . plain  h rough  M mountain  d desert  = road chip
//   c city (white)  L large city (white)  p port (white)  C K P the same for the red side
// The city letters must match the city table below.
const char* const kTerrainRows[MapSize] = {
    //         1111111111222222222
    // 1234567890123456789012345678 9
    "~~~~~~~~~~~~~~~~~~~~rr~~~~~~~~",  // 0
    "~~~~h.~~~~~MMM~~~~..rr.~~~~~~~",  // 1
    "~s.p.h..s~MMMh~~sp.h..h..~~~~~",  // 2
    "~.h....h..hMcMh...h....h.C.h~~",  // 3
    "~.hh.h..h.MMM..h....h.....h..~",  // 4
    "=.L..hh...hMMh..h.....hh.....h",  // 5
    "~..c.h..h..MMM.....h..h..h....",  // 6
    "~.h..h...h..MMh..h......h...h.",  // 7
    ".h.....h..h.MMM....hh......h..",  // 8
    "..h....c...hMMM.h.......h.....",  // 9
    ".h..h.....h..MMh...h....h..hh.",  // 10
    "...h..h.h....MMM..h......h....",  // 11
    ".h.....h...h.MMM...h...h...K..",  // 12
    "..h..h....c.MMMh...h....h.....",  // 13
    ".h...h..h...hMMM...=h.h.......",  // 14
    "...h....h.....MM..=L=....h..h.",  // 15
    ".h..h.h...h....MM...h..C...h..",  // 16
    "....hc...h.....MMh.h.....d....",  // 17
    ".h......h..h...hMh....h..dd...",  // 18
    "...h..h....ss.....h..h...ddd.~",  // 19
    ".h....h...s~~s.h.....h..dd..~~",  // 20
    "...h.....s~~s....h...h.dd...~~",  // 21
    ".h..h....ss.....h.....Cdd..~~~",  // 22
    "...h...h......c...h...dd....~~",  // 23
    ".h....h.....h.....h.....d...~~",  // 24
    "...h..h..h....h.....h..d...~~~",  // 25
    ".h...h..h..h..h..h....d...P~~~",  // 26
    "...h....h..h.......h.....~~~~~",  // 27
    ".h..h..h....h..h....h~~~~~~~~~",  // 28
    "..h...h...h....h..~~~~~~~~~~~~",  // 29
};

int TerrainCode(char c) {
  switch (c) {
    case '=': return 0;
    case '.': return 1;
    case 'h': return 2;
    case 'M': return 3;
    case 'd': return 4;
    case 's': return 5;
    case 'r': return 6;
    case '~': return 7;
    case 'c': return 8;
    case 'C': return 9;
    case 'L': return 10;
    case 'K': return 11;
    case 'p': return 12;
    case 'P': return 13;
    default: return -1;
  }
}

bool IsWater(int terrain) { return terrain == 5 || terrain == 6 || terrain == 7; }

// ---------------------------------------------------------------------------------------------
// Rivers run along hex sides. 赤川 (Akagawa) separates the hexes east of column kAkagawa[Y] from
// the rest; 白川 (Shirakawa) closes the pocket of hexes at or left of column kShirakawa[Y]
// round the capital. Every side between two land hexes on different banks carries the river.
const int kAkagawa[MapSize] = {20, 20, 20, 21, 21, 21, 21, 20, 20, 20, 20, 19, 19, 19, 19,
                               19, 19, 20, 20, 20, 21, 21, 21, 20, 20, 20, 20, 19, 19, 19};
const int kShirakawa[MapSize] = {6, 6, 6, 5, 4, 4, 3, 1, 1, 1, 0, -1, -1, -1, -1,
                                 -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

int Bank(int x, int y) {
  return (x > kAkagawa[y] ? 1 : 0) + (x <= kShirakawa[y] ? 2 : 0);
}

// ---------------------------------------------------------------------------------------------
// Cities, in slot order from 1.
struct CityDef {
  const char* name;
  int x, y;
  int side;
  int durability, strength, value;
};

const CityDef kCities[] = {
    {"鷺ノ宮", 2, 5, 0, 12, 16, 100},  // the capital and objective
    {"北浦", 3, 2, 0, 5, 6, 40},        // the capital's harbour
    {"南砦", 3, 6, 0, 8, 8, 60},        // the fort at the 白川 bridge, last guard of the capital
    {"白川宿", 7, 9, 0, 4, 5, 50},
    {"鷲ノ関", 12, 3, 0, 8, 8, 60},     // the pass fort of the northern road
    {"北岬", 17, 2, 0, 4, 5, 40},       // harbour on the west bank of 赤川's mouth
    {"霧ヶ谷", 10, 13, 0, 4, 5, 50},    // west end of the 霧ノ峠 pass
    {"辻ヶ原", 19, 15, 0, 8, 10, 80},   // the crossroads on 赤川: every road of the map meets here
    {"西原", 5, 17, 0, 4, 4, 50},
    {"柳町", 14, 23, 0, 5, 5, 50},
    {"東岬", 25, 3, 1, 5, 5, 50},
    {"赤城", 27, 12, 1, 10, 12, 100},   // the attacker's base
    {"橋本", 23, 16, 1, 5, 6, 50},      // bridgehead town facing 辻ヶ原
    {"砂ノ里", 22, 22, 1, 4, 4, 40},
    {"赤浜", 26, 26, 1, 6, 6, 60},      // the attacker's landing harbour
};

// ---------------------------------------------------------------------------------------------
// Roads: each entry is a chain of waypoints; consecutive waypoints are joined hex by hex along
// the straightest line. The supply sources sit at the two road ends on the map's edges.
const TPoint kSupplySource0 = {0, 5};
const TPoint kSupplySource1 = {29, 12};

const std::vector<std::vector<TPoint>> kRoads = {
    // The main road: 赤城 - 橋本 - bridge - 辻ヶ原 - 霧ノ峠 - 霧ヶ谷 - 白川宿 - 南砦 - 鷺ノ宮.
    {{29, 12}, {27, 12}, {25, 14}, {23, 16}, {22, 16}, {21, 16}, {20, 15}, {19, 15}, {18, 15},
     {16, 14}, {15, 13}, {14, 13}, {13, 13}, {12, 13}, {10, 13}, {8, 11}, {7, 9}, {5, 7},
     {4, 6}, {3, 6}, {2, 5}, {1, 5}, {0, 5}},
    // The northern road: 東岬 - bridge - 北岬 - 鷲ノ関 - 白川 bridge - 北浦 - 鷺ノ宮.
    {{25, 3}, {22, 4}, {21, 4}, {18, 3}, {17, 2}, {15, 3}, {14, 3}, {13, 3}, {12, 3}, {11, 3},
     {9, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 2}, {2, 3}, {2, 4}, {2, 5}},
    // The west-bank road from 北岬 down to 辻ヶ原.
    {{17, 2}, {17, 4}, {18, 7}, {18, 11}, {19, 13}, {19, 14}, {19, 15}},
    // The southern road: 赤浜 - bridge - 柳町 - 西原 - 白川 ford - 鷺ノ宮.
    {{26, 26}, {23, 25}, {21, 25}, {20, 25}, {17, 24}, {14, 23}, {9, 23}, {7, 20}, {5, 17},
     {3, 13}, {2, 11}, {1, 10}, {1, 9}, {1, 7}, {1, 6}, {2, 5}},
    // 辻ヶ原 - 柳町.
    {{19, 15}, {18, 17}, {17, 19}, {15, 22}, {14, 23}},
    // 霧ヶ谷 - 西原.
    {{10, 13}, {7, 15}, {5, 17}},
    // 白川宿 - the northern road.
    {{7, 9}, {7, 5}, {6, 3}},
    // The attacker's rear: 東岬 - 赤城 - 橋本 - 砂ノ里 - 赤浜.
    {{25, 3}, {27, 7}, {27, 12}},
    {{23, 16}, {23, 19}, {22, 22}, {24, 24}, {26, 26}},
};

// ---------------------------------------------------------------------------------------------
// Forces. Units take slots in table order; a subordinate names its commander by table index,
// which always comes earlier (so it has the lower slot, as the editor keeps it).
enum Kind { Inf, Art, Tank, Recon, Hq };

struct UnitDef {
  int side;
  Kind kind;
  int x, y;
  int arrival;  // 0: on the map at the start; t > 0: arrives in turn t at its hex
  int rank;
  int commander;   // index in this table, -1 for a top-level unit
  int leader;      // CombatModifier
  int leadership;  // most subordinates
  int allowance;   // ActionAllowance (a commander's sets the pace of its whole corps)
  int morale;
  int steps, strength;
  const char* army;
  const char* name;
};

// Unit types are the movement classes of the built-in table.
int UnitTypeOf(Kind k) {
  switch (k) {
    case Inf: return 0;    // 歩兵
    case Art: return 1;    // 砲兵
    case Tank: return 2;   // 戦車
    case Recon: return 7;  // 索敵用
    case Hq: return 4;     // タイヤ１
  }
  return 0;
}

const char* KindFile(Kind k) {
  switch (k) {
    case Inf: return "inf";
    case Art: return "art";
    case Tank: return "tank";
    case Recon: return "recon";
    case Hq: return "hq";
  }
  return "inf";
}

// clang-format off
const UnitDef kUnits[] = {
  //     side kind  x   y arr rank cmdr ldr lds  AP mor stp str  army  name
  // ---- 白鷺軍 (side 0), on the map ----
  /* 0*/ {0, Hq,    2,  5, 0, 2, -1, 2, 3,  8, 7, 6,  4, "白鷺方面軍", "鷹野大将"},
  /* 1*/ {0, Inf,   2,  5, 0, 0,  0, 0, 0,  8, 8, 8,  7, "白鷺方面軍", "真壁大佐"},
  /* 2*/ {0, Art,   2,  5, 0, 0,  0, 0, 0,  7, 6, 6,  8, "白鷺方面軍", "久我少佐"},
  /* 3*/ {0, Hq,   19, 15, 0, 1, -1, 2, 3,  8, 6, 6,  4, "第一師団", "桐生中将"},
  /* 4*/ {0, Inf,  19, 15, 0, 0,  3, 0, 0,  8, 6, 8,  6, "第一師団", "高嶺大佐"},
  /* 5*/ {0, Inf,  19, 15, 0, 0,  3, 0, 0,  8, 6, 8,  6, "第一師団", "早瀬大佐"},
  /* 6*/ {0, Art,  19, 15, 0, 0,  3, 0, 0,  7, 5, 6,  8, "第一師団", "岩城大佐"},
  /* 7*/ {0, Hq,   17,  2, 0, 1, -1, 1, 2,  8, 6, 6,  4, "第二師団", "相馬中将"},
  /* 8*/ {0, Inf,  17,  2, 0, 0,  7, 0, 0,  8, 6, 8,  6, "第二師団", "藤堂大佐"},
  /* 9*/ {0, Inf,  17,  2, 0, 0,  7, 0, 0,  8, 6, 8,  6, "第二師団", "三浦大佐"},
  /*10*/ {0, Hq,   14, 23, 0, 1, -1, 1, 2,  9, 6, 6,  4, "第三旅団", "沖田少将"},
  /*11*/ {0, Inf,  14, 23, 0, 0, 10, 0, 0,  8, 6, 8,  6, "第三旅団", "村瀬大佐"},
  /*12*/ {0, Tank, 14, 23, 0, 0, 10, 0, 0, 10, 7, 8,  9, "第三旅団", "神崎少佐"},
  /*13*/ {0, Hq,   10, 13, 0, 1, -1, 2, 2, 10, 7, 6,  4, "機甲連隊", "結城大佐"},
  /*14*/ {0, Tank, 10, 13, 0, 0, 13, 0, 0, 10, 7, 8,  9, "機甲連隊", "楠木少佐"},
  /*15*/ {0, Tank, 10, 13, 0, 0, 13, 0, 0, 10, 7, 8,  9, "機甲連隊", "日向少佐"},
  /*16*/ {0, Inf,  12,  3, 0, 0, -1, 1, 0,  6, 7, 8,  6, "独立部隊", "関口少佐"},
  /*17*/ {0, Inf,   3,  6, 0, 0, -1, 1, 0,  6, 7, 8,  6, "独立部隊", "南雲少佐"},
  /*18*/ {0, Inf,  19, 19, 0, 0, -1, 0, 0,  8, 6, 8,  6, "独立部隊", "大友少佐"},
  /*19*/ {0, Recon,18,  9, 0, 0, -1, 0, 0, 12, 6, 4,  3, "独立部隊", "千葉大尉"},
  /*20*/ {0, Recon,20, 25, 0, 0, -1, 0, 0, 12, 6, 4,  3, "独立部隊", "白石大尉"},
  // ---- 白鷺軍 reinforcements ----
  /*21*/ {0, Hq,    2,  5, 5, 1, -1, 2, 3,  8, 6, 6,  4, "第三師団", "朝倉中将"},
  /*22*/ {0, Inf,   2,  5, 5, 0, 21, 0, 0,  8, 6, 8,  6, "第三師団", "浅井大佐"},
  /*23*/ {0, Inf,   2,  5, 5, 0, 21, 0, 0,  8, 6, 8,  6, "第三師団", "筒井大佐"},
  /*24*/ {0, Art,   2,  5, 5, 0, 21, 0, 0,  7, 5, 6,  8, "第三師団", "細川大佐"},
  /*25*/ {0, Tank,  5, 17, 9, 0, -1, 1, 0, 10, 7, 8,  9, "独立部隊", "西郷少佐"},
  /*26*/ {0, Inf,   3,  2,13, 0, -1, 1, 0,  8, 8, 8,  7, "海軍", "有馬中佐"},
  /*27*/ {0, Inf,   3,  2,13, 0, -1, 1, 0,  8, 8, 8,  7, "海軍", "秋山中佐"},

  // ---- 赤鴉軍 (side 1), on the map ----
  /*28*/ {1, Hq,   27, 12, 0, 2, -1, 3, 4,  9, 7, 6,  4, "東方軍", "黒田大将"},
  /*29*/ {1, Tank, 27, 12, 0, 0, 28, 0, 0, 10, 8, 8, 10, "東方軍", "大鳥大佐"},
  /*30*/ {1, Inf,  27, 12, 0, 0, 28, 0, 0,  8, 8, 8,  7, "東方軍", "鬼塚大佐"},
  /*31*/ {1, Art,  27, 12, 0, 0, 28, 0, 0,  7, 6, 6,  9, "東方軍", "石動大佐"},
  /*32*/ {1, Hq,   23, 16, 0, 1, -1, 2, 4,  8, 6, 6,  4, "第一軍団", "蒲生中将"},
  /*33*/ {1, Inf,  23, 16, 0, 0, 32, 0, 0,  8, 6, 8,  7, "第一軍団", "松永少将"},
  /*34*/ {1, Inf,  23, 16, 0, 0, 32, 0, 0,  8, 6, 8,  7, "第一軍団", "荒木少将"},
  /*35*/ {1, Inf,  23, 16, 0, 0, 32, 0, 0,  8, 6, 8,  7, "第一軍団", "本多少将"},
  /*36*/ {1, Art,  23, 16, 0, 0, 32, 0, 0,  7, 5, 6,  8, "第一軍団", "柴田大佐"},
  /*37*/ {1, Hq,   25,  3, 0, 1, -1, 2, 3,  8, 6, 6,  4, "第二軍団", "赤松中将"},
  /*38*/ {1, Inf,  25,  3, 0, 0, 37, 0, 0,  8, 6, 8,  7, "第二軍団", "別所少将"},
  /*39*/ {1, Inf,  25,  3, 0, 0, 37, 0, 0,  8, 6, 8,  7, "第二軍団", "水野少将"},
  /*40*/ {1, Tank, 25,  3, 0, 0, 37, 0, 0, 10, 7, 8, 10, "第二軍団", "永井少将"},
  /*41*/ {1, Hq,   22, 22, 0, 1, -1, 1, 3,  8, 6, 6,  4, "第三軍団", "大内中将"},
  /*42*/ {1, Inf,  22, 22, 0, 0, 41, 0, 0,  8, 6, 8,  7, "第三軍団", "吉川少将"},
  /*43*/ {1, Inf,  22, 22, 0, 0, 41, 0, 0,  8, 6, 8,  7, "第三軍団", "島田少将"},
  /*44*/ {1, Art,  22, 22, 0, 0, 41, 0, 0,  7, 5, 6,  8, "第三軍団", "相良大佐"},
  /*45*/ {1, Hq,   25, 14, 0, 1, -1, 2, 3, 11, 7, 6,  4, "第一機甲軍団", "堀中将"},
  /*46*/ {1, Tank, 25, 14, 0, 0, 45, 0, 0, 10, 7, 8, 10, "第一機甲軍団", "林少将"},
  /*47*/ {1, Tank, 25, 14, 0, 0, 45, 0, 0, 10, 7, 8, 10, "第一機甲軍団", "森少将"},
  /*48*/ {1, Recon,25, 14, 0, 0, 45, 0, 0, 12, 6, 4,  3, "第一機甲軍団", "関少佐"},
  /*49*/ {1, Recon,22, 12, 0, 0, -1, 1, 0, 12, 6, 4,  3, "独立部隊", "伊庭少佐"},
  /*50*/ {1, Recon,23,  8, 0, 0, -1, 1, 0, 12, 6, 4,  3, "独立部隊", "矢代少佐"},
  // ---- 赤鴉軍 reinforcements ----
  /*51*/ {1, Hq,   26, 26, 3, 1, -1, 2, 3,  8, 6, 6,  4, "第四軍団", "杉浦中将"},
  /*52*/ {1, Inf,  26, 26, 3, 0, 51, 0, 0,  8, 6, 8,  7, "第四軍団", "野口少将"},
  /*53*/ {1, Inf,  26, 26, 3, 0, 51, 0, 0,  8, 6, 8,  7, "第四軍団", "須藤少将"},
  /*54*/ {1, Art,  26, 26, 3, 0, 51, 0, 0,  7, 5, 6,  8, "第四軍団", "村上大佐"},
  /*55*/ {1, Hq,   27, 12, 7, 1, -1, 2, 2, 11, 7, 6,  4, "第二機甲軍団", "原中将"},
  /*56*/ {1, Tank, 27, 12, 7, 0, 55, 0, 0, 10, 7, 8, 10, "第二機甲軍団", "辻少将"},
  /*57*/ {1, Tank, 27, 12, 7, 0, 55, 0, 0, 10, 7, 8, 10, "第二機甲軍団", "谷少将"},
  /*58*/ {1, Hq,   25,  3,11, 1, -1, 1, 3,  8, 6, 6,  4, "第五軍団", "北村中将"},
  /*59*/ {1, Inf,  25,  3,11, 0, 58, 0, 0,  8, 6, 8,  7, "第五軍団", "大野少将"},
  /*60*/ {1, Inf,  25,  3,11, 0, 58, 0, 0,  8, 6, 8,  7, "第五軍団", "松田少将"},
  /*61*/ {1, Inf,  25,  3,11, 0, 58, 0, 0,  8, 6, 8,  7, "第五軍団", "遠山少将"},
  /*62*/ {1, Inf,  26, 26,15, 0, -1, 1, 0,  8, 8, 8,  7, "親衛隊", "風間中佐"},
  /*63*/ {1, Inf,  26, 26,15, 0, -1, 1, 0,  8, 8, 8,  7, "親衛隊", "猿渡中佐"},
  /*64*/ {1, Hq,   26, 26, 9, 1, -1, 2, 3,  9, 6, 6,  4, "第六軍団", "竹中中将"},
  /*65*/ {1, Inf,  26, 26, 9, 0, 64, 0, 0,  8, 6, 8,  7, "第六軍団", "山岸少将"},
  /*66*/ {1, Inf,  26, 26, 9, 0, 64, 0, 0,  8, 6, 8,  7, "第六軍団", "馬場少将"},
  /*67*/ {1, Tank, 26, 26, 9, 0, 64, 0, 0, 10, 7, 8, 10, "第六軍団", "内藤少将"},
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Settings and texts.
constexpr TPoint kObjective = {2, 5};
constexpr int kLastTurn = 25;
// Side 1 gains 1 point for a city and 2 for a large city it takes from side 0 (and loses them
// when side 0 takes a city back). The defender holds eight such points outside the capital:
// 辻ヶ原 (2) and six towns (1 each). The attacker needs 辻ヶ原 and four towns, or the capital.
constexpr int kVictoryPointTarget = 6;
// The defender's strategic planning only considers hexes west of this column: the 赤川 line.
constexpr int kFrontLine = 22;
constexpr int kSupplyIgnoreTurns = 4;  // the attacker's stores last for its first turns
constexpr int kOutOfSupplyLoss = 2;    // steps a cut-off white unit loses per turn
constexpr double kCounterOffensiveRatio = 1.2;

const char* const kSideName0 = "白鷺軍";
const char* const kSideName1 = "赤鴉軍";

const char* const kEnding0[] = {
    "赤鴉軍の攻勢は、ついに白鷺の守りを破ることができなかった。",
    "赤川の岸辺には、渡り切れなかった舟艇の残骸が幾重にも打ち上げられている。",
    "辻ヶ原の焼け跡に立つ兵たちの頭上を、白鷺の群れが西へと渡っていった。",
    "東から講和の使者が訪れたのは、それから十日後のことである。",
    "白鷺軍は国土を守り抜いた。",
    "鷺ノ宮の城頭には、今なお白い旗が翻っている。",
    "だが、この戦いで失われた命の重さを、人々が忘れることはないだろう。",
    "",
    "――白鷺防衛戦　白鷺軍の勝利――",
};
const char* const kEnding1[] = {
    "赤鴉軍の軍旗は、ついに白鷺の要衝の上に掲げられた。",
    "赤川を越えた先鋒は、霧ノ峠を抜けて白川の岸へと殺到した。",
    "拠るべき城を次々と失った白鷺軍に、もはや戦い続ける力は残されていなかった。",
    "鷺ノ宮から和を請う使者が出たのは、雪の降りはじめた朝のことである。",
    "長く西国を治めた白鷺の時代は、ここに幕を閉じる。",
    "勝利の歓声の陰で、多くの兵がもう故郷の土を踏むことはない。",
    "新しい時代の夜明けは、硝煙の匂いとともに訪れた。",
    "",
    "――白鷺防衛戦　赤鴉軍の勝利――",
};

const char* const kChipPicture = "\\image\\chips.bmp";
const char* const kEndingPicture = "\\image\\ending.bmp";

// ---------------------------------------------------------------------------------------------

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "make_scenario: %s\n", message.c_str());
  std::exit(1);
}

int Opposite(int d) { return (d + 2) % 6 + 1; }

// The direction from a to its neighbour b, 0 when they are not neighbours.
int DirectionTo(TPoint a, TPoint b) {
  for (int d = 1; d <= 6; ++d) {
    int nx = 0, ny = 0;
    HexNeighbour(a.X, a.Y, d, nx, ny);
    if (nx == b.X && ny == b.Y) return d;
  }
  return 0;
}

void BuildTerrain() {
  for (int y = 0; y < MapSize; ++y) {
    if (std::strlen(kTerrainRows[y]) != MapSize) Fail("terrain row " + std::to_string(y) + " is not 30 hexes");
    for (int x = 0; x < MapSize; ++x) {
      const int t = TerrainCode(kTerrainRows[y][x]);
      if (t < 0) Fail("unknown terrain letter in row " + std::to_string(y));
      HexMap[x][y] = THexCell{};
      HexMap[x][y].Terrain = t;
    }
  }
}

void BuildRivers() {
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      if (IsWater(HexMap[x][y].Terrain)) continue;
      for (int d = 1; d <= 6; ++d) {
        int nx = 0, ny = 0;
        HexNeighbour(x, y, d, nx, ny);
        if (!OnMapHex(nx, ny) || IsWater(HexMap[nx][ny].Terrain)) continue;
        if (Bank(x, y) != Bank(nx, ny)) HexMap[x][y].River[d - 1] = 1;  // the neighbour sets its own side
      }
    }
}

void LinkRoad(TPoint a, TPoint b) {
  const int d = DirectionTo(a, b);
  if (d == 0) Fail("road step between hexes that are not neighbours");
  HexMap[a.X][a.Y].Road[d - 1] = 1;
  HexMap[b.X][b.Y].Road[Opposite(d) - 1] = 1;
}

// Joins two hexes along the straightest line: each step goes to the neighbour nearest to the
// goal, of equally near ones to a hex that is not mountain or water if there is one.
void DrawRoadSegment(TPoint from, TPoint to) {
  TPoint at = from;
  while (at.X != to.X || at.Y != to.Y) {
    TPoint best{-1, -1};
    int bestDistance = 1000, bestPenalty = 1000;
    for (int d = 1; d <= 6; ++d) {
      TPoint n{};
      HexNeighbour(at.X, at.Y, d, n.X, n.Y);
      if (!OnMapHex(n.X, n.Y)) continue;
      const int distance = HexDistance(n, to);
      const int t = HexMap[n.X][n.Y].Terrain;
      const int penalty = IsWater(t) ? 2 : (t == 3 ? 1 : 0);
      if (distance < bestDistance || (distance == bestDistance && penalty < bestPenalty)) {
        best = n;
        bestDistance = distance;
        bestPenalty = penalty;
      }
    }
    if (IsWater(HexMap[best.X][best.Y].Terrain))
      Fail("a road runs into water at " + std::to_string(best.X) + "," + std::to_string(best.Y));
    LinkRoad(at, best);
    at = best;
  }
}

void BuildRoads() {
  for (const auto& chain : kRoads)
    for (std::size_t i = 1; i < chain.size(); ++i) DrawRoadSegment(chain[i - 1], chain[i]);
}

void BuildCities() {
  std::memset(Cities, 0, sizeof Cities);
  int slot = 1;
  for (const CityDef& c : kCities) {
    TCityRecord& r = Cities[slot++];
    r.Name.Assign(plat::EncodeCP932(c.name));
    r.X = c.x;
    r.Y = c.y;
    r.Value = c.value;
    r.Side = c.side;
    r.Durability = r.MaxDurability = c.durability;
    r.Strength = r.MaxStrength = c.strength;
    r.Morale = 0;
    const int t = HexMap[c.x][c.y].Terrain;
    if (t < 8 || (t & 1) != c.side) Fail(std::string("the map has no city of the right side under ") + c.name);
  }
  NextCityIndex = slot;
  // Every city chip on the map has its record.
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      if (HexMap[x][y].Terrain >= 8 && FindCityIn(Cities, NextCityIndex, x, y) < 0)
        Fail("city chip without a city at " + std::to_string(x) + "," + std::to_string(y));
}

// An empty slot as the editor leaves it, with the game's start-up links.
void ClearSlot(TUnitRecord& u) {
  std::memset(&u, 0, sizeof u);
  u.Superior = -1;
  for (auto& s : u.Subordinates) s = -1;
  u.TargetX = u.TargetY = -1;
  u.ObjectiveX = u.ObjectiveY = -1;
  u.ArrivalTurn = -1;
}

void BuildUnits() {
  // Slot 0 holds what the game's start-up leaves there, so that a load followed by a save gives
  // the file back byte for byte.
  std::memset(&Units[0], 0, sizeof Units[0]);
  Units[0].Superior = -1;
  for (auto& s : Units[0].Subordinates) s = -1;
  for (int i = 1; i <= MaxUnitSlot; ++i) ClearSlot(Units[i]);
  const int count = static_cast<int>(sizeof kUnits / sizeof kUnits[0]);
  if (count > MaxUnitSlot) Fail("too many units");
  for (int i = 0; i < count; ++i) {
    const UnitDef& d = kUnits[i];
    TUnitRecord& u = Units[i + 1];
    u.Side = static_cast<std::uint8_t>(d.side);
    u.X = u.DestX = static_cast<std::uint8_t>(d.x);
    u.Y = u.DestY = static_cast<std::uint8_t>(d.y);
    u.ArrivalTurn = d.arrival;
    u.OnMap = d.arrival <= 0 ? 1 : 0;
    u.Rank = d.rank;
    u.CombatModifier = d.leader;
    u.Leadership = d.leadership;
    u.ActionAllowance = d.allowance;
    u.Morale = d.morale;
    u.MaxSteps = u.Steps = d.steps;
    u.MaxStrength = d.strength;
    RecomputeStrength(u);
    u.UnitType = UnitTypeOf(d.kind);
    u.ArmyName.Assign(plat::EncodeCP932(d.army));
    u.CommanderName.Assign(plat::EncodeCP932(d.name));
    const std::string picture = std::string("\\image\\units\\s") + std::to_string(d.side) + "_" + KindFile(d.kind);
    u.ReadyPicture.Assign(picture + ".bmp");
    u.MovedPicture.Assign(picture + "_moved.bmp");
    // The editor's start values of a new unit.
    u.InOrder = 1;
    u.Supplied = 1;
    u.CanMove = 1;
    u.ActionPoints = u.ActionPointsMax = 4;
    u.UnitSpare3 = 2;
    u.UnitSpare5 = 80;
    u.UnitSpare6 = 1;
    if (d.side == 1) {
      u.Posture = 1;
      u.ReinforceRange = 3;
      u.Facing = 5;  // towards the west
    } else {
      u.Posture = 4;
      u.Facing = 2;  // towards the east
    }
    // Until the computer gives it a target, a white unit holds its own hex.
    u.AIObjective = TScoredHex{d.x, d.y, 0, 0};
    if (d.commander >= 0) {
      if (d.commander >= i) Fail(std::string("commander listed after its unit: ") + d.name);
      const UnitDef& c = kUnits[d.commander];
      if (c.side != d.side || c.x != d.x || c.y != d.y || c.arrival != d.arrival || c.rank <= d.rank)
        Fail(std::string("unit does not fit its commander: ") + d.name);
      TUnitRecord& cu = Units[d.commander + 1];
      if (cu.SubordinateCount >= cu.Leadership) Fail(std::string("commander has no room for ") + d.name);
      u.Superior = d.commander + 1;
      cu.Subordinates[cu.SubordinateCount++] = i + 1;
    }
    if (!OnMapHex(d.x, d.y) || IsWater(HexMap[d.x][d.y].Terrain) || HexMap[d.x][d.y].Terrain == 3)
      Fail(std::string("unit placed on impassable ground: ") + d.name);
  }
  // The icon indices that a load gives: every load rebuilds the list in slot order, the ready
  // picture before the moved one.
  int icon = 0;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (!u.ReadyPicture.IsEmpty()) u.ReadyIcon = icon++;
    if (!u.MovedPicture.IsEmpty()) u.MovedIcon = icon++;
  }
}

void BuildSettings() {
  ObjectiveHex = kObjective;
  VictoryPoints = 0;
  VictoryPointTarget = kVictoryPointTarget;
  FrontLine = kFrontLine;
  OutOfSupplyLoss = kOutOfSupplyLoss;
  CounterOffensiveRatio = kCounterOffensiveRatio;
  ReplacementPoints[0] = 10;
  ReplacementPoints[1] = 10;
  ReplacementPoints[2] = 0;
  // The human leads the attack and opens the battle; the computer defends, which is the side
  // its strategic planning (target hexes, defence lines, counter-attacks) is made for.
  PlayerSide = 1;
  ComputerSide = 0;
  ActiveSide = 1;
  Turn = 0;
  StartTurn = 0;
  LastTurn = kLastTurn;
  Phase = 1;
  AirStatus = 0;
  AirSupportFactor = 1.0;
  Reserved1 = Reserved2 = Reserved3 = 0;
}

// The fields that the game's pack leaves alone: written straight into the record.
void FillReadOnlyFields(TScenarioRecord& r) {
  r.SupplyIgnoreTurns = kSupplyIgnoreTurns;
  r.SupplySource0 = kSupplySource0;
  r.SupplySource1 = kSupplySource1;
  int onMap[2] = {0, 0};
  for (int i = 1; i <= MaxUnitSlot; ++i)
    if (Units[i].OnMap == 1) ++onMap[Units[i].Side];
  r.StartUnitCount0 = onMap[0];
  r.StartUnitCount1 = onMap[1];
  r.SideName0.Assign(plat::EncodeCP932(kSideName0));
  r.SideName1.Assign(plat::EncodeCP932(kSideName1));
  int line = 0;
  for (const char* text : kEnding0) r.EndingTexts0[line++].Assign(plat::EncodeCP932(text));
  line = 0;
  for (const char* text : kEnding1) r.EndingTexts1[line++].Assign(plat::EncodeCP932(text));
  r.ChipPictureName.Assign(kChipPicture);
  r.EndingPictureName.Assign(kEndingPicture);
}

constexpr int kOpenGround = 1;
constexpr int kMostAllowance = 15;

// Every hex without a city becomes open ground and every river side goes; the roads stay.
void FlattenMap() {
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      THexCell& hex = HexMap[x][y];
      if (hex.Terrain < 8) hex.Terrain = kOpenGround;
      for (auto& river : hex.River) river = 0;
    }
}

void BuildScenario(bool openGround) {
  BuildTerrain();
  BuildRivers();
  BuildRoads();
  if (openGround) FlattenMap();
  BuildCities();
  BuildUnits();
  if (openGround)
    for (int i = 1; i <= MaxUnitSlot; ++i)
      if (Units[i].ArrivalTurn >= 0) Units[i].ActionAllowance = kMostAllowance;
  BuildSettings();
  std::memset(&ScenarioBuffer, 0, sizeof ScenarioBuffer);
  PackScenario();
  FillReadOnlyFields(ScenarioBuffer);
  if (!ValidateScenario(ScenarioBuffer)) Fail("the scenario does not pass the validity rules");
}

// ---------------------------------------------------------------------------------------------
// Review output.

int CountFlags(const std::int32_t (&flags)[6]) {
  int n = 0;
  for (int f : flags) n += f != 0;
  return n;
}

void Show() {
  std::printf("terrain (odd rows shifted right):\n");
  for (int y = 0; y < MapSize; ++y) {
    std::printf("%2d %s", y, (y & 1) ? " " : "");
    for (int x = 0; x < MapSize; ++x) std::printf("%c ", kTerrainRows[y][x]);
    std::printf("\n");
  }
  std::printf("\nroad sides per hex / rivers (R = at least one river side):\n");
  for (int y = 0; y < MapSize; ++y) {
    std::printf("%2d %s", y, (y & 1) ? " " : "");
    for (int x = 0; x < MapSize; ++x) {
      const int roads = CountFlags(HexMap[x][y].Road);
      const int rivers = CountFlags(HexMap[x][y].River);
      char c = roads ? static_cast<char>('0' + roads) : (rivers ? 'R' : kTerrainRows[y][x] == '~' ? '~' : '.');
      std::printf("%c%c", c, rivers && roads ? '\'' : ' ');
    }
    std::printf("\n");
  }
  // The mountain wall: north of row 18 the two halves of the map meet only through the passes.
  bool seen[MapSize][MapSize] = {};
  std::vector<TPoint> todo = {{8, 8}};
  seen[8][8] = true;
  bool leaks = false;
  while (!todo.empty()) {
    TPoint p = todo.back();
    todo.pop_back();
    if (p.X >= 17) leaks = true;
    for (int d = 1; d <= 6; ++d) {
      TPoint n{};
      HexNeighbour(p.X, p.Y, d, n.X, n.Y);
      if (!OnMapHex(n.X, n.Y) || n.Y >= 18 || seen[n.X][n.Y]) continue;
      const int t = HexMap[n.X][n.Y].Terrain;
      if (IsWater(t) || t == 3 || t >= 8) continue;
      seen[n.X][n.Y] = true;
      todo.push_back(n);
    }
  }
  std::printf("\nthe mountain wall %s off the road\n", leaks ? "can be crossed" : "cannot be crossed");
  std::printf("\nkey hexes:\n");
  for (TPoint p : {TPoint{3, 6}, TPoint{19, 15}, TPoint{2, 5}}) {
    const THexCell& c = HexMap[p.X][p.Y];
    std::printf("  (%d, %d): terrain %d, %d road sides, %d river sides\n", p.X, p.Y, c.Terrain, CountFlags(c.Road),
                CountFlags(c.River));
  }
  int strength[2] = {0, 0}, later[2] = {0, 0}, units[2] = {0, 0}, arriving[2] = {0, 0};
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.ArrivalTurn < 0) continue;
    if (u.OnMap) {
      strength[u.Side] += u.Strength;
      ++units[u.Side];
    } else {
      later[u.Side] += u.Strength;
      ++arriving[u.Side];
    }
  }
  for (int s = 0; s < 2; ++s)
    std::printf("side %d: %d units of strength %d at the start, %d more of strength %d arriving\n", s, units[s],
                strength[s], arriving[s], later[s]);
}

}  // namespace

int main(int argc, char** argv) {
  const bool openGround = argc == 3 && std::string(argv[1]) == "--open-ground";
  if (argc != 2 && !openGround) {
    std::fprintf(stderr, "usage: make_scenario [--open-ground] <output.dat> | --show\n");
    return 2;
  }
  BuildScenario(openGround);
  if (!openGround && std::string(argv[1]) == "--show") {
    Show();
    return 0;
  }
  const char* output = argv[argc - 1];
  if (!plat::WriteBlockAtomic(output, &ScenarioBuffer, sizeof ScenarioBuffer)) Fail(std::string("cannot write ") + output);
  return 0;
}
