// Painted scenes: the title picture and the two ending pictures. Each is built from layers: a sky
// with clouds and sun, mountain ridges, a ground plane seen in perspective (fields, a road, a river,
// a hex grid), a castle town, smoke, and silhouettes of troops in the foreground.
#include "make_assets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace assets {

namespace scene {

namespace {

// Mixes colour c into one pixel. The alpha stored in c is dropped; coverage comes from the alpha
// argument alone. Coordinates outside the image and alpha of zero or less are ignored, so
// paintLand can pass partly covered pixels without checking them first. Alpha of 1 or more
// replaces the pixel without reading it.
void blend(QImage& img, int x, int y, const QColor& c, double alpha)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || alpha <= 0)
        return;
    if (alpha >= 1) {
        img.setPixelColor(x, y, QColor(c.red(), c.green(), c.blue()));
        return;
    }
    img.setPixelColor(x, y, mix(img.pixelColor(x, y), QColor(c.red(), c.green(), c.blue()), alpha));
}

// Colour of the sky at row y. The stops must be non-empty and sorted by rising y; rows beyond
// either end take the end colour. Two stops at the same y do no harm, because y is already past
// stop i-1 when stop i is tried, so the division below cannot be by zero.
QColor gradientAt(const std::vector<SkyStop>& stops, double y)
{
    if (y <= stops.front().y)
        return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i)
        if (y <= stops[i].y) {
            // With the title's stops at 110 and 200, row 155 gives t = 45 / 90 = 0.5. The
            // smoothstep eases the change near each stop, so the bands don't show as creases.
            const double t = (y - stops[i - 1].y) / (stops[i].y - stops[i - 1].y);
            return mix(stops[i - 1].colour, stops[i].colour, smoothstep(0, 1, t));
        }
    return stops.back().colour;
}

} // namespace

// Fills rows top to bottom-1 across the whole width, replacing what was there, so it has to run
// before any other layer. Each pixel is built in order: gradient, glow round the sun, clouds, then
// the sun's disc, which cloud in front of it dims. The rows must lie inside the image.
void paintSky(QImage& img, int top, int bottom, const std::vector<SkyStop>& stops, QPointF sun,
              double sunRadius, const QColor& sunColour, double cloudiness, const QColor& cloudLit,
              const QColor& cloudDark, uint32_t seed)
{
    const int w = img.width();
    auto density = [&](double x, double y) {
        // clouds are long and flat, thinning towards the top of the sky
        const double n = fbm(x / 260.0, y / 70.0, 6, seed);
        // The band factor swings between 0.2 and 1.0 with height, which gathers the clouds into
        // horizontal layers instead of an even cover.
        const double band = 0.6 + 0.4 * std::sin(y / 55.0 + 1.3);
        // Cloudiness lowers the threshold. At 0.5 a cloud begins where the shaped noise passes 0.5
        // and is full at 0.82; at 0.34 it begins only at 0.66, which leaves more open sky.
        return smoothstep(1.0 - cloudiness, 1.0 - cloudiness + 0.32, n * band + 0.12);
    };
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x) {
            QColor c = gradientAt(stops, y);
            // The vertical distance is stretched by 1.3, so the glow and the disc come out
            // slightly wider than they are tall. Everything that uses d below works in this
            // stretched measure.
            const double dx = x - sun.x(), dy = (y - sun.y()) * 1.3;
            const double d = std::sqrt(dx * dx + dy * dy);
            // The glow is 1 at the sun's centre and falls to about 0.37 where d equals sunRadius.
            // It has no hard edge, so sunRadius is a rate of fading and not the size of the disc,
            // which is only 0.12 of it.
            const double glow = std::exp(-d / sunRadius);
            c = mix(c, sunColour, glow * 0.85);
            const double cd = density(x, y);
            // Clear sky skips the second density lookup, which costs another six octaves of noise
            // for the pixel.
            if (cd > 0.001) {
                // light from the sun's side: brighter where density falls off towards the sun
                const double len = std::max(1.0, d);
                // A step of up to six pixels towards the sun. Dividing by 1.3 takes the stretch
                // out of dy again, and the floor of 1 on len keeps the division valid at the sun
                // itself.
                const double ux = -dx / len * 6, uy = -dy / 1.3 / len * 6;
                const double toward = density(x + ux, y + uy);
                // Where the cloud is thinner on the sun's side, cd - toward is positive and the
                // pixel brightens; where it thickens that way, the pixel falls into shade. The
                // glow lifts clouds close to the sun whatever their slope.
                const double lit = clamp01(0.45 + (cd - toward) * 2.2 + glow * 0.9);
                QColor cc = mix(cloudDark, cloudLit, lit);
                cc = mix(cc, sunColour, glow * glow * 0.7);
                c = mix(c, cc, cd * 0.92);
            }
            // the sun's disc, behind thin cloud
            if (d < sunRadius * 0.12)
                c = mix(c, QColor(255, 250, 232), (1.0 - cd * 0.6) * smoothstep(sunRadius * 0.12, sunRadius * 0.1, d));
            img.setPixelColor(x, y, c);
        }
}

// Returns one screen height per column, from 0 to width inclusive. The extra last entry is
// expected by paintLand, which stops one short of the end. Smaller values are higher on the
// screen, so the noise is subtracted from baseY. The same seed gives the same skyline.
std::vector<double> ridge(int width, double baseY, double amplitude, double roughness, uint32_t seed)
{
    std::vector<double> ys(size_t(width) + 1);
    for (int x = 0; x <= width; ++x) {
        // Roughness shortens the wavelength: 2.0 gives features 110 pixels long instead of 220.
        const double n = fbm(x / (220.0 / roughness), 0.37 * seed, 6, seed);
        // Folding the noise about its middle makes sharp crests: a value of 0.5 gives 1, while 0.3
        // and 0.7 both give 0.6. The smooth noise above supplies the broad mass of the range and
        // this term the peaks.
        const double r = 1.0 - std::fabs(2.0 * fbm(x / (140.0 / roughness), 1.7, 4, seed + 5) - 1.0);
        ys[size_t(x)] = baseY - amplitude * (0.55 * n + 0.45 * r);
    }
    return ys;
}

// Fills the ground below a ridge line, shading from top to bottom colour by depth and dissolving
// between fadeY and fadeY + fade. Entry 0 of ridgeY belongs to screen column x0. It blends over
// the picture, so anything standing on the land, such as the castle, can be painted first and have
// its foot covered.
void paintLand(QImage& img, const std::vector<double>& ridgeY, const QColor& top, const QColor& bottom,
               double bottomY, double texture, uint32_t seed, int x0, double fadeY, double fade)
{
    // The ridge may be narrower than the image. The title's low hills have 661 entries, so
    // painting ends after column 659 and the rest of the picture is left alone.
    const int w = std::min(img.width(), x0 + int(ridgeY.size()) - 1);
    for (int x = std::max(0, x0); x < w; ++x) {
        const double t0 = ridgeY[size_t(x - x0)];
        // A ridge may run off the bottom of the picture, as the title's foreground does on the
        // right. Such columns have nothing to paint.
        if (t0 >= img.height())
            continue;
        // Starting at the floor of the ridge height includes the pixel that the edge only partly
        // covers.
        for (int y = std::max(0, int(std::floor(t0))); y < img.height(); ++y) {
            if (y > fadeY + fade)
                break;
            // Coverage of the edge pixel gives a smooth skyline: with t0 = 300.25, row 300 gets
            // 0.75 and row 301 gets 1. The second factor thins the land out towards its lower
            // limit, so it melts into the plain without an edge.
            const double cover = clamp01(y + 1 - t0) * (1.0 - smoothstep(fadeY, fadeY + fade, y));
            // The floor of 1 guards the division where the ridge dips to bottomY or below it.
            const double k = clamp01((y - t0) / std::max(1.0, bottomY - t0));
            QColor c = mix(top, bottom, k);
            if (texture > 0)
                c = scaled(c, 1.0 + texture * (fbm(x / 18.0, y / 7.0, 4, seed) - 0.5));
            blend(img, x, y, c, cover);
        }
    }
}

