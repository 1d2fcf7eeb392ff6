#pragma once
// The plain message box: a text and an OK button.
#include <string>

class QMessageBox;

namespace plat {

// Shows the text (CP932, shown as it stands: line breaks break lines, nothing else is read into
// it) in a modal box captioned with the application's title, or the program's name when it has
// none, centred on the main window; returns when OK or the close box is pressed.
void ShowMessage(const std::string& cp932Text);

// The box that ShowMessage is showing, nullptr when none (for tests, which answer it).
QMessageBox* ShownMessage();

}  // namespace plat
