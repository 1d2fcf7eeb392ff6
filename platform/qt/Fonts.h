#pragma once
// The programs' Japanese fonts, served by the Ume fonts, with the IPA fonts behind them.
#include <string_view>
#include <QFont>

namespace plat {

// A font by its Windows face name (CP932, e.g. "ＭＳ Ｐゴシック") at a height in pixels.
// "ＭＳ Ｐゴシック" is served by Ume UI Gothic, "ＭＳ Ｐ明朝" by Ume P Mincho, "ＭＳ ゴシック" by
// Ume Gothic and "ＭＳ 明朝" by Ume Mincho; any other name as "ＭＳ Ｐゴシック". Where an Ume
// font is missing, Qt falls back to IPAPGothic, IPAPMincho, IPAGothic and IPAMincho.
QFont VclFont(std::string_view cp932FaceName, int pixelSize, bool bold = false);
// The default UI font: "ＭＳ Ｐゴシック" at 12 pixels.
QFont DefaultFont();

}  // namespace plat
