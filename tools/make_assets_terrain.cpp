// The hex mask, the 14 map chips and the river and road overlays of the map view.
#include "make_assets.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace assets {

namespace {

// Both overlay painters fill their tile with this colour first, and checkOverlay compares against
// it exactly. Features therefore have to be set pixel by pixel: an antialiased edge would mix in
// some magenta and no longer equal the key.
const QColor kKey(255, 0, 255); // transparent colour of the overlays

// Corners of the hex in tile pixels, clockwise from the top; side d runs from corner d-1 to d.
const std::array<QPointF, 6> kCorner = {QPointF(29.5, 0), QPointF(59, 15), QPointF(59, 44),
                                        QPointF(29.5, 59), QPointF(0, 44), QPointF(0, 15)};
// Pixel indices run from 0 to 59, so the middle of the tile falls between pixels 29 and 30.
const QPointF kCentre(29.5, 29.5);

// Sides count from 1 to 6, and d = 0 would index the array at -1. Side 1 runs from (29.5, 0) to
// (59, 15).
QPointF sideStart(int d) { return kCorner[(d - 1) % 6]; }
// The modulo closes the ring: side 6 ends at corner 6 % 6 = 0, the top, where side 1 starts.
QPointF sideEnd(int d) { return kCorner[d % 6]; }

// Signed distance of p from the line of side d, positive towards the inside, and the position t
// of its foot along the side (0 at the start corner, 1 at the end corner).
void sideFrame(int d, QPointF p, double& dist, double& t)
{
    const QPointF a = sideStart(d), b = sideEnd(d);
    const QPointF e = b - a;
    const double len = std::hypot(e.x(), e.y());
    const QPointF u = e / len;
    const QPointF in(-u.y(), u.x()); // corners run clockwise on screen, so this points inward
    const QPointF r = p - a;
    // The projection on u is in pixels, and dividing by len turns it into a fraction. For side 2
    // and the point (29.5, 29.5), r is (-29.5, 14.5), so t = 14.5 / 29 = 0.5 and dist = 29.5. t is
    // not clamped: below 0 or above 1 the foot lies past a corner, which riverOverlay uses to run
    // a little round it.
    t = (r.x() * u.x() + r.y() * u.y()) / len;
    dist = r.x() * in.x() + r.y() * in.y();
}

// Distance of p from the nearest side of the hex (positive inside).
double edgeDistance(QPointF p)
{
    // The hex is convex, so a point is inside when all six signed distances are positive, and the
    // smallest one belongs to the nearest side. Outside, the result is negative, but near a corner
    // it is the distance to a side's line, not to the corner itself.
    double best = 1e9;
    for (int d = 1; d <= 6; ++d) {
        double dist, t;
        sideFrame(d, p, dist, t);
        best = std::min(best, dist);
    }
    return best;
}

QImage newTile(const QColor& fill)
{
    // The format has an alpha channel, so finishChip has to make the pixels opaque at the end.
    QImage img(60, 60, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

// Every pixel inside the mask gets colour(x, y).
void paintInside(QImage& img, const std::function<QColor(int, int)>& colour)
{
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (inHexMask(x, y))
                img.setPixelColor(x, y, colour(x, y));
}

// Chips are opaque inside the hex and pure white outside it.
void finishChip(QImage& img)
{
    // Has to run last on a chip: bushes, shadows and flags are drawn without clipping and may
    // spill over the mask, and this pass wipes the spill. writeChips fails if a pixel outside the
    // hex is not white.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            if (!inHexMask(x, y)) {
                img.setPixelColor(x, y, Qt::white);
            } else {
                QColor c = img.pixelColor(x, y);
                c.setAlpha(255);
                img.setPixelColor(x, y, c);
            }
        }
}

// Light from the upper left, as on every picture of the game.
double hillshade(double dhdx, double dhdy)
{
    // The surface normal of a height field is (-dh/dx, -dh/dy, 1). Screen y grows downwards, so
    // the negative x and y of the light vector mean left and up. Dividing by both lengths gives
    // the cosine of the angle, which is negative on faces turned away from the light.
    const double nx = -dhdx, ny = -dhdy, nz = 1.0;
    const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double lx = -0.55, ly = -0.62, lz = 0.56;
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    return (nx * lx + ny * ly + nz * lz) / (nl * ll);
}

// Paints a height field: colour(x, y, h, shade) with shade relative to flat ground (1 = flat).
void paintRelief(QImage& img, const std::function<double(double, double)>& height,
                 const std::function<QColor(int, int, double, double)>& colour, double steepness = 1.0)
{
    // Flat ground yields about 0.56, and dividing by it makes flat equal 1. A slope rising by 1
    // per pixel to the right faces the light and gets about 0.785 / 0.56 = 1.4; the ratio can go
    // up to nearly 1.8 and below 0.
    const double flat = hillshade(0, 0);
    paintInside(img, [&](int x, int y) {
        const double h = height(x, y);
        // Central differences over two pixels, hence the 0.5. The height function is called five
        // times per pixel and also one pixel beyond the hex, so it must be defined there.
        // Steepness alters the shading alone; colour still receives the unscaled h.
        const double dx = (height(x + 1, y) - height(x - 1, y)) * 0.5 * steepness;
        const double dy = (height(x, y + 1) - height(x, y - 1)) * 0.5 * steepness;
        return colour(x, y, h, hillshade(dx, dy) / flat);
    });
}

// ---- ground colours shared by several chips (same seeds, so they blend across hex borders) ----

QColor grassAt(double x, double y)
{
    const double n = hexFbm(x, y, 3, 4, 101);
    const double m = hexFbm(x, y, 10, 2, 102);
    // The first noise picks between dark and light green, the second varies the brightness on its
    // own, so light patches and light hues do not coincide.
    QColor c = mix(QColor(74, 114, 44), QColor(122, 146, 60), smoothstep(0.28, 0.72, n));
    return scaled(c, 0.90 + 0.18 * m);
}

QColor waterAt(double x, double y, const QColor& deep, const QColor& light, uint32_t seed)
{
    const double n = hexFbm(x, y, 3, 4, seed);
    return mix(deep, light, smoothstep(0.25, 0.8, n));
}

void tufts(QImage& img, uint32_t seed, int count, const QColor& dark, const QColor& light)
{
    Rng rng(seed);
    // count is the number of tries, not of tufts, as places off the mask or within 2 pixels of the
    // border are skipped. Both coordinates are drawn before the test, so a skipped try uses up as
    // many random numbers as a successful one.
    for (int i = 0; i < count; ++i) {
        const int x = 3 + rng.below(54), y = 3 + rng.below(54);
        if (!inHexMask(x, y) || !inHexMask(x, y + 1) || edgeDistance(QPointF(x, y)) < 2)
            continue;
        img.setPixelColor(x, y, light);
        img.setPixelColor(x, y + 1, dark);
    }
}

void flowers(QImage& img, uint32_t seed, int count)
{
    Rng rng(seed);
    const QColor colours[] = {QColor(236, 226, 150), QColor(240, 240, 232), QColor(206, 140, 170)};
    for (int i = 0; i < count; ++i) {
        const int x = 4 + rng.below(52), y = 4 + rng.below(52);
        // The 3 pixel margin also keeps flowers inside the hex, so no mask test is needed. The
        // colour is drawn after this test, so a change of the margin shifts the places of all
        // later flowers.
        if (edgeDistance(QPointF(x, y)) < 3)
            continue;
        img.setPixelColor(x, y, colours[rng.below(3)]);
    }
}

void bush(QPainter& p, QPointF c, double r, const QColor& base)
{
    p.setPen(Qt::NoPen);
    // The shadow goes first, shifted down and to the right, so the bush covers most of it. For r =
    // 2.6 the shift is (1.3, 1.17).
    p.setBrush(QColor(20, 30, 10, 90));
    p.drawEllipse(c + QPointF(r * 0.5, r * 0.45), r, r * 0.8);
    // The gradient is centred up and to the left of the bush, towards the light, and its radius of
    // 1.3 r makes the far lower right rim come out darkest.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    g.setColorAt(0, scaled(base, 1.45));
    g.setColorAt(0.55, base);
    g.setColorAt(1, scaled(base, 0.55));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 0.85);
}

