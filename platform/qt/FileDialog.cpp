#include "platform/qt/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/Application.h"

namespace plat {

std::string QtFileFilter(const std::string& cp932Filter) {
  const QStringList parts = ToQt(cp932Filter).split('|');
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    patterns = patterns.simplified();
    // Qt takes the patterns from the description's last parentheses.
    if (description.endsWith("(" + patterns + ")")) entries << description;
    else entries << description + " (" + patterns + ")";
  }
  return FromQt(entries.join(";;"));
}

std::optional<std::filesystem::path> ExecuteOpenDialog(QWidget* parent, const std::string& cp932Filter) {
  const QString filter = ToQt(QtFileFilter(cp932Filter));
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Patterns match names of either case ("*.dat" also lists "MAP.DAT").
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  const QByteArray name = QFile::encodeName(files.first());
  return std::filesystem::path(std::string(name.constData(), static_cast<std::size_t>(name.size())));
}

}  // namespace plat
