// make_dialog_art: draws the pictures of the game's dialogs and writes them into a folder (the
// game's resources folder):
//   unit_window.jpg                              background of the unit window, 497 x 241
//   amount_replenish.jpg, amount_reinforce.jpg   backgrounds of the two amount dialogs
//   battle.jpg                                   background of the battle window, 617 x 561
//   arrow1.bmp .. arrow6.bmp                     the battle's attack arrows, 38 x 38 on white,
//                                                arrow d pointing in hex direction d
//   retreat1.bmp .. retreat6.bmp                 the battle's retreat marks, 22 x 22 on white,
//                                                mark d pointing in hex direction d
//   make_dialog_art <folder>
// Run by hand; its output is committed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QRadialGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <jpeglib.h>

namespace {

bool WriteJpeg(const QImage& source, const std::string& file, int quality) {
  QImage img = source.convertToFormat(QImage::Format_RGB888);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(img.width());
  cinfo.image_height = static_cast<JDIMENSION>(img.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(img.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(out) == 0;
}

// A 24-bit BMP file.
bool WriteBmp(const QImage& source, const std::string& file) {
  return source.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(file), "BMP");
}

// A flat-topped hex outline of the given radius.
QPolygonF Hex(QPointF centre, double r) {
  QPolygonF p;
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI / 3 * k + M_PI / 6;
    p << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
  }
  return p;
}

// Paper ground with a faint hex grid and a double frame.
void Ground(QPainter& p, int w, int h, QColor top, QColor bottom, QColor grid) {
  QLinearGradient g(0, 0, w * 0.3, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(0, 0, w, h, g);
  p.setPen(QPen(grid, 1));
  const double r = 11;
  const double dx = r * std::sqrt(3.0), dy = r * 1.5;
  for (int row = -1; row * dy < h + r; ++row)
    for (int col = -1; col * dx < w + r; ++col)
      p.drawPolygon(Hex(QPointF(col * dx + (row & 1 ? dx / 2 : 0), row * dy), r));
  // Specks of age.
  unsigned seed = 12345;
  for (int i = 0; i < 260; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % static_cast<unsigned>(w));
    seed = seed * 1103515245u + 12345u;
    const int y = static_cast<int>((seed >> 8) % static_cast<unsigned>(h));
    QColor c = bottom.darker(112 + static_cast<int>(seed % 20));
    c.setAlpha(70);
    p.fillRect(x, y, 1, 1, c);
  }
  p.setPen(QPen(bottom.darker(170), 2));
  p.drawRect(1, 1, w - 3, h - 3);
  p.setPen(QPen(bottom.darker(135), 1));
  p.drawRect(5, 5, w - 11, h - 11);
}

// The amount dialogs write their text at (24, 8), (24, 32) and (24, 56) and their values at
// x 112 or 144, one line of 12 pixels each, a line of text reaching almost across the window; below
// the text, down to the bar at y 104, lies a band that their emblems keep to. The paper under the
// text is washed clear of the grid, so that the letters stand on a quiet ground.
constexpr int kTextBottom = 74;
void ClearTextField(QPainter& p, int w, QColor paper) {
  const QRectF field(8, 4, w - 16, kTextBottom + 12 - 4);
  QLinearGradient wash(field.topLeft(), field.bottomLeft());
  QColor solid = paper, fading = paper;
  solid.setAlpha(215);
  fading.setAlpha(0);
  wash.setColorAt(0, solid);
  wash.setColorAt(0.78, solid);
  wash.setColorAt(1, fading);
  p.fillRect(field, wash);
}

// Replenishment: a banner on a pole beside a stack of supply crates, in the band below the text.
QImage Replenishment() {
  const int w = 233, h = 153;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Ground(p, w, h, QColor(246, 236, 208), QColor(222, 204, 160), QColor(200, 182, 140, 110));
  ClearTextField(p, w, QColor(242, 230, 198));
  p.setPen(QPen(QColor(96, 72, 40), 1.6));
  p.drawLine(QPointF(208, 74), QPointF(208, 100));
  QPainterPath flag;
  flag.moveTo(209, 75);
  flag.cubicTo(214, 73, 218, 79, 223, 76);
  flag.lineTo(223, 86);
  flag.cubicTo(218, 89, 214, 83, 209, 85);
  flag.closeSubpath();
  p.fillPath(flag, QColor(150, 44, 36, 170));
  p.setPen(QPen(QColor(120, 40, 30, 200), 1));
  p.drawPath(flag);
  p.setPen(QPen(QColor(110, 80, 44, 190), 1));
  const QRectF boxes[3] = {{174, 90, 12, 9}, {186, 90, 12, 9}, {180, 81, 12, 9}};
  for (const QRectF& box : boxes) {
    p.fillRect(box, QColor(176, 134, 80, 150));
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
  }
  return img;
}

// Reinforcement wait: a row of hexes of a front with arrows pointing into them, in the band below
// the text.
QImage ReinforcementWait() {
  const int w = 225, h = 161;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Ground(p, w, h, QColor(232, 236, 240), QColor(196, 206, 216), QColor(160, 174, 190, 110));
  ClearTextField(p, w, QColor(228, 233, 238));
  const QColor ink(44, 70, 110, 180);
  p.setPen(QPen(ink, 1.8));
  for (int k = 0; k < 3; ++k) p.drawPolygon(Hex(QPointF(160 + k * 22, 90), 9));
  p.setBrush(ink);
  for (int k = 0; k < 3; ++k) {
    // An arrow from the upper left onto the hex.
    const QPointF tip(160 + k * 22 - 8, 83);
    p.drawLine(tip + QPointF(-9, -5), tip);
    QPolygonF head;
    head << tip << tip + QPointF(-6, -1) << tip + QPointF(-3, -6);
    p.drawPolygon(head);
  }
  return img;
}

// The unit window: a campaign ledger, ruled for the values on the left, with crossed banners at
// the bottom left beside the reinforcement-wait line, and framed panels under the lists and the
// buttons on the right.
QImage UnitWindow() {
  const int w = 497, h = 241;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Ground(p, w, h, QColor(244, 238, 220), QColor(226, 214, 184), QColor(206, 192, 158, 70));
  // Ruled lines under the value rows.
  p.setPen(QPen(QColor(170, 150, 112, 120), 1));
  for (int y : {13, 29, 45, 85, 109, 133, 157, 181, 205, 229})
    p.drawLine(QPointF(y < 60 ? 86 : 6, y + 0.5), QPointF(222, y + 0.5));
  // The icon's mount.
  p.setPen(QPen(QColor(140, 112, 70, 170), 1));
  p.drawRect(QRectF(6.5, 0.5, 53, 53));
  // Panels under the lists and the buttons.
  p.setPen(QPen(QColor(150, 126, 86, 150), 1));
  p.setBrush(QColor(236, 226, 200, 120));
  p.drawRoundedRect(QRectF(228.5, 4.5, 264, 104), 4, 4);
  p.drawRoundedRect(QRectF(228.5, 109.5, 264, 127), 4, 4);
  // Crossed banners with a hex emblem where the poles cross.
  p.setPen(QPen(QColor(96, 72, 40, 160), 2));
  p.drawLine(QPointF(142, 238), QPointF(194, 212));
  p.drawLine(QPointF(194, 238), QPointF(142, 212));
  for (int side : {-1, 1}) {
    QPainterPath flag;
    const double x0 = 168 + side * 26, y0 = 212;
    flag.moveTo(x0, y0);
    flag.cubicTo(x0 + side * 6, y0 - 3, x0 + side * 11, y0 + 3, x0 + side * 17, y0);
    flag.lineTo(x0 + side * 17, y0 + 10);
    flag.cubicTo(x0 + side * 11, y0 + 13, x0 + side * 6, y0 + 7, x0, y0 + 10);
    flag.closeSubpath();
    p.fillPath(flag, side < 0 ? QColor(150, 44, 36, 120) : QColor(44, 70, 110, 120));
  }
  p.setPen(QPen(QColor(150, 44, 36, 150), 2));
  p.setBrush(QColor(236, 226, 200));
  p.drawPolygon(Hex(QPointF(168, 225), 6));
  return img;
}

// A sabre along the line from hilt to tip: a curved blade with a guard and a grip.
void Sabre(QPainter& p, QPointF hilt, QPointF tip, QColor blade, QColor ink) {
  const QPointF along = tip - hilt;
  const double length = std::hypot(along.x(), along.y());
  const QPointF u = along / length, n(-u.y(), u.x());
  QPainterPath edge;
  edge.moveTo(hilt + n * 2.5);
  edge.quadTo(hilt + along * 0.5 + n * 7, tip);
  edge.quadTo(hilt + along * 0.5 + n * 2, hilt - n * 2.5);
  edge.closeSubpath();
  p.setPen(QPen(ink, 1));
  p.setBrush(blade);
  p.drawPath(edge);
  p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hilt - n * 8, hilt + n * 8);
  p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hilt, hilt - u * 12);
}