void rock(QPainter& p, QPointF c, double r, const QColor& base, Rng& rng)
{
    QPolygonF poly;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // Corners are 60 degrees, or 1.05 radians, apart, and the jitter is at most 0.3 each way.
        // Neighbours stay at least about 0.45 apart, so the corners keep their order and the
        // outline cannot cross itself. A jitter above 0.52 would break that.
        const double a = 2 * M_PI * i / n + rng.range(-0.3, 0.3);
        const double rr = r * rng.range(0.75, 1.1);
        poly << c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.75);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 18, 10, 90));
    // The same outline serves as shadow and stone, so the shadow always fits the random shape. The
    // generator belongs to the caller, so an added rock changes whatever is drawn from it
    // afterwards.
    p.drawPolygon(poly.translated(r * 0.45, r * 0.4));
    QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
    g.setColorAt(0, scaled(base, 1.35));
    g.setColorAt(1, scaled(base, 0.6));
    p.setBrush(g);
    p.drawPolygon(poly);
}

// ---- buildings, seen a little from above; light from the upper left ----

struct House {
    // y is the foot of the wall and the house grows upwards from it. The chips fill the struct by
    // position: {17, 23, 8, 4, 3.5, ...} covers x 17 to 25 and rises from y 23 over the eaves at
    // 19 to the ridge at 15.5. Reordering the fields would break those tables.
    double x, y;  // bottom-left corner of the front wall
    double w, h;  // front wall width and height
    double roof;  // visible depth of the roof
    QColor roofColour;
};

void drawShadow(QPainter& p, const QPolygonF& poly, double dx, double dy)
{
    // Pen and brush are left changed. drawTower counts on the pen being off after this call.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 22, 8, 105));
    p.drawPolygon(poly.translated(dx, dy));
}

void drawHouse(QPainter& p, const House& hs, const QColor& wall)
{
    const double x = hs.x, y = hs.y, w = hs.w, h = hs.h, r = hs.roof;
    QPolygonF body;
    // Outline of wall and roof together, used for the shadow alone, so that the house casts one
    // shadow and not two overlapping ones that would look darker where they meet.
    body << QPointF(x, y) << QPointF(x + w, y) << QPointF(x + w, y - h) << QPointF(x + w - 1, y - h - r)
         << QPointF(x + 1, y - h - r) << QPointF(x, y - h);
    drawShadow(p, body, 2.2, 1.0);
    p.setPen(Qt::NoPen);
    QLinearGradient wg(QPointF(x, 0), QPointF(x + w, 0));
    wg.setColorAt(0, scaled(wall, 1.05));
    wg.setColorAt(1, scaled(wall, 0.78));
    p.setBrush(wg);
    p.drawRect(QRectF(x, y - h, w, h));
    // windows and door
    p.setBrush(QColor(52, 44, 40));
    // A window is placed as long as 0.8 of wall is left to its right. With w = 9 they start at
    // 1.2, 3.6 and 6.0; the next at 8.4 would need 9.6 and is dropped, so wider fronts get more
    // windows of the same size.
    for (double wx = x + 1.2; wx + 1.2 <= x + w - 0.8; wx += 2.4)
        p.drawRect(QRectF(wx, y - h + 0.9, 1.0, 1.1));
    // roof
    QPolygonF roof;
    // The eaves stick out 0.6 on both sides and hang 0.4 below the top of the wall, which hides
    // the seam. The roof must therefore follow the wall.
    roof << QPointF(x - 0.6, y - h + 0.4) << QPointF(x + w + 0.6, y - h + 0.4) << QPointF(x + w - 0.6, y - h - r)
         << QPointF(x + 0.6, y - h - r);
    QLinearGradient rg(QPointF(0, y - h - r), QPointF(0, y - h));
    rg.setColorAt(0, scaled(hs.roofColour, 1.35));
    rg.setColorAt(1, scaled(hs.roofColour, 0.82));
    p.setBrush(rg);
    p.drawPolygon(roof);
    p.setPen(QPen(scaled(hs.roofColour, 0.5), 0.6));
    p.drawLine(QPointF(x - 0.6, y - h + 0.4), QPointF(x + w + 0.6, y - h + 0.4));
    // Callers go on to draw filled shapes without setting a pen, so the eaves pen must not stay
    // active.
    p.setPen(Qt::NoPen);
}

