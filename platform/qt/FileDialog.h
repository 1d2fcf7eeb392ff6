#pragma once
// The open-file and save-file dialogs of the programs.
#include <filesystem>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace plat {

// A filter of the form "description|pattern|description|pattern..." (CP932, patterns separated
// by ';') in Qt's form "description (patterns);;...".
std::string QtFileFilter(const std::string& cp932Filter);

// The dialog (Qt's own, not the desktop's) in Japanese throughout, beyond what Qt's catalogue
// gives: the type column (フォルダ, "DAT ファイル"), the dates in the form "2027/01/04 9:35", and the
// places on the left wide enough for their names. Call before showing it.
void MakeJapanese(QFileDialog& dialog);

// Widens the columns of the dialog's detail view so that each shows its heading whole, and its
// entries once the folder has been read.
void FitColumns(QFileDialog& dialog);

// Shows the open dialog (the programs' own, not the desktop's), starting in the current
// directory, with the filter's first entry chosen; patterns match whatever the case of the
// names. The chosen file, or nothing when cancelled. The current directory stays as it was.
std::optional<std::filesystem::path> ExecuteOpenDialog(QWidget* parent, const std::string& cp932Filter);

// Shows the save dialog, as the open dialog: in the current directory, with the filter's first
// entry chosen (an empty filter lists every file). A name typed without an extension gets
// defaultExtension (without its dot; empty: none); choosing a file that exists asks first whether
// to replace it. The chosen file, or nothing when cancelled. The current directory stays as it
// was.
std::optional<std::filesystem::path> ExecuteSaveDialog(QWidget* parent, const std::string& cp932Filter,
                                                       const std::string& defaultExtension = std::string());

}  // namespace plat
