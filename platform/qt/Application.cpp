/*
 * Holds the application object, loads Qt's Japanese texts and converts strings at the border to
 * Qt, with UTF-8 as the step between CP932 and QString.
 */
#include "platform/qt/Application.h"

#include <cstdio>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/core/Text.h"

namespace plat {

TApplication Application;

void TApplication::Terminate() {
  // quit only asks the main loop to end; the flag is what code still running can test.
  Terminated = true;
  QCoreApplication::quit();
}

void LoadQtTranslations() {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  static QTranslator* translator = nullptr;
  // A failed load keeps the pointer set too, so the message below appears at most once.
  if (translator) return;
  translator = new QTranslator(QCoreApplication::instance());
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator->load(QStringLiteral("qtbase_ja"), folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    std::fprintf(stderr, "Qt's Japanese catalogue qtbase_ja.qm was not found in %s: Qt's dialogs stay in English\n",
                 folder.toLocal8Bit().constData());
  }
}

QString ToQt(std::string_view cp932) {
  std::string utf8 = DecodeCP932(cp932);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  return EncodeCP932(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace plat