void drawTower(QPainter& p, double x, double y, double w, double h, const QColor& stone, const QColor& roof)
{
    QPolygonF body;
    body << QPointF(x, y) << QPointF(x + w, y) << QPointF(x + w, y - h) << QPointF(x + w / 2, y - h - w * 1.3)
         << QPointF(x, y - h);
    // Besides the shadow, this call switches the pen off for the wall, the window slit and the
    // spire below.
    drawShadow(p, body, 3.0, 1.2);
    QLinearGradient g(QPointF(x, 0), QPointF(x + w, 0));
    g.setColorAt(0, scaled(stone, 1.12));
    g.setColorAt(1, scaled(stone, 0.72));
    p.setBrush(g);
    p.drawRect(QRectF(x, y - h, w, h));
    p.setBrush(QColor(40, 34, 30));
    p.drawRect(QRectF(x + w / 2 - 0.5, y - h + 1.5, 1.0, 1.6));
    QPolygonF spire;
    // The spire's height follows from the width, 1.3 times w. A tower with y = 25, w = 4 and h = 9
    // has its wall top at 16 and its tip at 10.8; the places of flags on towers are worked out
    // from this.
    spire << QPointF(x - 0.5, y - h + 0.3) << QPointF(x + w + 0.5, y - h + 0.3) << QPointF(x + w / 2, y - h - w * 1.3);
    QLinearGradient sg(QPointF(x, 0), QPointF(x + w, 0));
    sg.setColorAt(0, scaled(roof, 1.3));
    sg.setColorAt(1, scaled(roof, 0.7));
    p.setBrush(sg);
    p.drawPolygon(spire);
}

void drawFlag(QPainter& p, QPointF foot, double pole, const QColor& cloth)
{
    p.setPen(QPen(QColor(40, 32, 26), 0.9));
    p.drawLine(foot, foot - QPointF(0, pole));
    p.setPen(QPen(scaled(cloth, 0.55), 0.5));
    QPainterPath f;
    // The cloth hangs to the right of the pole's top and has a fixed size of 8 by about 5,
    // whatever the pole length. A pole of 6 leaves 1.2 bare below the cloth, and a shorter one
    // than 4.8 would end above its lower edge.
    const QPointF top = foot - QPointF(0, pole);
    f.moveTo(top + QPointF(0.4, 0));
    f.cubicTo(top + QPointF(3, -1.2), top + QPointF(5, 1.0), top + QPointF(8, -0.2));
    f.lineTo(top + QPointF(8, 4.6));
    f.cubicTo(top + QPointF(5, 5.8), top + QPointF(3, 3.6), top + QPointF(0.4, 4.8));
    f.closeSubpath();
    QLinearGradient g(top, top + QPointF(8, 4));
    g.setColorAt(0, scaled(cloth, 1.25));
    g.setColorAt(0.5, cloth);
    g.setColorAt(1, scaled(cloth, 0.75));
    p.setBrush(g);
    p.drawPath(f);
    p.setPen(Qt::NoPen);
}

// Cobbled or beaten ground of a town.
void townGround(QImage& img, QPointF c, double rx, double ry, uint32_t seed)
{
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            if (!inHexMask(x, y))
                continue;
            const double dx = (x - c.x()) / rx, dy = (y - c.y()) / ry;
            // d is 1 on the rim of the ellipse, and the noise makes the rim ragged. The ground is
            // full up to 0.75 and fades out at 1: with rx = 20, that is from 15 to 20 pixels off
            // the centre.
            const double d = std::sqrt(dx * dx + dy * dy) + 0.25 * (hexFbm(x, y, 6, 2, seed) - 0.5);
            const double t = 1.0 - smoothstep(0.75, 1.0, d);
            if (t <= 0)
                continue;
            // The second noise takes seed + 1, so each call uses up two consecutive seeds.
            const double n = hexFbm(x, y, 14, 2, seed + 1);
            const QColor ground = scaled(QColor(150, 136, 104), 0.88 + 0.22 * n);
            // Blends over the pixels already there, keeping at least a tenth of them. Grass and
            // tufts have to be painted before this, and no painter should be open on the image
            // yet.
            img.setPixelColor(x, y, mix(img.pixelColor(x, y), ground, t * 0.9));
        }
}

// ---- the chips ----

QImage chipPlain(bool trodden)
{
    QImage img = newTile(Qt::white);
    paintInside(img, [&](int x, int y) {
        QColor c = grassAt(x, y);
        if (trodden) {
            // a beaten clearing round a cobbled crossing
            const double wobble = 4.0 * (hexFbm(x, y, 4, 2, 110) - 0.5);
            // Stretching y by 1.1 makes the clearing slightly wider than high, in keeping with a
            // view from above. Wear is full up to 11 pixels and gone at 19, with the wobble moving
            // that rim by a few pixels. The setts use the same measure without the wobble, so
            // their ring stays regular.
            const double near = std::hypot(x - kCentre.x(), (y - kCentre.y()) * 1.1) + wobble;
            const double wear = 1.0 - smoothstep(11.0, 19.0, near);
            c = mix(c, QColor(160, 138, 94), wear * (0.7 + 0.4 * hexFbm(x, y, 12, 2, 111)));
            const double r = std::hypot(x - kCentre.x(), (y - kCentre.y()) * 1.1);
            if (r < 11.5) {
                // setts in staggered rows, a ring of kerb stones round them
                const int row = int(std::floor(y / 2.0));
                const int col = int(std::floor((x + (row % 2) * 1.5) / 3.0));
                const double n = hash2(col, row, 113);
                QColor stone = scaled(QColor(164, 156, 140), 0.82 + 0.3 * n);
                // The odd pixel line of a row and the first pixel column of a sett are joints,
                // which leaves 2 by 1 pixels of bright stone per sett.
                const bool joint = (y % 2 == 1) || (int(std::floor(x + (row % 2) * 1.5)) % 3 == 0);
                if (joint)
                    stone = scaled(stone, 0.78);
                if (r > 9.8)
                    stone = scaled(QColor(132, 124, 110), 0.9 + 0.2 * n);
                // The kerb colour has replaced the joints beyond 9.8; here the rim fades into the
                // worn ground between 10.8 and 11.5.
                c = mix(c, stone, 1.0 - smoothstep(10.8, 11.5, r));
            }
        }
        return c;
    });
    if (trodden) {
        // Tufts go onto a copy, and only the pixels more than 15 from the centre are taken back.
        // This keeps them off the setts and the worn ground; pixels without a tuft are equal in
        // both images, so copying them changes nothing.
        QImage grass = img;
        tufts(grass, 7, 40, QColor(54, 84, 32), QColor(140, 168, 80));
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (std::hypot(x - kCentre.x(), (y - kCentre.y()) * 1.1) > 15)
                    img.setPixelColor(x, y, grass.pixelColor(x, y));
    } else {
        tufts(img, 5, 60, QColor(54, 84, 32), QColor(140, 168, 80));
    }
    if (!trodden)
        flowers(img, 6, 14);
    if (trodden) {
        // The painter lives in this block so that it is closed before finishChip works on the
        // pixels directly.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // a well in the middle of the crossing and a signpost at its edge
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 10, 110));
        p.drawEllipse(QPointF(31.2, 31.0), 3.6, 2.4);
        QRadialGradient g(QPointF(28.6, 28.2), 4.5);
        g.setColorAt(0, QColor(214, 206, 190));
        g.setColorAt(1, QColor(120, 112, 100));
        p.setBrush(g);
        p.drawEllipse(QPointF(29.5, 29.5), 3.3, 2.6);
        p.setBrush(QColor(40, 58, 80));
        p.drawEllipse(QPointF(29.5, 29.3), 1.7, 1.2);
        p.setPen(QPen(QColor(86, 62, 40), 0.9));
        p.drawLine(QPointF(40.5, 22.5), QPointF(40.5, 15.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 10, 100));
        p.drawRect(QRectF(41, 22, 3, 1));
        p.setBrush(QColor(206, 180, 130));
        p.drawRect(QRectF(37.5, 15.5, 6.5, 1.8));
        p.setBrush(QColor(190, 164, 116));
        p.drawRect(QRectF(38.5, 18.0, 5.0, 1.6));
    } else {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        bush(p, QPointF(19, 22), 2.6, QColor(58, 92, 36));
        bush(p, QPointF(41, 37), 2.2, QColor(62, 96, 38));
    }
    finishChip(img);
    return img;
}

