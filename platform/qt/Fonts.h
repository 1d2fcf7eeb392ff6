#pragma once
// The programs' Japanese fonts, served by the IPA fonts.
#include <string_view>
#include <QFont>

namespace plat {

// A font by its Windows face name (CP932, e.g. "ＭＳ Ｐゴシック") at a height in pixels.
// "ＭＳ Ｐゴシック" is served by IPAPGothic, "ＭＳ Ｐ明朝" by IPAPMincho, "ＭＳ ゴシック" by
// IPAGothic and "ＭＳ 明朝" by IPAMincho; any other name by IPAPGothic.
QFont VclFont(std::string_view cp932FaceName, int pixelSize, bool bold = false);
// The default UI font: "ＭＳ Ｐゴシック" at 12 pixels.
QFont DefaultFont();

}  // namespace plat
