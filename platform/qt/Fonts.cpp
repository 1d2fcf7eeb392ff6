#include "platform/qt/Fonts.h"

#include <QStringList>

#include "platform/core/Text.h"

namespace plat {

namespace {

// The face that serves a Windows face name, and the one Qt takes where it is not installed.
struct TFace {
  const char* WindowsName;  // UTF-8
  const char* Family;
  const char* Fallback;
  // The face of the Latin letters, digits and signs, when not the face's own; its other
  // characters come from Family.
  const char* Latin = nullptr;
};

// The windows place their captions and values at fixed pixels, laid out for narrow kana:
// Ume UI Gothic's keep a caption such as 行動ポイント clear of the value beside it, where the
// wider kana of IPAPGothic run into it. Its zero carries a dot that reads as θ beside the
// numbers of the panels, so the digits and the Latin letters come from Liberation Sans, whose
// plain figures are as narrow.
constexpr TFace kFaces[] = {
    {"ＭＳ Ｐゴシック", "Ume UI Gothic", "IPAPGothic", "Liberation Sans"},
    {"ＭＳ Ｐ明朝", "Ume P Mincho", "IPAPMincho"},
    {"ＭＳ ゴシック", "Ume Gothic", "IPAGothic"},
    {"ＭＳ 明朝", "Ume Mincho", "IPAMincho"},
};

const TFace& FaceFor(const std::string& windowsName) {
  for (const TFace& face : kFaces)
    if (windowsName == face.WindowsName) return face;
  return kFaces[0];
}

void InstallFallbacks() {
  static const bool installed = [] {
    for (const TFace& face : kFaces) QFont::insertSubstitution(face.Family, face.Fallback);
    return true;
  }();
  (void)installed;
}

}  // namespace

QFont VclFont(std::string_view cp932FaceName, int pixelSize, bool bold) {
  InstallFallbacks();
  const TFace& face = FaceFor(DecodeCP932(cp932FaceName));
  QFont f(face.Family);
  if (face.Latin) {
    QStringList families;
    families << QString::fromUtf8(face.Latin) << QString::fromUtf8(face.Family);
    f.setFamilies(families);
  }
  f.setPixelSize(pixelSize > 0 ? pixelSize : 12);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont DefaultFont() { return VclFont(SJ("ＭＳ Ｐゴシック"), 12); }

}  // namespace plat