QImage chipRough()
{
    QImage img = newTile(Qt::white);
    auto height = [](double x, double y) { return 5.0 * hexFbm(x, y, 4, 4, 201); };
    paintRelief(img, height, [](int x, int y, double h, double s) {
        const double dirt = smoothstep(0.42, 0.68, hexFbm(x, y, 3, 3, 202));
        QColor scrub = mix(QColor(104, 110, 56), QColor(136, 128, 72), hexFbm(x, y, 9, 2, 203));
        QColor soil = mix(QColor(146, 120, 80), QColor(170, 146, 102), hexFbm(x, y, 12, 2, 204));
        QColor c = mix(scrub, soil, dirt * 0.85);
        // Flat ground keeps its full brightness, as 0.55 + 0.45 = 1, and the height term lifts the
        // knolls a little more.
        c = scaled(c, 0.55 + 0.45 * s + 0.04 * h);
        return c;
    });
    tufts(img, 21, 40, QColor(70, 70, 34), QColor(160, 150, 96));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(205);
    // scattered boulders and thorn scrub, kept inside so that the borders stay clean
    const QPointF rocks[] = {{18, 20}, {38, 16}, {45, 31}, {26, 39}, {13, 34}, {36, 46}, {30, 27}};
    for (const QPointF& r : rocks)
        rock(p, r + QPointF(rng.range(-2, 2), rng.range(-2, 2)), rng.range(1.6, 2.8), QColor(150, 140, 122), rng);
    const QPointF bushes[] = {{24, 13}, {47, 22}, {14, 27}, {22, 47}, {44, 42}, {33, 35}, {29, 20}};
    for (const QPointF& b : bushes)
        bush(p, b + QPointF(rng.range(-1.5, 1.5), rng.range(-1.5, 1.5)), rng.range(1.8, 2.6), QColor(76, 88, 40));
    // The painter has to let go of the image before finishChip reads and writes its pixels.
    p.end();
    finishChip(img);
    return img;
}

QImage chipMountain()
{
    QImage img = newTile(Qt::white);
    struct Peak {
        double x, y, r, h, phase;
    };
    // Per peak: place, foot radius, height and the turn of its spurs. The feet overlap, so the
    // massif has no flat gaps between the summits.
    const Peak peaks[] = {{31, 25, 17, 30, 0.3}, {16, 35, 11, 17, 1.9}, {45, 36, 12, 19, 4.1}, {25, 41, 9, 10, 2.7}};
    auto height = [&](double x, double y) {
        double a, b;
        // In the noise calls below, the factor on a lattice coordinate and the period passed with
        // it are the same number, 5 and 5 or 9 and 9. Change them together, or the pattern no
        // longer closes at the hex border.
        hexLattice(x, y, a, b);
        // broken highland all over the hex, so that neighbouring mountain hexes form one range
        const double ridged = 1.0 - std::fabs(2.0 * periodicFbm(a * 5, b * 5, 5, 5, 4, 301) - 1.0);
        // The ridged term folds the noise round its middle: 0.5 gives 1, while 0.4 and 0.6 both
        // give 0.8, so sharp crests appear where the noise crosses 0.5.
        double h = 5.0 * ridged + 3.0 * hexFbm(x, y, 3, 3, 302);
        // The peaks are not periodic, so this factor takes them to zero within 1 pixel of the
        // border and lets them reach full height 10 pixels in. At the border just the tiling
        // highland h is left.
        const double edge = smoothstep(1.0, 10.0, edgeDistance(QPointF(x, y)));
        double m = 0;
        for (const Peak& pk : peaks) {
            const double dx = x - pk.x, dy = (y - pk.y) * 1.25;
            const double th = std::atan2(dy, dx);
            // spurs running down from the summit
            const double spur = std::fabs(std::sin(2.5 * th + pk.phase));
            // A larger factor shortens the slope. For r = 17 the foot lies about 20 pixels out
            // where the sine is 0 and about 15 where it is 1, so the ridges follow the zeros of
            // the sine.
            const double d = std::sqrt(dx * dx + dy * dy) / pk.r * (0.84 + 0.3 * spur);
            const double cone = std::max(0.0, 1.0 - d);
            // Taking the maximum and not the sum keeps each summit at its own height and leaves a
            // valley line where two cones meet. The cone is cut off at 0 first, since pow of a
            // negative base with a fractional exponent is not a number.
            m = std::max(m, pk.h * std::pow(cone, 1.1));
        }
        const double gullies = 1.0 - std::fabs(2.0 * periodicFbm(a * 9, b * 9, 9, 9, 2, 303) - 1.0);
        m *= 0.86 + 0.22 * gullies;
        return h + m * edge;
    };
    // The relief is drawn at a steepness of 0.55, given at the end of the call: the peaks are up
    // to 30 high on a foot of 17 pixels, and at full slope most faces would be near black or
    // glaring.
    paintRelief(img, height, [&](int x, int y, double h, double s) {
        const double n = hexFbm(x, y, 12, 2, 304);
        const QColor low = mix(QColor(106, 108, 64), QColor(124, 110, 80), hexFbm(x, y, 4, 2, 305));
        const QColor rock = mix(QColor(118, 100, 82), QColor(146, 130, 110), n);
        QColor c = mix(low, rock, smoothstep(3.0, 8.0, h));
        c = mix(c, QColor(156, 146, 134), smoothstep(14.0, 22.0, h));
        // The shade can be negative or near 1.8; the clamp keeps the brightness factor between
        // 0.46 and about 1.45.
        const double shade = std::clamp(s, 0.0, 1.6);
        // sunlit faces turn warm, shadowed ones cool
        QColor lit = scaled(c, 0.46 + 0.62 * shade);
        if (shade < 0.85)
            lit = mix(lit, QColor(70, 78, 102), (0.85 - shade) * 0.45);
        // Noise moves the snow line by up to 2.5 either way if n stays within 0 to 1, so it does
        // not follow a contour. Snow is mixed in after the rock is lit and has its own shaded
        // colours, so its shadows stay bluish and are not darkened twice.
        const double snow = smoothstep(22.0, 26.0, h + 5.0 * (n - 0.5));
        const QColor snowLit = mix(QColor(150, 160, 186), QColor(240, 242, 246), smoothstep(0.6, 1.15, shade));
        return mix(lit, snowLit, snow * 0.95);
    }, 0.55);
    finishChip(img);
    return img;
}

