#pragma once
// The application object and CP932 text for display.
#include <string>
#include <string_view>
#include <QString>

class QWidget;

namespace plat {

struct TApplication {
  std::string Title;     // CP932
  std::string HelpFile;  // stored only; nothing opens it
  QWidget* MainForm = nullptr;
};
extern TApplication Application;

// Qt's own windows (the file dialog, the standard buttons) in Japanese: Qt's Japanese catalogue
// and the Japanese locale for the dates and sizes they show. Called once the QApplication exists;
// without the catalogue they stay in English and one line on standard error says so.
void LoadQtTranslations();

// CP932 bytes decoded for display (never fails).
QString ToQt(std::string_view cp932);
// Display text back to CP932 bytes.
std::string FromQt(const QString& text);

}  // namespace plat