// Builds a column of smoke from soft overlapping puffs, working up from its foot at (x, y). Height
// and width are in pixels. lightDir is a screen direction, so a negative y means light from above;
// it shifts the small bright puffs towards the sun. The seed fixes both the sway and the scatter.
void paintSmoke(QImage& img, double x, double y, double height, double width, const QColor& colour,
                double opacity, uint32_t seed, QPointF lightDir)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    // the glow of the fire at the foot of the column
    {
        // Opacity is capped at 1 here so that the alpha cannot pass 140, whatever the caller
        // gives.
        QRadialGradient g(QPointF(x, y), width * 1.2);
        g.setColorAt(0, QColor(255, 170, 80, int(140 * std::min(1.0, opacity))));
        g.setColorAt(1, QColor(255, 120, 40, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), width * 1.2, width * 0.7);
    }
    // About one step for every four pixels, with at least eight so that a short column still
    // closes up. A height of 250 gives 62 steps.
    const int steps = std::max(8, int(height / 4));
    const QColor shadow = mix(colour, QColor(20, 16, 18), 0.55);
    const QColor litSide = mix(colour, QColor(255, 220, 180), 0.35);
    for (int i = 0; i < steps; ++i) {
        // t runs from 0 at the foot to just under 1, so the fading power below has a positive
        // base. The sideways lean grows with t squared: for a width of 40 it is 24 pixels to the
        // right at half height, plus the sway from the noise.
        const double t = double(i) / steps;
        // the column leans with the wind and spreads as it rises
        const double drift = (fbm(t * 2.5, 0.5, 3, seed) - 0.5) * width * 1.6 + t * t * width * 2.4;
        const QPointF c(x + drift, y - t * height);
        const double r = width * (0.3 + 1.3 * t);
        // The smoke thins as it spreads: at full opacity the puffs have an alpha of 0.55 at the
        // foot and about 0.26 at half height.
        const double a = clamp01(opacity * 0.55 * std::pow(1.0 - t, 1.1));
        for (int k = 0; k < 2; ++k) {
            const QPointF q = c + QPointF(rng.range(-0.5, 0.5) * r, rng.range(-0.3, 0.3) * r);
            const double rr = r * rng.range(0.45, 0.75);
            // The colour is taken by value, so setting its alpha leaves the caller's colour alone.
            // The edge keeps the same hue with zero alpha, which lets the puff fade out at its
            // radius.
            auto puff = [&](QPointF at, double radius, QColor col, double alpha) {
                QRadialGradient g(at, radius);
                col.setAlphaF(float(alpha));
                QColor mid = col;
                mid.setAlphaF(float(alpha * 0.8));
                QColor edge = col;
                edge.setAlpha(0);
                g.setColorAt(0, col);
                g.setColorAt(0.7, mid);
                g.setColorAt(1, edge);
                p.setBrush(g);
                p.drawEllipse(at, radius, radius * 0.85);
            };
            // The foot is dark and the smoke reaches its own colour two thirds of the way up,
            // where t * 1.5 becomes 1. A smaller, fainter lit puff then goes on top of each dark
            // one, so their order matters.
            puff(q, rr, mix(shadow, colour, std::min(1.0, t * 1.5)), a);
            // the side that faces the light
            puff(q + lightDir * rr * 0.35, rr * 0.6, litSide, a * 0.55);
        }
    }
}

// Draws the castle in its own units, with x = 0 at the middle of the gate, y = 0 at the ground and
// negative y upwards; s is pixels per unit. At s = 0.78 the 224-unit wall is about 175 pixels
// wide. Parts go on from back to front: roofs, church, wall, towers, keep, gate. All random
// choices share one generator, so adding or moving a draw changes the later ones.
void paintFortress(QImage& img, double cx, double baseY, double s, const QColor& stone, const QColor& lit,
                   const QColor& flagColour, double windPhase, bool ruined, uint32_t seed)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    auto X = [&](double v) { return cx + v * s; };
    auto Y = [&](double v) { return baseY + v * s; };
    // Corners are given as left, top, right, bottom in castle units. The gradient runs from lit on
    // the left to bare stone on the right across each block, so every block reads as a separate
    // solid.
    auto block = [&](double x0, double y0, double x1, double y1) {
        QLinearGradient g(QPointF(X(x0), 0), QPointF(X(x1), 0));
        g.setColorAt(0, lit);
        g.setColorAt(0.45, mix(lit, stone, 0.6));
        g.setColorAt(1, stone);
        p.setBrush(g);
        p.drawRect(QRectF(QPointF(X(x0), Y(y0)), QPointF(X(x1), Y(y1))));
    };
    // One merlon every two widths. The 0.01 allows for rounding in the running x, so that a last
    // merlon which just fits is kept. Random numbers are drawn only for a broken wall, and two
    // times in five the merlon is left out. The base reaches half a unit into the wall to hide the
    // seam.
    auto merlons = [&](double x0, double x1, double y, double mw, double mh, bool broken) {
        for (double x = x0; x + mw <= x1 + 0.01; x += mw * 2) {
            if (broken && rng.uniform() < 0.4)
                continue;
            block(x, y - mh, x + mw, y + 0.5);
        }
    };
    // The roof overhangs the tower by two units on each side; h is the height from the eaves to
    // the tip.
    auto cone = [&](double x0, double x1, double y, double h, const QColor& roof) {
        QPolygonF poly;
        poly << QPointF(X(x0 - 2), Y(y)) << QPointF(X(x1 + 2), Y(y)) << QPointF(X((x0 + x1) / 2), Y(y - h));
        QLinearGradient g(QPointF(X(x0), 0), QPointF(X(x1), 0));
        g.setColorAt(0, mix(roof, lit, 0.45));
        g.setColorAt(1, scaled(roof, 0.6));
        p.setBrush(g);
        p.drawPolygon(poly);
    };
    // x1 and y1 limit where a window may start, not where it ends. A window is 2.2 by 4.5 units.
    auto windows = [&](double x0, double x1, double y0, double y1, double stepX, double stepY) {
        for (double y = y0; y < y1; y += stepY)
            for (double x = x0; x < x1; x += stepX) {
                // The ruined test comes first, so an intact castle draws no random numbers here.
                // In a ruin about a third of the windows burn.
                const bool fire = ruined && rng.uniform() < 0.35;
                p.setBrush(fire ? QColor(255, 150, 60) : mix(stone, QColor(10, 8, 10), 0.6));
                p.drawRect(QRectF(X(x), Y(y), 2.2 * s, 4.5 * s));
            }
    };
    // The pole rises from (x, y) and the cloth flies to the right of its top. The pole is at least
    // one pixel wide, however small the castle.
    auto flag = [&](double x, double y, double pole, double size) {
        p.setPen(QPen(mix(stone, QColor(0, 0, 0), 0.4), std::max(1.0, 1.2 * s)));
        p.drawLine(QPointF(X(x), Y(y)), QPointF(X(x), Y(y - pole)));
        // The pen has to be cleared after the pole, or the cloth and every block painted later
        // would get an outline.
        p.setPen(Qt::NoPen);
        const QPointF top(X(x), Y(y - pole));
        const double L = size * s, H = size * 0.62 * s;
        QPainterPath f;
        const int n = 12;
        f.moveTo(top);
        // The wave is multiplied by u, so the cloth is still at the pole and swings most at its
        // free end. The lower edge runs back with a small phase shift, and closing the path gives
        // the outline.
        for (int i = 1; i <= n; ++i) {
            const double u = double(i) / n;
            f.lineTo(top + QPointF(u * L, std::sin(u * 5 + windPhase) * H * 0.18 * u));
        }
        for (int i = n; i >= 0; --i) {
            const double u = double(i) / n;
            f.lineTo(top + QPointF(u * L * 0.97, H + std::sin(u * 5 + windPhase + 0.4) * H * 0.18 * u));
        }
        f.closeSubpath();
        QLinearGradient g(top, top + QPointF(L, 0));
        for (int i = 0; i <= 6; ++i) {
            const double u = i / 6.0;
            g.setColorAt(u, scaled(flagColour, 0.85 + 0.3 * std::sin(u * 5 + windPhase + 1.2)));
        }
        p.setBrush(g);
        p.drawPath(f);
    };

    // roofs of the town behind the wall
    for (int i = 0; i < 16; ++i) {
        // Sixteen roofs about 13 units apart, each shifted by up to three. Their eaves at -30 lie
        // below the wall's top at -32, so the wall painted afterwards hides the flat bases.
        const double x = -100 + i * 13 + rng.range(-3, 3);
        const double h = rng.range(8, 16);
        const double w = rng.range(10, 15);
        QPolygonF roof;
        roof << QPointF(X(x), Y(-30)) << QPointF(X(x + w), Y(-30)) << QPointF(X(x + w * 0.5), Y(-30 - h));
        p.setBrush(mix(stone, QColor(120, 60, 40), 0.25));
        p.drawPolygon(roof);
    }
    // church
    block(58, -70, 68, -30);
    cone(58, 68, -70, 34, mix(stone, QColor(60, 70, 90), 0.3));
    // curtain wall
    block(-112, -32, 112, 0);
    // Only the curtain wall and the keep lose merlons in a ruin; the inner towers pass false and
    // keep theirs.
    merlons(-112, 112, -32, 5, 5, ruined);
    windows(-100, 100, -22, -12, 18, 20);
    // towers
    const double towers[] = {-118, -56, 56, 118};
    // The outer towers are taller and carry a cone and a flag; the inner two end in merlons. In a
    // ruin the right inner tower gets a jagged outline instead and skips the windows and top.
    for (int i = 0; i < 4; ++i) {
        const double tx = towers[i];
        const bool outer = (i == 0 || i == 3);
        const double h = outer ? 58 : 50;
        if (ruined && i == 2) {
            // a tower broken by the guns
            QPolygonF broken;
            broken << QPointF(X(tx - 11), Y(0)) << QPointF(X(tx - 11), Y(-h + 6)) << QPointF(X(tx - 6), Y(-h + 14))
                   << QPointF(X(tx - 1), Y(-h + 4)) << QPointF(X(tx + 4), Y(-h + 18)) << QPointF(X(tx + 11), Y(-h + 24))
                   << QPointF(X(tx + 11), Y(0));
            QLinearGradient g(QPointF(X(tx - 11), 0), QPointF(X(tx + 11), 0));
            g.setColorAt(0, lit);
            g.setColorAt(1, stone);
            p.setBrush(g);
            p.drawPolygon(broken);
            continue;
        }
        block(tx - 11, -h, tx + 11, 0);
        // The x range is three units wide with a step of ten, so this gives a single column of
        // windows.
        windows(tx - 2, tx + 1, -h + 10, -12, 10, 16);
        if (outer) {
            cone(tx - 11, tx + 11, -h, 26, mix(stone, QColor(60, 70, 90), 0.3));
            flag(tx, -h - 26, 14, 14);
        } else {
            merlons(tx - 11, tx + 11, -h, 4, 4, false);
        }
    }
    // the keep
    block(-24, -100, 24, -30);
    merlons(-26, 26, -100, 5, 6, ruined);
    // A cornice two units wider than the keep, painted over the feet of the merlons to tie them to
    // the wall.
    block(-26, -102, 26, -98);
    windows(-14, 12, -88, -40, 12, 18);
    block(-8, -124, 8, -100);
    cone(-8, 8, -124, 20, mix(stone, QColor(60, 70, 90), 0.3));
    // The keep is stacked by hand: walls to -100, turret to -124, cone to -144, and the pole on
    // its tip. A change in one height has to be carried into those above it.
    flag(0, -144, 22, 26);
    // the gate
    QPainterPath gate;
    gate.moveTo(X(-8), Y(0));
    gate.lineTo(X(-8), Y(-12));
    // The control point at -22 puts the crown of the arch at -17, since the curve passes halfway
    // between it and the springing line at -12.
    gate.quadTo(X(0), Y(-22), X(8), Y(-12));
    gate.lineTo(X(8), Y(0));
    gate.closeSubpath();
    p.setBrush(ruined ? QColor(255, 120, 40) : mix(stone, QColor(0, 0, 0), 0.6));
    p.drawPath(gate);
}