QImage chipDesert()
{
    QImage img = newTile(Qt::white);
    auto dune = [](double phase) {
        // Keeps the fractional part, with floor so that negative phases work too: -0.3 becomes
        // 0.7. The profile climbs over 0.72 of the period and drops over the remaining 0.28,
        // giving a long windward and a short steep lee side; both parts meet at height 1.
        const double s = phase - std::floor(phase);
        return s < 0.72 ? smoothstep(0.0, 0.72, s) : 1.0 - smoothstep(0.72, 1.0, s);
    };
    auto height = [&](double x, double y) {
        double a, b;
        hexLattice(x, y, a, b);
        const double warp = hexFbm(x, y, 3, 3, 401) - 0.5;
        // The factors on a and b are whole numbers, so a full lattice step moves the phase by
        // whole dunes and the crests continue in the next hex. The warp bends the crests and comes
        // from hexFbm, like the fine ripple. Fractional factors would break the crests at the
        // border.
        return 2.6 * dune(2 * a + 3 * b + 0.8 * warp) + 1.6 * dune(3 * a - 1 * b + 0.7 * warp + 0.3) +
               1.0 * hexFbm(x, y, 6, 2, 402);
    };
    paintRelief(img, height, [](int x, int y, double h, double s) {
        QColor c = mix(QColor(212, 176, 116), QColor(236, 212, 158), smoothstep(0.5, 4.0, h));
        c = scaled(c, 0.93 + 0.1 * hexFbm(x, y, 16, 1, 403));
        return scaled(c, 0.62 + 0.4 * s);
    });
    Rng rng(404);
    for (int i = 0; i < 50; ++i) {
        const int x = 3 + rng.below(54), y = 3 + rng.below(54);
        // Darkens what is already there instead of setting a fixed colour, so the specks keep the
        // shading of the dunes.
        if (inHexMask(x, y) && edgeDistance(QPointF(x, y)) > 2)
            img.setPixelColor(x, y, scaled(img.pixelColor(x, y), 0.72));
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    rock(p, QPointF(41, 40), 2.2, QColor(166, 126, 86), rng);
    rock(p, QPointF(18, 24), 1.6, QColor(160, 122, 84), rng);
    // a dry thorn bush
    p.setPen(QPen(QColor(110, 84, 50), 0.7));
    const QPointF b(26, 38);
    for (int i = 0; i < 7; ++i) {
        // Angles run from -27 to -153 degrees in steps of 21. Negative angles point up on screen,
        // so the twigs fan out above the foot b.
        const double a = -M_PI * (0.15 + 0.7 * i / 6.0);
        p.drawLine(b, b + QPointF(std::cos(a) * 3.2, std::sin(a) * 3.2));
    }
    p.end();
    finishChip(img);
    return img;
}

QImage chipShallows()
{
    QImage img = newTile(Qt::white);
    auto height = [](double x, double y) { return hexFbm(x, y, 3, 5, 501); };
    const double level = 0.56;
    paintInside(img, [&](int x, int y) {
        const double h = height(x, y);
        const QColor sand = mix(QColor(190, 178, 128), QColor(214, 204, 156), hexFbm(x, y, 12, 2, 502));
        if (h >= level) {
            // Sand right at the waterline is darkened to 0.82 as if wet and dries out over the
            // next 0.08 of height.
            const double dry = smoothstep(level, level + 0.08, h);
            return mix(scaled(sand, 0.82), sand, dry);
        }
        const double depth = level - h;
        QColor water = mix(QColor(120, 190, 186), QColor(58, 132, 160), smoothstep(0.0, 0.22, depth));
        // The weight of the water starts at 0.15 and reaches 1 at a depth of 0.06, so the sandy
        // bottom shows through near the bars and vanishes further out.
        QColor c = mix(sand, water, smoothstep(0.0, 0.06, depth) * 0.85 + 0.15);
        // wavelets
        double a, b;
        hexLattice(x, y, a, b);
        const double w = periodicFbm(a * 4, b * 10, 4, 10, 2, 503);
        if (w > 0.68)
            c = mix(c, QColor(214, 240, 236), (w - 0.68) * 2.2);
        // A thin pale line of foam follows the waterline. It comes last so that neither the water
        // colour nor the wavelets cover it.
        if (depth < 0.018)
            c = mix(c, QColor(236, 244, 236), 0.55);
        return c;
    });
    Rng rng(504);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // reeds on the bars
    p.setPen(QPen(QColor(88, 110, 52), 0.7));
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(6, 54), y = rng.range(8, 52);
        // Uses the same height function as the ground, so reeds stand on sand a little above the
        // waterline. 40 is the number of tries; places in the water or within 4 pixels of the
        // border give no reed.
        if (height(x, y) < level + 0.03 || edgeDistance(QPointF(x, y)) < 4)
            continue;
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-0.8, 0.8), y - rng.range(2, 3.5)));
    }
    p.end();
    finishChip(img);
    return img;
}

QImage chipRiver()
{
    QImage img = newTile(Qt::white);
    paintInside(img, [](int x, int y) {
        double a, b;
        hexLattice(x, y, a, b);
        QColor c = waterAt(x, y, QColor(40, 96, 146), QColor(66, 132, 170), 601);
        // the current: long streaks running across the hex
        const double streak = periodicFbm(a * 2 + 0.35 * hexFbm(x, y, 3, 2, 602), b * 14, 2, 14, 3, 603);
        c = mix(c, QColor(150, 200, 220), smoothstep(0.62, 0.85, streak) * 0.6);
        c = mix(c, QColor(30, 74, 118), smoothstep(0.42, 0.2, streak) * 0.4);
        return c;
    });
    finishChip(img);
    return img;
}

