#include "platform/qt/Fonts.h"

#include "platform/core/Text.h"

namespace plat {

QFont VclFont(std::string_view cp932FaceName, int pixelSize, bool bold) {
  const std::string face = DecodeCP932(cp932FaceName);
  QString family = "IPAPGothic";
  if (face == "ＭＳ Ｐ明朝") family = "IPAPMincho";
  else if (face == "ＭＳ ゴシック") family = "IPAGothic";
  else if (face == "ＭＳ 明朝") family = "IPAMincho";
  QFont f(family);
  f.setPixelSize(pixelSize > 0 ? pixelSize : 12);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont DefaultFont() { return VclFont(SJ("ＭＳ Ｐゴシック"), 12); }

}  // namespace plat
