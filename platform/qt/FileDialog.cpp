#include "platform/qt/FileDialog.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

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

void FitColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>("treeView");
  if (!view) return;
  // Widths kept from an earlier session may be narrower than the texts: never narrower.
  auto fit = [view] {
    QHeaderView* header = view->header();
    const QAbstractItemView* items = view;
    for (int i = 0; i < header->count(); ++i)
      header->resizeSection(i, std::max({header->sectionSize(i), header->sectionSizeHint(i), items->sizeHintForColumn(i)}));
  };
  fit();
  // The entries arrive once the folder has been read.
  if (auto* model = dialog.findChild<QFileSystemModel*>())
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, fit);
}

namespace {

std::optional<std::filesystem::path> Execute(QWidget* parent, const std::string& cp932Filter, bool save,
                                             const std::string& defaultExtension) {
  const QString filter = ToQt(QtFileFilter(cp932Filter));
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !defaultExtension.empty()) dialog.setDefaultSuffix(ToQt(defaultExtension));
  // Patterns match names of either case ("*.dat" also lists "MAP.DAT").
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  FitColumns(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  const QByteArray name = QFile::encodeName(files.first());
  return std::filesystem::path(std::string(name.constData(), static_cast<std::size_t>(name.size())));
}

}  // namespace

std::optional<std::filesystem::path> ExecuteOpenDialog(QWidget* parent, const std::string& cp932Filter) {
  return Execute(parent, cp932Filter, false, {});
}

std::optional<std::filesystem::path> ExecuteSaveDialog(QWidget* parent, const std::string& cp932Filter,
                                                       const std::string& defaultExtension) {
  return Execute(parent, cp932Filter, true, defaultExtension);
}

}  // namespace plat