QImage chipSea()
{
    QImage img = newTile(Qt::white);
    paintInside(img, [](int x, int y) {
        double a, b;
        hexLattice(x, y, a, b);
        QColor c = waterAt(x, y, QColor(18, 50, 108), QColor(34, 82, 140), 701);
        const double swell = periodicFbm(a * 3, b * 8, 3, 8, 3, 702);
        c = mix(c, QColor(70, 120, 170), smoothstep(0.55, 0.8, swell) * 0.5);
        return c;
    });
    // white crests
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(703);
    const QPointF crests[] = {{16, 19}, {36, 13}, {46, 28}, {24, 32}, {12, 42}, {38, 44}, {28, 52}, {49, 40}};
    for (const QPointF& c0 : crests) {
        // w is half the width of the crest. The centre moves by up to 2 pixels each way, so a new
        // crest in the list should lie well inside the hex.
        const QPointF c = c0 + QPointF(rng.range(-2, 2), rng.range(-2, 2));
        const double w = rng.range(3.0, 4.6);
        QPainterPath path;
        path.moveTo(c + QPointF(-w, 0.6));
        path.quadTo(c + QPointF(-w * 0.3, -1.6), c + QPointF(w * 0.2, -0.3));
        path.quadTo(c + QPointF(w * 0.6, 0.6), c + QPointF(w, -0.2));
        // Set anew for each crest, because the dark line under the previous one has changed the
        // pen.
        p.setPen(QPen(QColor(200, 224, 240, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(QPen(QColor(12, 36, 80, 120), 0.8));
        p.drawLine(c + QPointF(-w * 0.6, 1.5), c + QPointF(w * 0.4, 1.6));
    }
    p.end();
    finishChip(img);
    return img;
}

const QColor kPlaster(222, 210, 184);
const QColor kStone(170, 160, 140);

QImage chipCity(int side)
{
    QImage img = newTile(Qt::white);
    paintInside(img, [](int x, int y) { return grassAt(x, y); });
    tufts(img, 81, 30, QColor(54, 84, 32), QColor(140, 168, 80));
    // Covers the tufts inside the town along with the grass, so it comes after them, and before
    // the painter is opened.
    townGround(img, QPointF(30, 32), 20, 16, 82);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor roof = sideRoof(side);
    const QColor roof2 = side == 0 ? QColor(96, 112, 140) : QColor(150, 90, 60);
    // gardens round the edge of the town
    bush(p, QPointF(12, 30), 2.4, QColor(56, 92, 36));
    bush(p, QPointF(48, 24), 2.2, QColor(60, 96, 38));
    bush(p, QPointF(44, 46), 2.0, QColor(58, 92, 36));
    // back row first, so the nearer houses overlap it
    const House houses[] = {
        {17, 23, 8, 4, 3.5, roof2},  {34, 21, 9, 4, 3.5, roof},  {26, 31, 7, 4, 3, roof},
        {38, 32, 8, 4, 3.5, roof2},  {14, 36, 9, 4, 3.5, roof},  {24, 42, 8, 4, 3.5, roof2},
        {35, 43, 9, 4.5, 3.5, roof},
    };
    for (const House& h : houses)
        drawHouse(p, h, kPlaster);
    drawTower(p, 27.5, 25, 4, 9, kStone, roof);
    // The tower above ends at y 10.8. The pole starts at 14.5, in front of the spire, and ends at
    // 8.5, so 2.3 pixels of it show above the tip. Move both together.
    drawFlag(p, QPointF(29.5, 14.5), 6, sideFlag(side));
    p.end();
    finishChip(img);
    return img;
}

QImage chipLargeCity(int side)
{
    QImage img = newTile(Qt::white);
    paintInside(img, [](int x, int y) { return grassAt(x, y); });
    townGround(img, QPointF(30, 31), 25, 20, 92);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor roof = sideRoof(side);
    const QColor roof2 = side == 0 ? QColor(100, 114, 138) : QColor(146, 86, 58);
    // the city wall: an oval ring with a walk on top and towers
    const QPointF c(30, 31);
    const double rx = 23, ry = 17;
    // Builds an ellipse of 48 points round the city's centre. dy shifts it down, which gives the
    // lower outline of the wall's outer face.
    auto ring = [&](double sx, double sy, double dy) {
        QPolygonF poly;
        for (int i = 0; i < 48; ++i) {
            const double a = 2 * M_PI * i / 48;
            poly << c + QPointF(std::cos(a) * sx, std::sin(a) * sy + dy);
        }
        return poly;
    };
    QPainterPath wallFace;
    wallFace.addPolygon(ring(rx, ry, 1.8));
    QPainterPath inner;
    inner.addPolygon(ring(rx - 2.6, ry - 2.6, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 22, 8, 110));
    // The wall is layered from the bottom up: shadow, face, top. The inner oval is cut out of all
    // three so that the town ground stays visible inside.
    p.drawPath(wallFace.translated(2, 1.2).subtracted(inner.translated(2, 1.2)));
    p.setBrush(scaled(kStone, 0.72));
    p.drawPath(wallFace.subtracted(inner));
    QPainterPath wallTop;
    wallTop.addPolygon(ring(rx, ry, 0));
    QLinearGradient wg(c - QPointF(rx, ry), c + QPointF(rx, ry));
    wg.setColorAt(0, scaled(kStone, 1.18));
    wg.setColorAt(1, scaled(kStone, 0.86));
    p.setBrush(wg);
    // Covers the face except for a strip up to 1.8 high along the lower rim, which is the part of
    // the wall seen from the front. The walk itself is 2.6 wide.
    p.drawPath(wallTop.subtracted(inner));
    // inside: streets and houses, from the back to the front
    const House houses[] = {
        {18, 22, 7, 3.5, 3, roof},   {36, 21, 8, 3.5, 3, roof2}, {13, 31, 7, 3.5, 3, roof2},
        {41, 30, 7, 3.5, 3, roof},   {17, 40, 8, 3.5, 3, roof},  {30, 43, 7, 3.5, 3, roof2},
        {39, 40, 7, 3.5, 3, roof2},
    };
    for (const House& h : houses)
        drawHouse(p, h, kPlaster);
    // the keep in the middle
    drawHouse(p, House{24, 34, 12, 7, 4, roof}, QColor(190, 182, 164));
    drawTower(p, 26.5, 29, 4.5, 11, kStone, roof);
    drawFlag(p, QPointF(28.75, 12.2), 6, sideFlag(side));
    // wall towers
    for (int i = 0; i < 6; ++i) {
        // The half step puts the towers at 30, 90, 150 degrees and so on, with one at the very
        // front and one at the back.
        const double a = 2 * M_PI * (i + 0.5) / 6;
        // 1.3 is half the width of the walk, so the towers stand on its middle line. The front one
        // is at (30, 46.7); drawTower gets its left edge, half the width of 4.4 further left, and
        // a foot 2.6 lower.
        const QPointF t = c + QPointF(std::cos(a) * (rx - 1.3), std::sin(a) * (ry - 1.3));
        drawTower(p, t.x() - 2.2, t.y() + 2.6, 4.4, 5, kStone, roof);
    }
    p.end();
    finishChip(img);
    return img;
}

QImage chipPort(int side)
{
    QImage img = newTile(Qt::white);
    auto shore = [](double x, double y) {
        // land above a coastline that bends across the hex; water below it
        const double line = 33.0 + 4.0 * std::sin((x - 8) / 60.0 * M_PI * 1.2) + 3.0 * (hexFbm(x, y, 4, 2, 1201) - 0.5);
        return y - line; // positive in the water
    };
    paintInside(img, [&](int x, int y) {
        const double s = shore(x, y);
        // Bands by distance from the coastline: grass that turns sandy from -4 on, bare beach from
        // -1.5 to 0.5, and water beyond, with foam up to 1.6. The order of the tests matters, as
        // each relies on the earlier ones having returned.
        if (s < -1.5) {
            QColor g = grassAt(x, y);
            return mix(g, QColor(196, 184, 140), smoothstep(-4.0, -1.5, s) * 0.8);
        }
        if (s < 0.5)
            return QColor(206, 194, 150);
        double a, b;
        hexLattice(x, y, a, b);
        // Same seed as in chipSea, and the swell below repeats that chip's noise call too, so the
        // waves run on between a port and the open sea. Change both chips together.
        QColor c = waterAt(x, y, QColor(24, 62, 120), QColor(44, 96, 150), 701);
        c = mix(QColor(80, 150, 170), c, smoothstep(0.5, 6.0, s));
        const double swell = periodicFbm(a * 3, b * 8, 3, 8, 3, 702);
        c = mix(c, QColor(80, 130, 176), smoothstep(0.55, 0.8, swell) * 0.45);
        if (s < 1.6)
            c = mix(c, QColor(226, 236, 236), 0.6);
        return c;
    });
    // The oval fades out around y 31, short of the coast's base line at 33, so the paving stays by
    // the town.
    townGround(img, QPointF(30, 20), 20, 11, 1202);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor roof = sideRoof(side);
    const QColor roof2 = side == 0 ? QColor(98, 112, 140) : QColor(148, 88, 58);
    // the quay and two piers
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 24, 40, 110));
    // Shadows of both piers, the same size as the piers but 1.5 right and down. They are drawn
    // before either pier.
    p.drawRect(QRectF(21.5, 34.5, 4, 14));
    p.drawRect(QRectF(37.5, 36.5, 4, 10));
    QLinearGradient pg(QPointF(20, 0), QPointF(24, 0));
    pg.setColorAt(0, QColor(176, 150, 110));
    pg.setColorAt(1, QColor(120, 96, 66));
    p.setBrush(pg);
    p.drawRect(QRectF(20, 33, 4, 14));
    p.drawRect(QRectF(36, 35, 4, 10));
    p.setPen(QPen(QColor(96, 74, 50), 0.5));
    // Planks every 2 pixels. The right pier ends at y 45, two pixels before the left one, hence
    // the extra test.
    for (double y = 35; y < 47; y += 2) {
        p.drawLine(QPointF(20, y), QPointF(24, y));
        if (y < 45)
            p.drawLine(QPointF(36, y), QPointF(40, y));
    }
    p.setPen(Qt::NoPen);
    // a steamer moored between the piers
    {
        // All parts of the ship are placed relative to this point. The hull spans x 26.5 to 35.5
        // and so fits between the piers, which end at 24 and start again at 36.
        const double bx = 26.5, by = 45;
        QPolygonF hull;
        hull << QPointF(bx, by - 2) << QPointF(bx + 9, by - 2) << QPointF(bx + 8, by + 1.5) << QPointF(bx + 1.2, by + 1.5);
        p.setBrush(QColor(10, 26, 50, 110));
        p.drawPolygon(hull.translated(1.5, 1.2));
        p.setBrush(QColor(46, 40, 38));
        p.drawPolygon(hull);
        p.setBrush(QColor(150, 40, 34));
        p.drawRect(QRectF(bx + 1.1, by + 0.6, 6.9, 0.9));
        p.setBrush(QColor(226, 220, 204));
        p.drawRect(QRectF(bx + 2, by - 4.2, 4.5, 2.2));
        p.setBrush(QColor(60, 54, 50));
        p.drawRect(QRectF(bx + 4.0, by - 7.0, 1.4, 2.8));
        p.setBrush(QColor(210, 214, 220, 150));
        p.drawEllipse(QPointF(bx + 5.5, by - 8.6), 1.6, 1.1);
    }
    // a small sailing boat out in the bay
    {
        const double bx = 44, by = 49;
        p.setBrush(QColor(86, 60, 40));
        QPolygonF hull;
        hull << QPointF(bx - 3, by) << QPointF(bx + 3, by) << QPointF(bx + 2, by + 1.4) << QPointF(bx - 2, by + 1.4);
        p.drawPolygon(hull);
        QPolygonF sail;
        sail << QPointF(bx - 0.2, by - 0.4) << QPointF(bx - 0.2, by - 6) << QPointF(bx + 3, by - 0.6);
        p.setBrush(QColor(238, 232, 214));
        p.drawPolygon(sail);
    }
    // warehouses and houses along the quay
    const House houses[] = {
        {13, 20, 8, 4, 3, roof2}, {32, 17, 8, 4, 3, roof}, {41, 23, 8, 4, 3, roof2},
        {22, 27, 7, 4, 3, roof},  {31, 29, 9, 4, 3, roof2}, {12, 30, 7, 3.5, 3, roof},
    };
    for (const House& h : houses)
        drawHouse(p, h, kPlaster);
    // the lighthouse on the point
    drawTower(p, 45.5, 33, 3.5, 9, QColor(230, 226, 214), QColor(170, 50, 40));
    // The lamp sits at the base of the spire, so it must be drawn after the tower. The pen is
    // still off from drawTower.
    p.setBrush(QColor(255, 236, 150));
    p.drawRect(QRectF(46.2, 22.2, 2.1, 1.5));
    drawFlag(p, QPointF(24, 17), 6, sideFlag(side));
    p.end();
    finishChip(img);
    return img;
}

// ---- overlays ----

// Checks that an overlay keeps to the hex: every pixel that is not the key lies inside the mask,
// and the key colour is never used inside a feature (so the top-left pixel stays the key).
void checkOverlay(const QImage& img, const std::string& name)
{
    // The pixel is compared without tolerance, which works because the overlays are written as
    // plain RGB values without blending.
    if (img.pixelColor(0, 0) != kKey)
        fail(name + ": top-left pixel is not the key colour");
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (img.pixelColor(x, y) != kKey && !inHexMask(x, y))
                fail(name + ": feature pixel outside the hex mask");
}

QImage riverOverlay(int d)
{
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(kKey);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            if (!inHexMask(x, y))
                continue;
            double dist, t;
            sideFrame(d, QPointF(x, y), dist, t);
            // Lets the band run 6 percent, or nearly 2 pixels, past both corners, so that the
            // bands of adjoining sides meet there without a gap.
            if (t < -0.06 || t > 1.06)
                continue;
            // The band meanders with an odd profile, so the halves that the two hexes of a
            // river edge draw add up to one river of constant width whose course winds.
            const double w = 3.6 + 1.1 * std::sin(2 * M_PI * t);
            // The neighbour runs along the same side the other way and sees 1 - t, where the sine
            // has the opposite sign. At t = 0.25 this hex draws 4.7 and the neighbour 2.5,
            // together 7.2 as everywhere. The lower limit of -1.6 takes in mask pixels that lie
            // just beyond the ideal line.
            if (dist < -1.6 || dist > w)
                continue;
            const double glint = std::sin(2 * M_PI * t * 3.0 + 0.7);
            QColor c;
            // The dark bank is drawn on the inner rim alone. The other rim is the middle of the
            // river, where the neighbour's half joins and where the glints are placed.
            if (dist > w - 1.05)
                c = QColor(30, 64, 122);
            else if (dist < 0.9 && glint > -0.4)
                c = QColor(130, 188, 232);
            else
                c = QColor(52, 110, 184);
            img.setPixelColor(x, y, c);
        }
    return img;
}

