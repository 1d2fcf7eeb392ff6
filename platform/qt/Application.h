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
  // Set by Terminate: the program is ending. Every nested loop in progress returns at once, and
  // so does every later one; a modal window is no longer shown (its result is 0).
  bool Terminated = false;
  // Ends the program: Terminated is set and the main loop leaves once the handler that asked
  // for it has returned.
  void Terminate();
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