// Draws a tank as a silhouette about its own origin, the middle of the tracks near ground level.
// The tracks reach two units below y, so the tank sits slightly into the land. All the shapes
// share one opaque colour, so overlaps don't show.
void paintTank(QImage& img, double x, double y, double s, const QColor& colour, bool facingRight)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x, y);
    // A negative x scale mirrors the drawing, which is designed facing right. Pen widths are
    // scaled as well, so the outlines stay in proportion.
    p.scale(facingRight ? s : -s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // tracks
    p.drawRoundedRect(QRectF(-46, -14, 92, 16), 8, 8);
    // hull
    QPolygonF hull;
    hull << QPointF(-48, -13) << QPointF(-42, -26) << QPointF(30, -26) << QPointF(50, -15) << QPointF(46, -12);
    p.drawPolygon(hull);
    // turret, gun, cupola, aerial
    QPolygonF turret;
    turret << QPointF(-24, -26) << QPointF(-20, -40) << QPointF(14, -40) << QPointF(22, -30) << QPointF(20, -26);
    p.drawPolygon(turret);
    p.drawRect(QRectF(18, -36, 50, 4));
    p.drawRect(QRectF(64, -37.5, 8, 7));
    p.drawRoundedRect(QRectF(-14, -46, 12, 7), 3, 3);
    p.setPen(QPen(colour, 1.2));
    p.drawLine(QPointF(-20, -40), QPointF(-30, -78));
    // a lighter rim along the top edges, as against a bright sky
    p.setPen(QPen(mix(colour, QColor(255, 200, 140), 0.25), 1.0));
    p.drawLine(QPointF(-42, -26), QPointF(30, -26));
    p.drawLine(QPointF(-20, -40), QPointF(14, -40));
    p.setPen(Qt::NoPen);
    p.setBrush(mix(colour, QColor(0, 0, 0), 0.35));
    // Six wheels 13.6 units apart, with centres from -34 to 34, which keeps them inside the
    // 92-unit tracks.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(-34 + i * 13.6, -6), 5.2, 5.2);
}

// Draws a figure with its feet at (x, y), about 71 units tall to the top of the helmet; s is
// pixels per unit. Pose 1 marches, 2 cheers, 3 holds a pole; other values stand with the rifle
// slung.
void paintSoldier(QImage& img, double x, double y, double s, const QColor& colour, int pose)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x, y);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Marching only widens the stance, moving each foot 7 units out instead of 2.5. It has no case
    // in the switch below and uses the default arms and rifle.
    const double step = pose == 1 ? 7 : 2.5;
    // legs and boots
    QPolygonF l1, l2;
    l1 << QPointF(-6, -32) << QPointF(0, -32) << QPointF(-1.5 - step, -1) << QPointF(-7.5 - step, -1);
    l2 << QPointF(-1, -32) << QPointF(6, -32) << QPointF(6.5 + step, -1) << QPointF(1 + step, -1);
    p.drawPolygon(l1);
    p.drawPolygon(l2);
    p.drawRoundedRect(QRectF(-9.5 - step, -4, 8.5, 4), 1.5, 1.5);
    p.drawRoundedRect(QRectF(0.5 + step, -4, 8.5, 4), 1.5, 1.5);
    // greatcoat: shoulders, belt, skirt
    QPainterPath coat;
    coat.moveTo(-8.5, -55);
    coat.quadTo(0, -58, 8.5, -55);
    coat.lineTo(7.5, -38);
    coat.lineTo(9.5, -26);
    coat.lineTo(-9.5, -26);
    coat.lineTo(-7.5, -38);
    coat.closeSubpath();
    p.drawPath(coat);
    // pack on the back
    p.drawRoundedRect(QRectF(-12.5, -54, 6, 14), 2, 2);
    // neck, head and helmet
    p.drawRect(QRectF(-2, -60, 4, 5));
    p.drawEllipse(QPointF(0.6, -63.5), 4.2, 4.8);
    QPainterPath helmet;
    helmet.moveTo(-7.5, -64);
    helmet.cubicTo(-7, -73, 7, -73, 7.5, -64);
    helmet.lineTo(9, -63);
    helmet.lineTo(-9, -63);
    helmet.closeSubpath();
    p.drawPath(helmet);
    const QPen arm(colour, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen gun(colour, 2.2, Qt::SolidLine, Qt::RoundCap);
    // Draws an arm through shoulder, elbow and hand. It leaves the thick arm pen set, so a pose
    // with a rifle has to choose the gun pen afterwards.
    auto limb = [&](QPointF a, QPointF b, QPointF c) {
        p.setPen(arm);
        p.setBrush(Qt::NoBrush);
        QPainterPath l;
        l.moveTo(a);
        l.lineTo(b);
        l.lineTo(c);
        p.drawPath(l);
    };
    switch (pose) {
    case 2: // cheering, rifle raised over the head
        limb(QPointF(6, -53), QPointF(11, -64), QPointF(13, -76));
        limb(QPointF(-6, -53), QPointF(-10, -64), QPointF(-11, -76));
        p.setPen(gun);
        p.drawLine(QPointF(-24, -79), QPointF(22, -75));
        break;
    case 3: // holding a banner pole (drawn by the caller) in both hands
        // Both hands close at about x = 8, so a caller has to plant the pole roughly eight units
        // to the right of the soldier. The title puts the soldier at 60 and the banner at 68.
        limb(QPointF(6, -53), QPointF(9, -60), QPointF(8, -70));
        limb(QPointF(-6, -53), QPointF(-2, -44), QPointF(7, -46));
        break;
    default: // rifle slung on the shoulder
        limb(QPointF(6, -53), QPointF(9, -44), QPointF(6, -37));
        limb(QPointF(-6, -53), QPointF(-8, -43), QPointF(-6, -35));
        p.setPen(gun);
        p.drawLine(QPointF(4, -36), QPointF(12, -84));
        break;
    }
}