QImage roadOverlay(int d)
{
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(kKey);
    const QPointF m = (sideStart(d) + sideEnd(d)) / 2;
    const QPointF e = m - kCentre;
    const double len = std::hypot(e.x(), e.y());
    const QPointF u = e / len;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            if (!inHexMask(x, y))
                continue;
            const QPointF p(x, y);
            const QPointF r = p - kCentre;
            // the road runs on past the side's middle to the mask's edge, where the mask cuts it
            const double t = std::clamp(r.x() * u.x() + r.y() * u.y(), 0.0, len + 4.0);
            // q is the nearest point of the road's axis. As t stops at 0, pixels behind the centre
            // are measured to the centre itself, which gives the road a round end there.
            const QPointF q = kCentre + u * t;
            const double dd = std::hypot(p.x() - q.x(), p.y() - q.y());
            const double hub = std::hypot(r.x(), r.y());
            QColor c;
            // The road is 3 pixels wide, and a disc of radius 2.5 round the centre is the same for
            // all six directions, so roads laid over one another share a junction. The dark verge
            // starts 4.5 pixels out so that it does not cut across the other roads there.
            if (dd <= 1.5 || hub <= 2.5) {
                const double n = hash2(x, y, 900 + d);
                c = scaled(QColor(192, 158, 104), 0.9 + 0.18 * n);
            } else if (dd <= 2.6 && hub > 4.5) {
                c = QColor(104, 78, 48);
            } else {
                continue;
            }
            img.setPixelColor(x, y, c);
        }
    return img;
}

} // namespace

