// Unit counters: 60 x 60 pictures on the magenta key colour, a 44 x 36 counter with a NATO symbol
// near the top of the tile (the map stacks the icons of a hex 4 pixels apart downwards).
#include "make_assets.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace assets {

namespace {

const QColor kKey(255, 0, 255);

enum class Kind { Infantry, Artillery, Armour, Recon, Headquarters };

struct Palette {
    QColor top, bottom, edge;
};

Palette sidePalette(int side)
{
    if (side == 0)
        return {QColor(132, 156, 188), QColor(76, 98, 132), QColor(24, 32, 48)};
    if (side == 1)
        return {QColor(188, 108, 80), QColor(128, 60, 42), QColor(46, 20, 14)};
    return {QColor(148, 160, 122), QColor(92, 104, 74), QColor(28, 32, 22)}; // neutral grey-green
}

const QRectF kCounter(8, 3, 44, 36);

void drawSymbol(QPainter& p, Kind kind, const QRectF& f)
{
    const QColor ink(26, 24, 22);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Kind::Infantry:
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.bottomLeft(), f.topRight());
        break;
    case Kind::Artillery:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(f.center(), 3.3, 3.3);
        break;
    case Kind::Armour: {
        const QRectF track(f.left() + 4, f.center().y() - 3.6, f.width() - 8, 7.2);
        p.drawRoundedRect(track, 3.6, 3.6);
        break;
    }
    case Kind::Recon:
        p.drawLine(f.bottomLeft(), f.topRight());
        break;
    case Kind::Headquarters: {
        // a pennant in the frame
        QPolygonF star;
        const QPointF c = f.center();
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + M_PI * i / 5;
            const double r = (i % 2 == 0) ? 4.6 : 1.9;
            star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(star);
        break;
    }
    }
}

