// Shared helpers of the asset generator (make_assets): random numbers, noise, colours, the hex
// shape, file output. Everything the generator draws is built from these and from QPainter.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

namespace fs = std::filesystem;

// Deterministic generator (splitmix64), so every run writes the same files.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                   // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    int below(int n);                   // 0 .. n-1
private:
    uint64_t state_;
};

// Hash of a lattice point to [0, 1).
double hash2(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1]. The periodic form repeats every px cells in x and py cells in y.
double valueNoise(double x, double y, uint32_t seed);
double periodicNoise(double x, double y, int px, int py, uint32_t seed);

// Fractal sums normalised to about [0, 1].
double fbm(double x, double y, int octaves, uint32_t seed);
double periodicFbm(double x, double y, int px, int py, int octaves, uint32_t seed);

// Noise on the map's hex lattice: repeats under the translations (60, 0) and (30, 44) of the
// map tiles, so terrain painted with it runs on across the borders of neighbouring hexes.
// freq is the number of noise cells per tile.
double hexFbm(double x, double y, int freq, int octaves, uint32_t seed);
// Lattice coordinates of a tile pixel: one unit per tile along (60, 0) and along (30, 44).
void hexLattice(double x, double y, double& a, double& b);

// The 60 x 60 hex shape of the map tiles.
bool inHexMask(int x, int y);

// Colours.
QColor mix(const QColor& a, const QColor& b, double t);
QColor scaled(const QColor& c, double f);
QColor greyed(const QColor& c, double keep, double f);
double clamp01(double v);
double smoothstep(double e0, double e1, double x);

// Writes a picture as a plain 24-bit uncompressed Windows bitmap; aborts on failure.
void saveBmp(const QImage& img, const fs::path& file);
void writeBytes(const fs::path& file, const std::string& bytes);
[[noreturn]] void fail(const std::string& message);

// Side colours shared by chips, counters and scenes. Side 0 defends (blue), side 1 attacks (red).
QColor sideFlag(int side);
QColor sideRoof(int side);

// Font families of the lettering.
QString gothic();  // IPAGothic
QString pgothic(); // IPAPGothic
QString mincho();  // IPAPMincho

// The individual products.
void writeMask(const fs::path& root);
void writeChips(const fs::path& root);
void writeOverlays(const fs::path& root);
void writeUnits(const fs::path& root);
void writeTitle(const fs::path& root);
void writeEnding(const fs::path& root);
void writeMusic(const fs::path& root);
void writeCombatTable(const fs::path& root);
void writeCaption(const fs::path& root);

// Scene parts shared by the title and the ending pictures (make_assets_scene.cpp).
namespace scene {
struct SkyStop {
    double y;
    QColor colour;
};
// Sky gradient with clouds and a sun glow over rows [top, bottom) of img.
void paintSky(QImage& img, int top, int bottom, const std::vector<SkyStop>& stops, QPointF sun,
              double sunRadius, const QColor& sunColour, double cloudiness, const QColor& cloudLit,
              const QColor& cloudDark, uint32_t seed);
// A ridge line: y of the ridge at column x.
std::vector<double> ridge(int width, double baseY, double amplitude, double roughness, uint32_t seed);
// Fills below a ridge with a vertical gradient and noise texture; below row fadeY the layer fades
// out over fade rows (hills that sink into the plain in front of them).
void paintLand(QImage& img, const std::vector<double>& ridgeY, const QColor& top, const QColor& bottom,
               double bottomY, double texture, uint32_t seed, int x0 = 0, double fadeY = 1e9,
               double fade = 1);
// A castle town silhouette standing on baseY, centred at cx, with flags of flagColour.
void paintFortress(QImage& img, double cx, double baseY, double scale, const QColor& stone,
                   const QColor& lit, const QColor& flagColour, double windPhase, bool ruined,
                   uint32_t seed);
// A smoke plume rising from (x, y), lit from lightDir.
void paintSmoke(QImage& img, double x, double y, double height, double width, const QColor& colour,
                double opacity, uint32_t seed, QPointF lightDir = QPointF(-0.6, -0.5));
// Silhouettes.
void paintTank(QImage& img, double x, double y, double scale, const QColor& colour, bool facingRight);
void paintSoldier(QImage& img, double x, double y, double scale, const QColor& colour, int pose);
void paintBanner(QImage& img, double x, double y, double poleHeight, double scale, const QColor& pole,
                 const QColor& cloth, double phase);
// Darkens the picture towards its edges.
void vignette(QImage& img, const QRectF& area, double strength);
// Fine grain, as on a painted canvas.
void grain(QImage& img, double amount, uint32_t seed);
} // namespace scene

} // namespace assets