void writeMask(const fs::path& root)
{
    QImage mask(60, 60, QImage::Format_RGB32);
    int black = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool in = inHexMask(x, y);
            black += in;
            mask.setPixelColor(x, y, in ? QColor(0, 0, 0) : QColor(255, 255, 255));
        }
    // 2700 is three quarters of the 3600 pixels of the tile. The test comes before both saves, so
    // a changed inHexMask is noticed before a mask is written.
    if (black != 2700)
        fail("hex mask has the wrong number of pixels");
    // The same picture goes to two places; the copies have to stay identical.
    saveBmp(mask, root / "data" / "image" / "mask.bmp");
    saveBmp(mask, root / "model" / "resources" / "hexmask.bmp");
}

void writeChips(const fs::path& root)
{
    // The position in this list is the chip's index in the strip: chipDesert is number 4 and lands
    // at x 240 to 299. Towns come in pairs, side 0 before side 1. A new chip also needs a wider
    // strip and higher loop limits.
    std::vector<QImage> chips = {
        chipPlain(true),   chipPlain(false),  chipRough(),        chipMountain(),     chipDesert(),
        chipShallows(),    chipRiver(),       chipSea(),          chipCity(0),        chipCity(1),
        chipLargeCity(0),  chipLargeCity(1),  chipPort(0),        chipPort(1),
    };
    QImage strip(840, 60, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    for (int t = 0; t < 14; ++t)
        p.drawImage(60 * t, 0, chips[size_t(t)]);
    p.end();
    // Tests the finished strip and not the single chips, so a chip drawn at a wrong offset would
    // be caught as well.
    for (int t = 0; t < 14; ++t)
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (!inHexMask(x, y) && strip.pixelColor(60 * t + x, y) != QColor(255, 255, 255))
                    fail("chip " + std::to_string(t) + " is not white outside the hex");
    saveBmp(strip, root / "data" / "image" / "chips.bmp");
}

void writeOverlays(const fs::path& root)
{
    // d is the side number used by sideFrame and becomes part of the file name. Each picture is
    // checked before it is saved.
    for (int d = 1; d <= 6; ++d) {
        const QImage river = riverOverlay(d);
        checkOverlay(river, "river" + std::to_string(d));
        saveBmp(river, root / "model" / "resources" / ("river" + std::to_string(d) + ".bmp"));
        const QImage road = roadOverlay(d);
        checkOverlay(road, "road" + std::to_string(d));
        saveBmp(road, root / "model" / "resources" / ("road" + std::to_string(d) + ".bmp"));
    }
}

} // namespace assets