// (x, y) is the foot of the pole. poleHeight is in pixels and is not multiplied by s, which scales
// only the cloth, the emblem and the line widths.
void paintBanner(QImage& img, double x, double y, double poleHeight, double s, const QColor& pole,
                 const QColor& cloth, double phase)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pole, std::max(1.0, 2.4 * s), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x, y - poleHeight));
    p.setPen(Qt::NoPen);
    const QPointF top(x + 1, y - poleHeight + 3 * s);
    const double L = 70 * s, H = 44 * s;
    QPainterPath f;
    const int n = 24;
    // Maps a point of the flat cloth to the screen, with u running from the pole to the free end
    // and v from top to bottom. At u = 0 everything but v * H vanishes, so the cloth stays fixed
    // to the pole. Both edges and the emblem's centre use this one function and so move together.
    auto wave = [&](double u, double v) {
        return QPointF(u * L * (1 - 0.06 * std::sin(u * 3 + phase)),
                       v * H + std::sin(u * 6.0 + phase) * H * 0.16 * u + u * u * H * 0.12);
    };
    f.moveTo(top + wave(0, 0));
    for (int i = 1; i <= n; ++i)
        f.lineTo(top + wave(double(i) / n, 0));
    for (int i = n; i >= 0; --i)
        f.lineTo(top + wave(double(i) / n, 1));
    f.closeSubpath();
    QLinearGradient g(top, top + QPointF(L, 0));
    for (int i = 0; i <= 12; ++i) {
        const double u = i / 12.0;
        // Shades the folds between 0.78 and 1.10 of the cloth's colour along its length, using the
        // same frequency as the wave and the same phase with an offset.
        g.setColorAt(u, scaled(cloth, 0.78 + 0.32 * (0.5 + 0.5 * std::cos(u * 6.0 + phase + 0.8))));
    }
    p.setBrush(g);
    p.drawPath(f);
    // a pale emblem: a hexagon, the army's mark
    const QPointF c = top + wave(0.42, 0.5);
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts a corner at the top and at the bottom of the hexagon.
        const double a = M_PI / 6 + M_PI / 3 * i;
        hex << c + QPointF(std::cos(a) * H * 0.26, std::sin(a) * H * 0.26);
    }
    p.setPen(QPen(mix(cloth, QColor(255, 240, 200), 0.65), std::max(1.0, 2.2 * s)));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hex);
}

// Darkens the picture away from the centre of area, by distance measured in half widths and half
// heights. The area must not be empty. At its corners d is 1.41, past the upper limit of 1.35, so
// they get the full strength, as do pixels farther out.
void vignette(QImage& img, const QRectF& area, double strength)
{
    const QPointF c = area.center();
    const double rx = area.width() / 2, ry = area.height() / 2;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x - c.x()) / rx, dy = (y - c.y()) / ry;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double k = smoothstep(0.55, 1.35, d) * strength;
            if (k > 0)
                img.setPixelColor(x, y, scaled(img.pixelColor(x, y), 1.0 - k));
        }
}

// Varies brightness with fine noise per pixel plus softer blotches. It multiplies the colour, so
// dark parts change less than bright ones and black stays black. It belongs after all other
// painting, so that every layer gets the same texture.
void grain(QImage& img, double amount, uint32_t seed)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double n = (hash2(x, y, seed) - 0.5) * amount + (fbm(x / 2.5, y / 2.5, 2, seed + 1) - 0.5) * amount * 0.8;
            img.setPixelColor(x, y, scaled(img.pixelColor(x, y), 1.0 + n));
        }
}

} // namespace scene

