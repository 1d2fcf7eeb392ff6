// make_dialog_art: draws the background pictures of the game's unit window and its two amount
// dialogs and writes them as JPEG files into a folder (the game's resources folder):
//   make_dialog_art <folder>
// Run by hand; its output is committed.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <QGuiApplication>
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

// Replenishment: a banner on a pole above a stack of supply crates.
QImage Replenishment() {
  const int w = 233, h = 153;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Ground(p, w, h, QColor(246, 236, 208), QColor(222, 204, 160), QColor(200, 182, 140, 110));
  p.setPen(QPen(QColor(96, 72, 40), 2));
  p.drawLine(QPointF(184, 16), QPointF(184, 78));
  QPainterPath flag;
  flag.moveTo(186, 18);
  flag.cubicTo(198, 14, 206, 26, 218, 20);
  flag.lineTo(218, 42);
  flag.cubicTo(206, 48, 198, 36, 186, 40);
  flag.closeSubpath();
  p.fillPath(flag, QColor(150, 44, 36, 170));
  p.setPen(QPen(QColor(120, 40, 30, 200), 1));
  p.drawPath(flag);
  p.setPen(QPen(QColor(110, 80, 44, 190), 1));
  for (int k = 0; k < 3; ++k) {
    QRectF box(160 + k * 16, 64 + (k == 1 ? -12 : 0), 16, 12);
    p.fillRect(box, QColor(176, 134, 80, 150));
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
  }
  return img;
}

// Reinforcement wait: hexes of a front with arrows pointing into them.
QImage ReinforcementWait() {
  const int w = 225, h = 161;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Ground(p, w, h, QColor(232, 236, 240), QColor(196, 206, 216), QColor(160, 174, 190, 110));
  const QColor ink(44, 70, 110, 180);
  p.setPen(QPen(ink, 2));
  for (int k = 0; k < 3; ++k) p.drawPolygon(Hex(QPointF(196 + (k == 1 ? 10 : 0), 24 + k * 22), 10));
  p.setBrush(ink);
  for (int k = 0; k < 3; ++k) {
    const double y = 24 + k * 22;
    const double tx = 196 + (k == 1 ? 10 : 0) - 13;
    p.drawLine(QPointF(tx - 16, y + 4), QPointF(tx - 4, y));
    QPolygonF head;
    head << QPointF(tx, y) << QPointF(tx - 7, y - 3) << QPointF(tx - 5, y + 4);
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
  if (!ok) std::fprintf(stderr, "make_dialog_art: cannot write into %s\n", dir.c_str());
  return ok ? 0 : 1;
}
