// make_assets: draws and composes the game's own data files from code, so that every picture,
// the music and the tables can be rebuilt and changed here.
//
// Writes, below the repository folder given as its only argument:
//   data/CRT.txt                         combat results table (6 die rows x 14 strength brackets)
//   data/default.txt                     the main window's caption (CP932)
//   data/image/default.bmp               title picture, 1000 x 1000 (857 x 561 shown)
//   data/image/mask.bmp                  60 x 60 hex mask (also model/resources/hexmask.bmp)
//   data/image/chips.bmp                 map-chip strip, 14 chips of 60 x 60
//   data/image/units/s<side>_<kind>[_moved].bmp   unit counters, sides 0/1, inf art tank recon hq
//   data/image/ドイツ装甲.bmp, ドイツ装甲移動後.bmp   the editor's default unit pictures
//   data/image/ending.bmp                ending scenes, 1580 x 412 (left side 0, right side 1)
//   model/resources/river1..6.bmp, road1..6.bmp   river and road overlays of the map view
//   data/Midi/orvessa.mid                the looping march of the game
//
// Run after a normal build:  build-assets/tools/make_assets /work/main
// (it needs no display; the Qt platform is forced to "offscreen").
#include "make_assets.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace assets {

namespace {

std::string toCp932(const std::string& utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == iconv_t(-1))
        fail("iconv has no CP932");
    std::string in = utf8;
    std::string out(in.size() * 2 + 16, '\0');
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1))
        fail("text does not convert to CP932: " + utf8);
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

// The combat results table: step losses by strength bracket (columns) and die (rows).
// A column is read with the strength of the side that deals the loss: the attack strength for the
// defenders' loss, the defence left after that loss for the attackers' loss. Losses grow with the
// bracket and with the die; an even fight between corps of some 40 steps and strength 20 costs
// each side about 3 steps a round, so a three-round battle bleeds both sides without deciding the
// war in one throw, while a 3:1 attack hurts the defenders more than twice as much as the attackers.
// Only the size of an entry is a loss; its sign would matter solely where the two entries of a
// round are compared for escalation (equal entries, sign included), so the table keeps to plain
// non-negative numbers. Neighbouring columns share values, so close fights often read equal
// entries and a multi-round battle between them can escalate.
void writeCombatTable(const fs::path& root)
{
    static const int table[6][14] = {
        //  <=1  2  3-4 5-6 7-10 11-15 16-20 21-30 31-40 41-50 51-60 61-70 71-80 81+
        {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5},     // die 1
        {0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8},     // die 2
        {0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 10},    // die 3
        {0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 9, 10, 12},   // die 4
        {0, 1, 1, 2, 2, 3, 4, 5, 6, 8, 9, 11, 12, 14},  // die 5
        {1, 1, 2, 2, 3, 4, 5, 6, 8, 10, 12, 13, 15, 17}, // die 6
    };
    std::ostringstream out;
    for (int die = 0; die < 6; ++die) {
        for (int col = 0; col < 14; ++col) {
            if (col > 0) {
                out << ' ';
                if (table[die][col] < table[die][col - 1])
                    fail("combat table: losses must grow with the bracket");
            }
            if (die > 0 && table[die][col] < table[die - 1][col])
                fail("combat table: losses must grow with the die");
            out << table[die][col];
        }
        out << "\r\n";
    }
    writeBytes(root / "data" / "CRT.txt", out.str());
}

void writeCaption(const fs::path& root)
{
    writeBytes(root / "data" / "default.txt", toCp932("Corvane ～コルヴァーン戦記～") + "\r\n");
}

} // namespace assets

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <repository folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char* f : {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                          "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                          "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
                          "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"})
        QFontDatabase::addApplicationFont(QString::fromUtf8(f));
    for (const QString& family : {assets::gothic(), assets::pgothic(), assets::mincho()})
        if (!QFontDatabase::families().contains(family))
            assets::fail("font family missing (install fonts-ipafont): " + family.toStdString());

    const assets::fs::path root(argv[1]);
    if (!assets::fs::is_directory(root))
        assets::fail("not a folder: " + root.string());

    assets::writeCombatTable(root);
    assets::writeCaption(root);
    assets::writeMask(root);
    assets::writeChips(root);
    assets::writeOverlays(root);
    assets::writeUnits(root);
    assets::writeTitle(root);
    assets::writeEnding(root);
    assets::writeMusic(root);
    return 0;
}