namespace {

using namespace scene;

// A ground plane seen from a low viewpoint: fields, hedges, a road and a river, in perspective.
struct Ground {
    // horizon and cx are the screen position of the vanishing point, camH is the eye's height
    // above the plane in ground units, and focal is in pixels.
    double horizon, cx, camH, focal;
    // Finds the ground point under a screen point. For the title, row 418 is 100 below the
    // horizon, so Z = 30 * 600 / 100 = 180. At or above the horizon it returns false and leaves X
    // and Z unset, so the result must be checked before they are used.
    bool toGround(double sx, double sy, double& X, double& Z) const
    {
        if (sy <= horizon + 0.5)
            return false;
        Z = camH * focal / (sy - horizon);
        X = (sx - cx) * Z / focal;
        return true;
    }
    // The inverse of toGround: Z = 180 comes back to row 318 + 18000 / 180 = 418. Z must be
    // positive.
    QPointF toScreen(double X, double Z) const { return {cx + X * focal / Z, horizon + camH * focal / Z}; }
};

// The look of a ground plane, filled in by the caller. fields must hold at least one colour, and
// fog, seed and roadX have no usable default, so they must be set before paintGround runs.
struct GroundLook {
    std::vector<QColor> fields;
    QColor hedge, road, haze, water, light;
    // An exponential scale and not a hard limit: at Z = fog the haze makes up about 63 percent of
    // the colour.
    double fog;          // distance at which the haze closes in
    double scorched = 0; // blackened patches of the battle
    std::function<double(double)> roadX;  // X of the road's centre at depth Z
    // Leaving the function empty also means no river.
    std::function<double(double)> riverX; // X of the river at depth Z, NaN for none
    uint32_t seed;
};

// Works backwards from the screen: each pixel is projected on to the plane and coloured from the
// ground point it meets. It overwrites rows yFrom to yTo-1 below the horizon, so the sky and
// mountains go first and anything standing on the plain goes later.
void paintGround(QImage& img, const Ground& g, int yFrom, int yTo, const GroundLook& look)
{
    // The field pattern is turned by about 18 degrees, so its borders run neither straight at the
    // viewer nor level with the horizon.
    const double ca = std::cos(0.32), sa = std::sin(0.32);
    // Starting a row below the horizon keeps Z finite; the sky may therefore reach past the
    // horizon, since these rows cover it.
    for (int y = std::max(yFrom, int(g.horizon) + 1); y < yTo; ++y)
        for (int x = 0; x < img.width(); ++x) {
            double X, Z;
            if (!g.toGround(x + 0.5, y + 0.5, X, Z))
                continue;
            // The size of a pixel on the ground grows with distance. It is used below to widen
            // lines so they don't break up far away, and to soften their edges by about a pixel.
            const double foot = Z / g.focal; // ground units per pixel
            const double u = X * ca - Z * sa, v = X * sa + Z * ca;
            const double cw = 26, ch = 18;
            // Floor is needed because u and v go negative left of the view. A plain cast would
            // round -0.5 to 0 and merge the fields on either side of the axis.
            const int ci = int(std::floor(u / cw)), cj = int(std::floor(v / ch));
            const double fu = u / cw - ci, fv = v / ch - cj;
            const double pick = hash2(ci, cj, look.seed);
            // The remainder keeps the index in range should pick come out as exactly 1.
            QColor c = look.fields[size_t(pick * look.fields.size()) % look.fields.size()];
            // Fine detail fades to nothing where a pixel covers 1.2 ground units, at Z = 720 in
            // the title. Beyond that the furrows would turn into a shimmering pattern.
            const double detail = clamp01(1.0 - foot / 1.2);
            // furrows in some fields
            if (hash2(ci, cj, look.seed + 7) < 0.5)
                c = scaled(c, 1.0 + 0.08 * detail * std::sin((hash2(ci, cj, look.seed + 8) < 0.5 ? fu : fv) * 40));
            c = scaled(c, 0.9 + 0.2 * fbm(X / 9, Z / 9, 3, look.seed + 2));
            // hedgerows along the field edges
            const double edge = std::min({fu, 1 - fu, fv, 1 - fv}) * std::min(cw, ch);
            // The hedge widens with the pixel's footprint so that it stays visible at a distance,
            // while its strength falls from 0.9 to 0.35 as detail fades.
            const double hedgeW = 0.8 + foot * 0.6;
            if (edge < hedgeW)
                c = mix(c, look.hedge, (1.0 - edge / hedgeW) * (0.35 + 0.55 * detail));
            if (look.scorched > 0) {
                const double burn = smoothstep(0.62, 0.75, fbm(X / 40, Z / 40, 4, look.seed + 3));
                c = mix(c, QColor(40, 32, 26), burn * look.scorched);
            }
            // the river, mirroring the sky
            if (look.riverX) {
                // If this gives NaN, dr is NaN too and both comparisons below are false, so no
                // river appears at that depth.
                const double rx = look.riverX(Z);
                const double rw = 3.2 + foot * 0.5;
                const double dr = std::fabs(X - rx);
                // The dark bank is painted wider than the water, which then covers its middle and
                // leaves a strip on each side.
                if (dr < rw + 1.2 + foot)
                    c = mix(c, scaled(look.hedge, 0.8), 0.6);
                if (dr < rw) {
                    QColor wcol = mix(look.water, look.light, 0.25 * fbm(X / 3, Z / 30, 2, look.seed + 4));
                    c = mix(c, wcol, clamp01((rw - dr) / std::max(0.6, foot)));
                }
            }
            // the road
            {
                // The road comes after the river and so runs over it where they cross.
                const double rx = look.roadX(Z);
                const double rw = 1.7 + foot * 0.35;
                const double dr = std::fabs(X - rx);
                if (dr < rw) {
                    const QColor rc = scaled(look.road, 0.92 + 0.14 * fbm(X / 2, Z / 6, 2, look.seed + 5));
                    c = mix(c, rc, clamp01((rw - dr) / std::max(0.5, foot)));
                }
            }
            c = mix(c, look.light, 0.12);
            // Haze is applied last so that fields, river and road all sink into it alike. In the
            // title, Z = 180 gets about 23 percent and Z = 700 about 63 percent.
            const double haze = 1.0 - std::exp(-Z / look.fog);
            c = mix(c, look.haze, haze);
            img.setPixelColor(x, y, c);
        }
}

// The hex grid of the war map laid over the ground, faint in the distance.
void paintHexGrid(QImage& img, const Ground& g, double size, const QColor& line, double nearAlpha, double zMax,
                  const std::function<int(double, double)>& zone, const QColor& zone0, const QColor& zone1,
                  double clipTop)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Keeps the far rows of hexes from spilling over the horizon into the sky.
    p.setClipRect(QRectF(0, clipTop, img.width(), img.height() - clipTop));
    const double w = std::sqrt(3.0) * size;
    for (int j = 0; j < 200; ++j) {
        // Rows are 1.5 sizes apart and every second one is shifted by half a width, which makes
        // the hexes meet exactly. With size 15 the rows lie at 40, 62.5, 85 and so on, and 61 of
        // them fit before 1400.
        const double Z = 40 + j * 1.5 * size;
        if (Z > zMax)
            break;
        // The break above keeps Z at or below zMax, so the base of the power is not negative.
        const double fade = std::pow(1.0 - Z / zMax, 1.6);
        // Half the width of ground to cover at this depth. The factor 0.7 instead of 0.5 allows
        // for a vanishing point that is off the middle of the picture.
        const double halfWidth = (img.width() * 0.7) * Z / g.focal + w;
        for (int i = -int(halfWidth / w) - 2; i <= int(halfWidth / w) + 2; ++i) {
            const double X = i * w + ((j & 1) ? w / 2 : 0);
            QPolygonF poly;
            for (int k = 0; k < 6; ++k) {
                const double a = M_PI / 2 + M_PI / 3 * k;
                const double px = X + std::cos(a) * size, pz = Z + std::sin(a) * size;
                // The clamp keeps the nearest corners in front of the eye, where toScreen is
                // defined.
                poly << g.toScreen(px, std::max(1.0, pz));
            }
            // The zone is decided once, at the hex's centre, so a hex has a single tint. A
            // negative result, or no zone function, leaves it untinted.
            const int zn = zone ? zone(X, Z) : -1;
            if (zn >= 0) {
                QColor t = zn == 0 ? zone0 : zone1;
                t.setAlphaF(float(t.alphaF() * fade));
                p.setPen(Qt::NoPen);
                p.setBrush(t);
                p.drawPolygon(poly);
            }
            QColor l = line;
            l.setAlphaF(float(nearAlpha * fade));
            // Lines thin with distance, from 3.3 pixels at Z = 40 down to 0.6 from Z = 220
            // onwards.
            p.setPen(QPen(l, std::max(0.6, 2.2 * 60 / Z)));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(poly);
        }
    }
}

// A thin line of light along a ridge, strongest near the sun behind it.
void rimLight(QImage& img, const std::vector<double>& ridgeY, const QColor& colour, double sunX, double reach,
              double strength)
{
    // x serves as both screen column and ridge index, so the ridge must begin at the left edge of
    // the picture. The ridge's extra last entry is left out, as in paintLand.
    for (int x = 0; x + 1 < int(ridgeY.size()) && x < img.width(); ++x) {
        const double k = strength * std::exp(-std::fabs(x - sunX) / reach);
        const double y = ridgeY[size_t(x)];
        // Three rows at full, two thirds and one third strength make a soft line just below the
        // edge. It must follow paintLand, which would cover it.
        for (int dy = 0; dy < 3; ++dy) {
            const int yy = int(std::floor(y)) + dy;
            if (yy >= 0 && yy < img.height())
                img.setPixelColor(x, yy, mix(img.pixelColor(x, yy), colour, k * (1.0 - dy / 3.0)));
        }
    }
}