// Draws the counter onto a transparent picture; the caller turns it into key-coloured form.
QImage drawCounter(int side, Kind kind, const QString& label)
{
    QImage img(60, 60, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Palette pal = sidePalette(side);

    // hard shadow, so that stacked counters stand apart
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 20));
    p.drawRoundedRect(kCounter.translated(2, 2), 3.5, 3.5);

    // body with a bevel
    QLinearGradient body(kCounter.topLeft(), kCounter.bottomLeft());
    body.setColorAt(0, pal.top);
    body.setColorAt(1, pal.bottom);
    p.setBrush(body);
    p.setPen(QPen(pal.edge, 1.0));
    p.drawRoundedRect(kCounter.adjusted(0.5, 0.5, -0.5, -0.5), 3.2, 3.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    p.drawLine(QPointF(kCounter.left() + 2.5, kCounter.top() + 1.5), QPointF(kCounter.right() - 2.5, kCounter.top() + 1.5));
    p.drawLine(QPointF(kCounter.left() + 1.5, kCounter.top() + 2.5), QPointF(kCounter.left() + 1.5, kCounter.bottom() - 2.5));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
    p.drawLine(QPointF(kCounter.left() + 2.5, kCounter.bottom() - 1.5), QPointF(kCounter.right() - 2.5, kCounter.bottom() - 1.5));
    p.drawLine(QPointF(kCounter.right() - 1.5, kCounter.top() + 2.5), QPointF(kCounter.right() - 1.5, kCounter.bottom() - 2.5));
    // fine grain on the card
    Rng rng(uint64_t(side) * 131 + uint64_t(kind) * 17 + 5);
    for (int i = 0; i < 90; ++i) {
        const QPointF q(rng.range(kCounter.left() + 3, kCounter.right() - 3), rng.range(kCounter.top() + 3, kCounter.bottom() - 3));
        p.setPen(QPen(rng.uniform() < 0.5 ? QColor(255, 255, 255, 22) : QColor(0, 0, 0, 26), 1.0));
        p.drawPoint(q);
    }

    // the symbol frame
    QRectF frame(17.5, 7.5, 25, 15);
    if (kind == Kind::Headquarters)
        frame.translate(2, 0);
    p.setPen(QPen(QColor(22, 20, 18), 1.2));
    QLinearGradient paper(frame.topLeft(), frame.bottomLeft());
    paper.setColorAt(0, QColor(246, 242, 228));
    paper.setColorAt(1, QColor(222, 216, 198));
    p.setBrush(paper);
    p.drawRect(frame);
    drawSymbol(p, kind, frame);
    if (kind == Kind::Headquarters) {
        p.setPen(QPen(QColor(22, 20, 18), 1.4));
        p.drawLine(frame.bottomLeft(), frame.bottomLeft() + QPointF(0, 4.5));
    }
    // side marker in the corner: a small stripe of the side's colour
    if (side == 0 || side == 1) {
        p.setPen(QPen(QColor(236, 230, 212), 1.0));
        p.setBrush(sideFlag(side));
        p.drawRect(QRectF(kCounter.right() - 7.5, kCounter.top() + 3, 4, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRect(QRectF(kCounter.right() - 7.5, kCounter.top() + 3, 4, 1.2));
    }

    // the arm's name under the frame
    QFont font(gothic());
    font.setPixelSize(label.size() > 2 ? 10 : 11);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    const QRectF text(kCounter.left(), 24.5, kCounter.width(), 13);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(text.translated(0.8, 0.8), Qt::AlignHCenter | Qt::AlignVCenter, label);
    p.setPen(QColor(250, 246, 232));
    p.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, label);
    p.end();
    return img;
}

// Hard-edged picture on the key colour; the moved form is darkened but keeps its side's colour, so
// that a spent counter of one side never reads as a counter of the other.
QImage keyed(const QImage& counter, bool moved)
{
    QImage out(60, 60, QImage::Format_RGB32);
    out.fill(kKey);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const QColor c = counter.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            QColor o(c.red(), c.green(), c.blue());
            if (moved)
                o = greyed(o, 1.15, 0.6);
            if (o == kKey)
                o = QColor(250, 0, 250);
            out.setPixelColor(x, y, o);
        }
    if (out.pixelColor(0, 0) != kKey)
        fail("unit picture lost its key colour");
    // the lower part of the tile stays free for the counters stacked beneath
    for (int y = 44; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (out.pixelColor(x, y) != kKey)
                fail("unit picture reaches into the bottom of the tile");
    return out;
}

} // namespace

void writeUnits(const fs::path& root)
{
    struct Arm {
        Kind kind;
        const char* file;
        const char* label;
    };
    const Arm arms[] = {
        {Kind::Infantry, "inf", "歩兵"},    {Kind::Artillery, "art", "砲兵"},
        {Kind::Armour, "tank", "戦車"},     {Kind::Recon, "recon", "索敵"},
        {Kind::Headquarters, "hq", "司令部"},
    };
    const fs::path dir = root / "data" / "image" / "units";
    for (int side = 0; side < 2; ++side)
        for (const Arm& arm : arms) {
            const QImage counter = drawCounter(side, arm.kind, QString::fromUtf8(arm.label));
            const QString base = QStringLiteral("s%1_%2").arg(side).arg(QString::fromLatin1(arm.file));
            saveBmp(keyed(counter, false), dir / (base + QStringLiteral(".bmp")).toStdString());
            saveBmp(keyed(counter, true), dir / (base + QStringLiteral("_moved.bmp")).toStdString());
        }
    // the editor's default pictures: a generic armoured counter
    const QImage armour = drawCounter(2, Kind::Armour, QString::fromUtf8("装甲"));
    saveBmp(keyed(armour, false), root / "data" / "image" / fs::path(u8"ドイツ装甲.bmp"));
    saveBmp(keyed(armour, true), root / "data" / "image" / fs::path(u8"ドイツ装甲移動後.bmp"));
}

} // namespace assets
