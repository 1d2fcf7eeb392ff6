// Helpers of the asset generator: random numbers, noise, colours, hex shape, file output.
#include "make_assets.h"

#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace assets {

// The state only steps by an odd constant, so it passes through all 2^64 values before repeating;
// the shifts and multiplications scramble a copy and never feed back into it.
uint64_t Rng::next()
{
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53, so the largest
// result is just under 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

// With n of zero or less it returns 0 without drawing, so the sequence does not advance.
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

double hash2(int x, int y, uint32_t seed)
{
    // The casts to unsigned make negative coordinates wrap in a defined way.
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    h *= 0x27D4EB2Fu;
    h ^= h >> 16;
    return double(h) / 4294967296.0;
}

namespace {

// Its slope is zero at 0 and 1, so neighbouring noise cells meet without a crease.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// The remainder of a negative v is negative, hence the second step: -1 with period 5 gives 4. A
// period of 0 leaves v unwrapped, which valueNoise relies on.
int wrap(int v, int p) { return p <= 0 ? v : ((v % p) + p) % p; }

double latticeNoise(double x, double y, int px, int py, uint32_t seed)
{
    // Rounding down, not towards zero, keeps the fraction in [0, 1) left of the origin: -0.3 lies
    // in cell -1 at 0.7.
    const int xi = int(std::floor(x));
    const int yi = int(std::floor(y));
    const double fx = fade(x - xi);
    const double fy = fade(y - yi);
    // The far corner wraps too: with px 4, cell 3 blends towards column 0, which closes the seam.
    const int x0 = wrap(xi, px), x1 = wrap(xi + 1, px);
    const int y0 = wrap(yi, py), y1 = wrap(yi + 1, py);
    const double a = hash2(x0, y0, seed), b = hash2(x1, y0, seed);
    const double c = hash2(x0, y1, seed), d = hash2(x1, y1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

} // namespace

double valueNoise(double x, double y, uint32_t seed) { return latticeNoise(x, y, 0, 0, seed); }

double periodicNoise(double x, double y, int px, int py, uint32_t seed)
{
    return latticeNoise(x, y, px, py, seed);
}

// Needs at least one octave, otherwise the final division is 0 / 0. Three octaves weigh 1, 0.5 and
// 0.25, and dividing by 1.75 brings the sum back to [0, 1].
double fbm(double x, double y, int octaves, uint32_t seed)
{
    double sum = 0, amp = 1, norm = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x * f, y * f, seed + 977u * o);
        norm += amp;
        amp *= 0.5;
        f *= 2;
    }
    return sum / norm;
}

double periodicFbm(double x, double y, int px, int py, int octaves, uint32_t seed)
{
    double sum = 0, amp = 1, norm = 0;
    int f = 1;
    for (int o = 0; o < octaves; ++o) {
        // The period doubles along with the frequency, so each octave still repeats after px by py
        // of the caller's cells.
        sum += amp * periodicNoise(x * f, y * f, px * f, py * f, seed + 977u * o);
        norm += amp;
        amp *= 0.5;
        f *= 2;
    }
    return sum / norm;
}

void hexLattice(double x, double y, double& a, double& b)
{
    // b must come first, since a removes the sideways shift of 30 per row step: (30, 44) gives a =
    // 0, b = 1.
    b = y / 44.0;
    a = (x - 30.0 * b) / 60.0;
}

double hexFbm(double x, double y, int freq, int octaves, uint32_t seed)
{
    double a, b;
    hexLattice(x, y, a, b);
    // Passing freq as the period too makes one tile step a whole period, so the noise matches
    // across tile borders.
    return periodicFbm(a * freq, b * freq, freq, freq, octaves, seed);
}

bool inHexMask(int x, int y)
{
    if (x < 0 || x > 59 || y < 0 || y > 59)
        return false;
    // r counts rows from the nearer tip and stays -1 in the full-width rows 15 to 44. Row 0 covers
    // x 29 to 30, row 14 covers 1 to 58.
    int r = -1;
    if (y < 15)
        r = y;
    else if (y > 44)
        r = 59 - y;
    if (r < 0)
        return true;
    return x >= 29 - 2 * r && x <= 30 + 2 * r;
}

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

double smoothstep(double e0, double e1, double x)
{
    // The edges must differ. With e0 above e1 the ramp falls: edges 10 and 0 at x = 2 give t =
    // 0.8.
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = clamp01(t);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor scaled(const QColor& c, double f)
{
    auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

QColor greyed(const QColor& c, double keep, double f)
{
    // The weights add up to 1, so a grey keeps its level; keep 0 gives pure grey and keep 1 the
    // original colour, before f scales the brightness.
    const double l = 0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue();
    auto ch = [&](int v) { return std::clamp(int(std::lround((l + (v - l) * keep) * f)), 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

void fail(const std::string& message)
{
    std::fprintf(stderr, "make_assets: %s\n", message.c_str());
    std::exit(1);
}

void saveBmp(const QImage& img, const fs::path& file)
{
    std::error_code ec;
    // The error code is not read; a folder that could not be made shows up as a failed write
    // below.
    fs::create_directories(file.parent_path(), ec);
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    QImageWriter writer(QString::fromStdString(file.string()), "BMP");
    if (!writer.write(rgb))
        fail("cannot write " + file.string() + ": " + writer.errorString().toStdString());
    std::printf("wrote %s (%d x %d)\n", file.string().c_str(), rgb.width(), rgb.height());
}

void writeBytes(const fs::path& file, const std::string& bytes)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        fail("cannot write " + file.string());
    std::printf("wrote %s (%zu bytes)\n", file.string().c_str(), bytes.size());
}

QColor sideFlag(int side) { return side == 0 ? QColor(38, 84, 178) : QColor(186, 36, 32); }

QColor sideRoof(int side) { return side == 0 ? QColor(74, 100, 148) : QColor(170, 72, 48); }

QString gothic() { return QStringLiteral("IPAGothic"); }
QString pgothic() { return QStringLiteral("IPAPGothic"); }
QString mincho() { return QStringLiteral("IPAPMincho"); }

} // namespace assets