// Text as a path with an outline, a soft shadow and a gradient fill.
void paintTitleText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QGradient& fill,
                    const QColor& outline, double outlineWidth, double glow, double tracking = 0)
{
    // The text is first laid out on a baseline at y = 0, one character at a time, because the
    // extra tracking has to go between characters.
    QPainterPath path;
    QFontMetricsF fm(font);
    double x = 0;
    for (const QChar ch : text) {
        path.addText(QPointF(x, 0), font, QString(ch));
        x += fm.horizontalAdvance(ch) + tracking;
    }
    // The gap after the last character is taken off again, or the text would sit left of centre by
    // half the tracking.
    x -= tracking;
    const QRectF box = path.boundingRect();
    // Horizontally the text is centred by its advance widths, vertically by the drawn shape of the
    // letters, so unused room above or below them doesn't push it off centre.
    path.translate(centre.x() - x / 2, centre.y() + box.height() / 2 - box.bottom());
    p.setRenderHint(QPainter::Antialiasing);
    // shadow and glow
    for (int i = 6; i >= 1; --i) {
        // Strokes go from wide and faint to narrow and dark, and they add up towards the letters.
        // With glow 0.35 the alpha rises from 12 at i = 6 to 44 at i = 1.
        QColor s(0, 0, 0, int(glow * 255 / (i + 1)));
        p.setPen(QPen(s, outlineWidth + i * 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path.translated(2, 3));
    }
    // The stroke is centred on the letter's edge, and the fill drawn afterwards covers its inner
    // half. About half of outlineWidth therefore remains visible.
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    // The gradient is used in picture coordinates, not relative to the text, so callers must place
    // its ends around the height of their centre point.
    p.setBrush(fill);
    p.drawPath(path);
    // a bright inner edge on the top of the letters
    p.setPen(QPen(QColor(255, 250, 220, 110), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(0, -0.8));
}

void birds(QImage& img, QPointF at, int count, double spread, const QColor& colour, uint32_t seed)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The flock is spread wider than it is tall. Each bird is two shallow arcs that meet at
        // this point, with the wing tips raised.
        const QPointF c = at + QPointF(rng.range(-spread, spread), rng.range(-spread * 0.4, spread * 0.4));
        const double w = rng.range(3, 6);
        QPainterPath b;
        b.moveTo(c + QPointF(-w, -w * 0.3));
        b.quadTo(c + QPointF(-w * 0.4, -w * 0.6), c);
        b.quadTo(c + QPointF(w * 0.4, -w * 0.6), c + QPointF(w, -w * 0.3));
        p.setPen(QPen(colour, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(b);
    }
}

// Light rays from the sun through the haze.
void rays(QImage& img, QPointF sun, int count, double length, const QColor& colour, double opacity, uint32_t seed)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Angles between about -171 and -9 degrees point upwards, as y grows downwards, so no ray
        // goes below the sun.
        const double a = rng.range(-M_PI * 0.95, -M_PI * 0.05);
        const double wdt = rng.range(0.02, 0.06);
        QPolygonF ray;
        ray << sun << sun + QPointF(std::cos(a - wdt), std::sin(a - wdt)) * length
            << sun + QPointF(std::cos(a + wdt), std::sin(a + wdt)) * length;
        // The colour reaches zero alpha at the full length, so the far end of the wedge leaves no
        // visible edge.
        QRadialGradient gr(sun, length);
        QColor c0 = colour;
        c0.setAlphaF(float(opacity * rng.range(0.5, 1.0)));
        QColor c1 = colour;
        c1.setAlpha(0);
        gr.setColorAt(0, c0);
        gr.setColorAt(1, c1);
        p.setBrush(gr);
        p.drawPolygon(ray);
    }
}

} // namespace

