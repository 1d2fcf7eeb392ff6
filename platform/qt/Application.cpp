#include "platform/qt/Application.h"

#include "platform/core/Text.h"

namespace plat {

TApplication Application;

QString ToQt(std::string_view cp932) {
  std::string utf8 = DecodeCP932(cp932);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  return EncodeCP932(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace plat