// The battle window: a parchment band along the top for the two sides' totals, with crossed
// sabres in a hex between them, over dark leather that frames the panels and the message line.
QImage BattleBackground() {
  const int w = 617, h = 561, band = 104;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Leather, darker towards the bottom, with a grain of short strokes.
  QLinearGradient leather(0, 0, 0, h);
  leather.setColorAt(0, QColor(92, 66, 44));
  leather.setColorAt(1, QColor(46, 32, 22));
  p.fillRect(0, 0, w, h, leather);
  unsigned seed = 4711;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) & 0xFFFF;
  };
  for (int i = 0; i < 2600; ++i) {
    const double x = next() % w, y = next() % h;
    QColor c = (next() & 1) ? QColor(30, 20, 12, 60) : QColor(140, 104, 70, 40);
    p.setPen(QPen(c, 1));
    p.drawLine(QPointF(x, y), QPointF(x + 2 + next() % 4, y + (next() % 3) - 1.0));
  }
  // Stitching inside the edge.
  p.setPen(QPen(QColor(170, 136, 90, 160), 1, Qt::DashLine));
  p.drawRect(QRectF(3.5, band + 4.5, w - 8, h - band - 9));

  // The parchment band.
  QImage parchment(w, band, QImage::Format_RGB32);
  {
    QPainter q(&parchment);
    q.setRenderHint(QPainter::Antialiasing);
    Ground(q, w, band, QColor(244, 232, 200), QColor(218, 198, 150), QColor(196, 176, 132, 90));
  }
  p.drawImage(0, 0, parchment);
  // The defenders' column has one more row of totals than the band is high, its last row on the
  // band's lower edge: there the paper runs plain and light to the edge, without the frame lines.
  const int defenders = 457, lastRow = 92;
  QLinearGradient paper(0, lastRow - 4, 0, lastRow);
  paper.setColorAt(0, QColor(244, 232, 200, 0));
  paper.setColorAt(1, QColor(244, 232, 200));
  p.fillRect(QRect(defenders, lastRow - 4, w - defenders, band - lastRow + 4), paper);
  p.setPen(QPen(QColor(60, 40, 24), 2));
  p.drawLine(QPointF(0, band - 1), QPointF(defenders, band - 1));
  // Faint division of the band: the attackers' part, the middle, the defenders' part.
  p.setPen(QPen(QColor(150, 120, 80, 140), 1));
  p.drawLine(QPointF(160.5, 10), QPointF(160.5, band - 10));
  p.drawLine(QPointF(456.5, 10), QPointF(456.5, band - 10));

  // The middle: crossed sabres in a hex with a red and a blue pennant.
  const QPointF centre(308, 52);
  QRadialGradient glow(centre, 60);
  glow.setColorAt(0, QColor(255, 248, 220, 170));
  glow.setColorAt(1, QColor(255, 248, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, 80, 48);
  const QColor ink(70, 44, 26);
  p.setBrush(QColor(120, 34, 26, 40));
  p.setPen(QPen(ink, 2));
  p.drawPolygon(Hex(centre, 40));
  p.setPen(QPen(QColor(120, 90, 56, 160), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(Hex(centre, 34));
  const QColor steel(206, 210, 214);
  Sabre(p, centre + QPointF(-24, 24), centre + QPointF(26, -30), steel, ink);
  Sabre(p, centre + QPointF(24, 24), centre + QPointF(-26, -30), steel, ink);
  auto pennant = [&](QPointF foot, double dir, QColor colour) {
    p.setPen(QPen(ink, 2));
    p.drawLine(foot, foot + QPointF(0, -44));
    QPainterPath flag;
    const QPointF top = foot + QPointF(0, -44);
    flag.moveTo(top);
    flag.cubicTo(top + QPointF(dir * 10, -4), top + QPointF(dir * 18, 6), top + QPointF(dir * 28, 4));
    flag.lineTo(top + QPointF(dir * 4, 16));
    flag.closeSubpath();
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawPath(flag);
  };
  pennant(QPointF(246, 88), -1, QColor(176, 40, 32));
  pennant(QPointF(370, 88), 1, QColor(40, 70, 150));
  return img;
}

// A battle mark of size x size: paint draws it with soft edges about the picture's centre,
// direction 2 (east) pointing right, given the turn to hex direction d (each step 60 degrees
// clockwise). It is put on white, the transparent colour of the battle's image lists, with a hard
// edge: a pixel opaque enough takes its own colour at full strength (never pure white), the
// others stay white, so that no pixel of the rim mixes with the white.
template <typename Paint>
QImage BattleMark(int size, int d, Paint paint) {
  QImage shape(size, size, QImage::Format_ARGB32_Premultiplied);
  shape.fill(Qt::transparent);
  {
    QPainter p(&shape);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(size / 2.0, size / 2.0);
    paint(p, 60.0 * (d - 2));
  }
  QImage out(size, size, QImage::Format_RGB32);
  out.fill(Qt::white);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const QColor c = shape.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      out.setPixelColor(x, y, QColor(std::min(c.red(), 250), c.green(), c.blue()));
    }
  return out;
}

// Attack arrow d: a red arrow with a dark rim pointing in hex direction d (1 NE, 2 E, 3 SE,
// 4 SW, 5 W, 6 NW), 38 x 38.
QImage AttackArrow(int d) {
  return BattleMark(38, d, [](QPainter& p, double turn) {
    p.rotate(turn);
    QPolygonF arrow;
    arrow << QPointF(-16, -4) << QPointF(3, -4) << QPointF(3, -10) << QPointF(16, 0) << QPointF(3, 10)
          << QPointF(3, 4) << QPointF(-16, 4);
    QLinearGradient fill(0, -10, 0, 10);
    fill.setColorAt(0, QColor(236, 70, 48));
    fill.setColorAt(1, QColor(170, 20, 14));
    p.setPen(QPen(QColor(70, 8, 4), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPolygon(arrow);
  });
}

// Retreat mark d: a green double chevron in a light ring pointing in hex direction d, the way
// out of the battle, 22 x 22.
QImage RetreatMark(int d) {
  return BattleMark(22, d, [](QPainter& p, double turn) {
    p.setPen(QPen(QColor(20, 60, 24), 1.5));
    p.setBrush(QColor(226, 240, 200));
    p.drawEllipse(QPointF(0, 0), 10, 10);
    p.rotate(turn);
    p.setPen(QPen(QColor(24, 120, 40), 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (double tip : {1.0, 6.5}) {
      QPolygonF v;
      v << QPointF(tip - 5, -5) << QPointF(tip, 0) << QPointF(tip - 5, 5);
      p.drawPolyline(v);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_dialog_art <folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const std::string dir = argv[1];
  bool ok = WriteJpeg(Replenishment(), dir + "/amount_replenish.jpg", 90);
  ok = WriteJpeg(ReinforcementWait(), dir + "/amount_reinforce.jpg", 90) && ok;
  ok = WriteJpeg(UnitWindow(), dir + "/unit_window.jpg", 90) && ok;
  ok = WriteJpeg(BattleBackground(), dir + "/battle.jpg", 90) && ok;
  for (int d = 1; d <= 6; ++d) {
    ok = WriteBmp(AttackArrow(d), dir + "/arrow" + std::to_string(d) + ".bmp") && ok;
    ok = WriteBmp(RetreatMark(d), dir + "/retreat" + std::to_string(d) + ".bmp") && ok;
  }
  if (!ok) std::fprintf(stderr, "make_dialog_art: cannot write into %s\n", dir.c_str());
  return ok ? 0 : 1;
}