// Paints the title picture from back to front, each layer covering the feet or edges of the one
// before; changing the order would expose them. The square image is larger than the part it is
// composed for: the vignette and all the lettering are placed within the top left 857 by 561
// pixels.
void writeTitle(const fs::path& root)
{
    const int W = 1000, H = 1000;
    const double shownW = 857, shownH = 561;
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(Qt::black);

    const double horizon = 318;
    const QPointF sun(596, 268);
    paintSky(img, 0, int(horizon) + 40,
             {{0, QColor(14, 18, 40)}, {110, QColor(38, 44, 78)}, {200, QColor(112, 80, 96)},
              {262, QColor(214, 128, 78)}, {318, QColor(248, 190, 112)}},
             sun, 130, QColor(255, 196, 116), 0.5, QColor(255, 206, 150), QColor(58, 46, 66), 11);
    // The rays come before the mountains, so the land hides their lower ends.
    rays(img, sun, 14, 520, QColor(255, 210, 150), 0.10, 12);

    // far mountains in the haze, then a nearer range
    paintLand(img, ridge(W, 300, 66, 1.0, 21), QColor(112, 92, 118), QColor(150, 112, 112), 330, 0.03, 22);
    paintLand(img, ridge(W, 312, 34, 1.6, 23), QColor(86, 70, 90), QColor(118, 90, 94), 330, 0.04, 24);

    // the plain in perspective, with the war map's hexes over it
    const Ground ground{horizon, 428, 30, 600};
    GroundLook look;
    look.fields = {QColor(92, 106, 52), QColor(120, 120, 58), QColor(138, 118, 64), QColor(78, 98, 50),
                   QColor(150, 132, 76), QColor(104, 92, 54)};
    look.hedge = QColor(40, 52, 26);
    look.road = QColor(176, 146, 100);
    look.haze = QColor(206, 150, 112);
    look.water = QColor(232, 170, 112);
    look.light = QColor(255, 190, 120);
    look.fog = 700;
    look.scorched = 0.7;
    // The straight part leads to screen column 640, near the castle at 642: far away the slope
    // gives 428 + 212. The bends shrink beyond Z = 160, so the road doesn't swing wildly near the
    // horizon.
    look.roadX = [&](double Z) { return (640.0 - 428.0) / 600.0 * Z + 26 * std::sin(Z / 70.0) * std::min(1.0, 160 / Z); };
    look.riverX = [&](double Z) { return -0.28 * Z - 30 + 36 * std::sin(Z / 110.0 + 1.0); };
    look.seed = 31;
    paintGround(img, ground, int(horizon), H, look);
    paintHexGrid(
        img, ground, 15, QColor(255, 222, 160), 0.55, 1400,
        [](double X, double Z) {
            // A wavy front line between the two sides, with a strip 14 units wide on either side
            // left untinted. At Z = 120 the front is at about 47, so X = 20 gives 0, X = 40 gives
            // -1 and X = 70 gives 1.
            const double front = 10 + 0.1 * Z + 30 * std::sin(Z / 120.0);
            if (std::fabs(X - front) < 14)
                return -1;
            return X < front ? 0 : 1;
        },
        QColor(60, 110, 230, 70), QColor(230, 60, 40, 70), horizon + 2);

    // the hill of the castle town and the castle against the sun
    {
        std::vector<double> hill(size_t(W) + 1);
        for (int x = 0; x <= W; ++x) {
            const double d = (x - 642) / 170.0;
            // A smooth hump 52 pixels high centred on column 642, with a little noise for an
            // uneven outline.
            hill[size_t(x)] = 332 - 52 * std::exp(-d * d * 1.6) + 4 * (fbm(x / 30.0, 3.3, 3, 41) - 0.5);
        }
        // The castle's foot at 290 lies below the hill's crest at about 280, so the hill painted
        // next covers it and the walls seem to stand behind the brow.
        paintFortress(img, 642, 290, 0.78, QColor(40, 30, 40), QColor(150, 96, 80), sideFlag(0), 0.6, false, 42);
        paintLand(img, hill, QColor(52, 40, 42), QColor(92, 74, 56), 360, 0.08, 43, 0, 330, 30);
        rimLight(img, hill, QColor(255, 190, 120), sun.x(), 120, 0.7);
    }
    // low hills on the left, in the haze of the plain, sinking into it towards the castle's hill
    // (no edge of their own anywhere), and the smoke of the fighting
    {
        std::vector<double> low = ridge(660, 340, 22, 2.0, 51);
        // From column 300 on, the ridge is drawn down to 362, which it reaches at 640. That is
        // exactly where the fade below ends (340 + 22), so the hills have vanished before their
        // last column.
        for (size_t x = 0; x < low.size(); ++x)
            low[x] += smoothstep(300, 640, double(x)) * (362 - low[x]);
        paintLand(img, low, QColor(112, 92, 80), QColor(128, 106, 76), 370, 0.06, 52, 0, 340, 22);
    }
    // The light direction points to the sun at column 596: to the right for these two columns of
    // smoke and to the left for the one at 790.
    paintSmoke(img, 250, 372, 250, 40, QColor(118, 100, 100), 1.0, 61, QPointF(0.8, -0.4));
    paintSmoke(img, 452, 352, 190, 30, QColor(128, 108, 104), 0.9, 62, QPointF(0.8, -0.4));
    paintSmoke(img, 790, 350, 140, 22, QColor(128, 108, 104), 0.8, 63, QPointF(-0.8, -0.4));

    // the foreground: a ridge with an armoured column and infantry, and a banner
    {
        std::vector<double> fg(size_t(W) + 1);
        for (int x = 0; x <= W; ++x) {
            const double t = x / 400.0;
            // The ridge falls away to the right: about 446 at the left edge and 566 at column 400,
            // just below the shown part. Farther right it leaves the image, and paintLand skips
            // those columns.
            fg[size_t(x)] = 446 + 120 * t * t + 14 * (fbm(x / 40.0, 7.7, 4, 71) - 0.5);
        }
        paintLand(img, fg, QColor(30, 24, 22), QColor(14, 12, 12), 600, 0.1, 72);
        const QColor sil(22, 18, 18);
        paintTank(img, 150, 462, 1.05, sil, true);
        // Four pixels below the ridge line, so the boots sink into the ground instead of hovering
        // on its uneven edge.
        paintSoldier(img, 250, fg[250] + 4, 0.95, sil, 1);
        paintSoldier(img, 284, fg[284] + 4, 0.9, sil, 0);
        paintSoldier(img, 60, fg[60] + 4, 1.0, sil, 3);
        paintBanner(img, 68, fg[68] + 4, 128, 0.9, sil, sideFlag(1), 0.4);
        // a crest of grass along the ridge
        QPainter p(&img);
        // This painter lives only inside the block. It has to be gone before the lettering opens
        // another on the same image, since Qt allows one active painter at a time.
        p.setRenderHint(QPainter::Antialiasing);
        Rng rng(73);
        for (int i = 0; i < 320; ++i) {
            // The upper limit keeps the index within fg and the grass on the part of the ridge
            // that can be seen.
            const double x = rng.range(0, 420);
            const double y = fg[size_t(x)] + 1;
            p.setPen(QPen(sil, 1.0));
            p.drawLine(QPointF(x, y), QPointF(x + rng.range(-3, 3), y - rng.range(3, 9)));
        }
    }
    // Done before the lettering, so the text keeps its full brightness.
    vignette(img, QRectF(0, 0, shownW, shownH), 0.55);

    // lettering
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    {
        QFont f(mincho());
        f.setPixelSize(128);
        QLinearGradient gold(QPointF(0, 50), QPointF(0, 170));
        gold.setColorAt(0.0, QColor(255, 246, 200));
        gold.setColorAt(0.45, QColor(236, 190, 92));
        gold.setColorAt(0.55, QColor(196, 136, 48));
        gold.setColorAt(1.0, QColor(250, 214, 130));
        paintTitleText(p, QStringLiteral("Corvane"), f, QPointF(shownW / 2, 112), gold, QColor(46, 24, 8), 5, 0.35, 6);
    }
    {
        // an ornamental rule with a hexagon in the middle
        const double y = 186, cx = shownW / 2;
        // The gradient is used as the brush of the pen, which lets the two lines fade out at their
        // outer ends. They stop 16 pixels from the middle to leave room for the hexagon of radius
        // 9.
        QLinearGradient rule(QPointF(cx - 230, 0), QPointF(cx + 230, 0));
        rule.setColorAt(0, QColor(230, 190, 110, 0));
        rule.setColorAt(0.5, QColor(240, 206, 130, 230));
        rule.setColorAt(1, QColor(230, 190, 110, 0));
        p.setPen(QPen(QBrush(rule), 1.6));
        p.drawLine(QPointF(cx - 230, y), QPointF(cx - 16, y));
        p.drawLine(QPointF(cx + 16, y), QPointF(cx + 230, y));
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI / 6 + M_PI / 3 * i;
            hex << QPointF(cx + std::cos(a) * 9, y + std::sin(a) * 9);
        }
        p.setPen(QPen(QColor(246, 214, 140), 1.6));
        p.setBrush(QColor(120, 40, 30, 200));
        p.drawPolygon(hex);
    }
    {
        QFont f(mincho());
        f.setPixelSize(38);
        QLinearGradient ivory(QPointF(0, 200), QPointF(0, 240));
        ivory.setColorAt(0, QColor(255, 252, 240));
        ivory.setColorAt(1, QColor(226, 212, 184));
        paintTitleText(p, QStringLiteral("コルヴァーン戦記"), f, QPointF(shownW / 2, 222), ivory, QColor(30, 18, 12), 3.5,
                       0.3, 8);
    }
    {
        QFont f(pgothic());
        f.setPixelSize(17);
        QLinearGradient pale(QPointF(0, 250), QPointF(0, 270));
        pale.setColorAt(0, QColor(250, 232, 200));
        pale.setColorAt(1, QColor(226, 200, 160));
        paintTitleText(p, QStringLiteral("― ヘックス戦略シミュレーション ―"), f, QPointF(shownW / 2, 258), pale,
                       QColor(30, 18, 12), 2.5, 0.25, 3);
    }
    {
        // the hint, on a dark ribbon
        const QRectF band(0, 512, shownW, 34);
        QLinearGradient rib(band.topLeft(), band.topRight());
        rib.setColorAt(0, QColor(0, 0, 0, 0));
        rib.setColorAt(0.25, QColor(8, 6, 6, 170));
        rib.setColorAt(0.75, QColor(8, 6, 6, 170));
        rib.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rib);
        p.drawRect(band);
        QLinearGradient edge(band.topLeft(), band.topRight());
        edge.setColorAt(0, QColor(220, 180, 100, 0));
        edge.setColorAt(0.5, QColor(230, 190, 110, 200));
        edge.setColorAt(1, QColor(220, 180, 100, 0));
        p.setPen(QPen(QBrush(edge), 1.0));
        // Half a pixel inwards puts each one-pixel line on the ribbon's own outermost row.
        p.drawLine(band.topLeft() + QPointF(0, 0.5), band.topRight() + QPointF(0, 0.5));
        p.drawLine(band.bottomLeft() - QPointF(0, 0.5), band.bottomRight() - QPointF(0, 0.5));
        QFont f(pgothic());
        f.setPixelSize(18);
        QLinearGradient cream(QPointF(0, 520), QPointF(0, 540));
        cream.setColorAt(0, QColor(255, 248, 226));
        cream.setColorAt(1, QColor(232, 214, 176));
        paintTitleText(p, QStringLiteral("ファイル → 新規 でシナリオを選んでください"), f, QPointF(shownW / 2, band.center().y()),
                       cream, QColor(20, 12, 8), 2.0, 0.2, 1);
    }
    // The painter must be closed before grain reads and changes the pixels directly.
    p.end();
    grain(img, 0.05, 81);
    saveBmp(img, root / "data" / "image" / "default.bmp");
}

