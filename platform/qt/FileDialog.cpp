#include "platform/qt/FileDialog.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QSplitter>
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

namespace {

// The type column as a Japanese desktop names the entries: フォルダ, or the name's extension in
// capitals and ファイル ("DAT ファイル"), or ファイル for a name without one.
class TJapaneseIconProvider : public QFileIconProvider {
public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("フォルダ");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix.toUpper() + QStringLiteral(" ファイル");
  }
};

// The dates of the detail view in the Japanese form, "2027/01/04 9:35", whatever locale the
// system has.
class TJapaneseDates : public QIdentityProxyModel {
public:
  explicit TJapaneseDates(QObject* parent) : QIdentityProxyModel(parent) {}
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && index.column() == kDateColumn) {
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        const QDateTime time = files->lastModified(mapToSource(index));
        if (time.isValid()) return QLocale(QLocale::Japanese, QLocale::Japan).toString(time, QStringLiteral("yyyy/MM/dd H:mm"));
      }
    }
    return QIdentityProxyModel::data(index, role);
  }

private:
  static constexpr int kDateColumn = 3;
};

}  // namespace

void MakeJapanese(QFileDialog& dialog) {
  static TJapaneseIconProvider provider;
  dialog.setIconProvider(&provider);
  dialog.setProxyModel(new TJapaneseDates(&dialog));
  // The places on the left show their names whole.
  auto* sidebar = dialog.findChild<QListView*>("sidebar");
  auto* splitter = dialog.findChild<QSplitter*>("splitter");
  if (sidebar && splitter && splitter->count() == 2) {
    const int needed = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + sidebar->spacing() + 8;
    QList<int> sizes = splitter->sizes();
    const int total = sizes[0] + sizes[1];
    if (sizes[0] < needed) splitter->setSizes({needed, std::max(0, total - needed)});
    sidebar->setMinimumWidth(needed);
  }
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
constexpr int kDialogWidth = 780, kDialogHeight = 440;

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
  MakeJapanese(dialog);
  FitColumns(dialog);
  // Wide enough for the places and the four columns side by side, the dates included.
  dialog.resize(std::max(dialog.sizeHint().width(), kDialogWidth), std::max(dialog.sizeHint().height(), kDialogHeight));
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