// Paints both endings into one image, 1580 by 412, the defenders' on the left and the attackers'
// on the right. Each half is painted on an image of its own, because the painting functions work
// across the whole width and would otherwise spill into the other half.
void writeEnding(const fs::path& root)
{
    const int W = 790, H = 412;
    // Not cleared here; the two halves drawn into it later cover every pixel.
    QImage full(2 * W, H, QImage::Format_ARGB32);

    // left: the defenders hold - morning after the battle, the castle stands under blue banners
    {
        QImage img(W, H, QImage::Format_ARGB32);
        img.fill(Qt::black);
        const double horizon = 262;
        const QPointF sun(170, 214);
        paintSky(img, 0, int(horizon) + 30,
                 {{0, QColor(52, 96, 164)}, {120, QColor(118, 160, 206)}, {210, QColor(232, 214, 178)},
                  {262, QColor(252, 226, 170)}},
                 sun, 120, QColor(255, 236, 180), 0.34, QColor(255, 248, 236), QColor(150, 150, 170), 101);
        rays(img, sun, 18, 560, QColor(255, 244, 210), 0.12, 102);
        birds(img, QPointF(300, 90), 9, 60, QColor(40, 44, 60), 103);
        paintLand(img, ridge(W, 240, 50, 1.0, 111), QColor(132, 150, 176), QColor(160, 170, 180), 270, 0.03, 112);
        paintLand(img, ridge(W, 252, 24, 1.8, 113), QColor(104, 124, 136), QColor(130, 146, 140), 270, 0.04, 114);
        const Ground ground{horizon, 395, 26, 520};
        GroundLook look;
        look.fields = {QColor(96, 140, 60), QColor(130, 152, 70), QColor(156, 150, 84), QColor(84, 124, 56),
                       QColor(176, 160, 96), QColor(112, 132, 64)};
        look.hedge = QColor(44, 70, 34);
        look.road = QColor(196, 176, 130);
        look.haze = QColor(220, 214, 190);
        look.water = QColor(150, 190, 220);
        look.light = QColor(255, 236, 190);
        look.fog = 800;
        // As in the title, the road leads to the castle: far away it tends to column 505, where
        // the hill and the fortress are centred.
        look.roadX = [](double Z) { return (505.0 - 395.0) / 520.0 * Z + 22 * std::sin(Z / 60.0) * std::min(1.0, 140 / Z); };
        look.riverX = [](double Z) { return -0.35 * Z - 20 + 30 * std::sin(Z / 90.0); };
        look.seed = 121;
        paintGround(img, ground, int(horizon), H, look);
        std::vector<double> hill(size_t(W) + 1);
        for (int x = 0; x <= W; ++x) {
            const double d = (x - 505) / 150.0;
            hill[size_t(x)] = 276 - 46 * std::exp(-d * d * 1.6) + 3 * (fbm(x / 30.0, 5.1, 3, 131) - 0.5);
        }
        // Base at 238 against a crest near 230, so the hill again hides the foot of the walls.
        paintFortress(img, 505, 238, 0.66, QColor(118, 112, 110), QColor(250, 226, 188), sideFlag(0), 1.1, false, 132);
        paintLand(img, hill, QColor(92, 120, 62), QColor(120, 140, 70), 300, 0.08, 133, 0, 278, 14);
        // a burnt-out wreck of the attackers in the field
        paintTank(img, 300, 300, 0.32, QColor(60, 56, 52), false);
        paintSmoke(img, 300, 292, 90, 8, QColor(150, 146, 140), 0.5, 134);
        // the defenders on the near ridge, cheering under their banner
        std::vector<double> fg(size_t(W) + 1);
        for (int x = 0; x <= W; ++x) {
            const double t = (W - x) / 360.0;
            // The near ridge is highest at the right edge, about 330, and falls to 400 at column
            // 430. Towards the left it drops out of the picture, which leaves the plain and the
            // wreck in view.
            fg[size_t(x)] = 330 + 70 * t * t * (x < W ? 1 : 1) + 10 * (fbm(x / 40.0, 9.1, 4, 141) - 0.5);
        }
        for (auto& v : fg)
            v = std::max(v, 300.0);
        paintLand(img, fg, QColor(46, 62, 34), QColor(24, 32, 20), 420, 0.12, 142);
        const QColor sil(26, 30, 26);
        // Ground height for a figure at column x, sunk by four pixels; x must lie between 0 and W.
        auto on = [&](int x) { return fg[size_t(x)] + 4; };
        paintSoldier(img, 520, on(520), 0.85, sil, 0);
        paintSoldier(img, 562, on(562), 0.9, sil, 2);
        paintSoldier(img, 610, on(610), 0.95, sil, 3);
        // Eight pixels to the right of the soldier in pose 3 at 610, so the pole passes through
        // his hands.
        paintBanner(img, 618, on(618), 130, 0.95, sil, sideFlag(0), 1.5);
        paintSoldier(img, 660, on(660), 0.9, sil, 2);
        paintSoldier(img, 700, on(700), 0.85, sil, 0);
        paintSoldier(img, 742, on(742), 0.9, sil, 2);
        // Applied to each half before they are joined, so each is framed as a picture of its own.
        vignette(img, QRectF(0, 0, W, H), 0.4);
        QPainter p(&full);
        p.drawImage(0, 0, img);
    }
    // right: the attackers take the town - red dusk, smoke, red banners over the broken walls
    {
        QImage img(W, H, QImage::Format_ARGB32);
        img.fill(Qt::black);
        const double horizon = 262;
        const QPointF sun(610, 236);
        paintSky(img, 0, int(horizon) + 30,
                 {{0, QColor(30, 14, 22)}, {100, QColor(86, 30, 34)}, {190, QColor(176, 64, 40)},
                  {262, QColor(240, 130, 60)}},
                 sun, 110, QColor(255, 150, 70), 0.55, QColor(255, 160, 100), QColor(50, 22, 26), 201);
        paintLand(img, ridge(W, 242, 48, 1.0, 211), QColor(84, 36, 40), QColor(120, 54, 46), 270, 0.03, 212);
        paintLand(img, ridge(W, 254, 24, 1.8, 213), QColor(64, 28, 30), QColor(96, 44, 38), 270, 0.04, 214);
        const Ground ground{horizon, 395, 26, 520};
        GroundLook look;
        look.fields = {QColor(84, 70, 44), QColor(104, 84, 52), QColor(118, 90, 56), QColor(72, 64, 40),
                       QColor(96, 70, 46), QColor(110, 96, 60)};
        look.hedge = QColor(34, 26, 20);
        look.road = QColor(150, 110, 80);
        look.haze = QColor(196, 100, 66);
        look.water = QColor(230, 120, 70);
        look.light = QColor(255, 140, 80);
        look.fog = 600;
        look.scorched = 0.9;
        look.roadX = [](double Z) { return (330.0 - 395.0) / 520.0 * Z + 20 * std::sin(Z / 60.0) * std::min(1.0, 140 / Z); };
        look.riverX = [](double Z) { return 0.45 * Z + 40 + 26 * std::sin(Z / 80.0); };
        look.seed = 221;
        paintGround(img, ground, int(horizon), H, look);
        std::vector<double> hill(size_t(W) + 1);
        for (int x = 0; x <= W; ++x) {
            const double d = (x - 330) / 150.0;
            hill[size_t(x)] = 276 - 46 * std::exp(-d * d * 1.6) + 3 * (fbm(x / 30.0, 5.1, 3, 231) - 0.5);
        }
        // The same castle size and height as on the left, but with ruined set: broken merlons,
        // burning windows and gate, and the right inner tower shattered.
        paintFortress(img, 330, 238, 0.66, QColor(44, 26, 30), QColor(196, 106, 70), sideFlag(1), 2.2, true, 232);
        paintLand(img, hill, QColor(48, 30, 28), QColor(76, 50, 36), 300, 0.08, 233, 0, 278, 14);
        paintSmoke(img, 300, 214, 200, 16, QColor(70, 52, 50), 0.95, 234);
        // This smoke rises from the shattered tower, whose centre is at 330 + 56 * 0.66, or about
        // column 367.
        paintSmoke(img, 372, 220, 170, 13, QColor(80, 60, 56), 0.85, 235);
        paintSmoke(img, 150, 290, 120, 12, QColor(90, 70, 64), 0.6, 236);
        paintSmoke(img, 520, 300, 100, 10, QColor(90, 70, 64), 0.55, 237);
        // the armoured column rolls over the near ridge, a red banner in the lead
        std::vector<double> fg(size_t(W) + 1);
        for (int x = 0; x <= W; ++x)
            fg[size_t(x)] = 338 + 0.03 * (x - 400) + 8 * (fbm(x / 40.0, 9.7, 4, 241) - 0.5);
        paintLand(img, fg, QColor(32, 20, 18), QColor(14, 8, 8), 420, 0.12, 242);
        const QColor sil(20, 12, 12);
        // The tanks grow from 0.62 to 0.85 towards the right, so the column seems to come closer
        // as it advances.
        paintTank(img, 200, fg[200] + 2, 0.62, sil, true);
        paintTank(img, 380, fg[380] + 2, 0.72, sil, true);
        paintTank(img, 585, fg[585] + 2, 0.85, sil, true);
        // The pole starts 30 pixels above the ridge, level with the turret of the tank at 585, so
        // the banner flies above the column instead of standing in the ground.
        paintBanner(img, 560, fg[560] - 30, 116, 0.9, sil, sideFlag(1), 0.9);
        paintSoldier(img, 470, fg[470] + 3, 0.85, sil, 1);
        paintSoldier(img, 500, fg[500] + 3, 0.85, sil, 1);
        paintSoldier(img, 300, fg[300] + 3, 0.8, sil, 1);
        paintSoldier(img, 700, fg[700] + 3, 0.95, sil, 2);
        paintSoldier(img, 735, fg[735] + 3, 0.9, sil, 1);
        vignette(img, QRectF(0, 0, W, H), 0.45);
        QPainter p(&full);
        p.drawImage(W, 0, img);
    }
    // Run once over the joined image, so both halves carry the same grain without a repeat.
    grain(full, 0.05, 251);
    saveBmp(full, root / "data" / "image" / "ending.bmp");
}

} // namespace assets
