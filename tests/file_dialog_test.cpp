// The open-file dialog offscreen: its filter, the case of the names it lists, the current
// directory.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <filesystem>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTreeView>
#include <QTimer>

#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialog.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(FileFilterTest, VclFiltersBecomeQtFilters) {
  // A label that already names its pattern in brackets is kept as it stands, so the pattern does
  // not show twice.
  EXPECT_EQ(plat::QtFileFilter(SJ("マップファイル(*.dat)|*.dat")), SJ("マップファイル(*.dat)"));
  // A label without its pattern gets it appended in brackets: each ';' inside a pattern becomes a
  // blank, and ';;' separates one label and pattern pair from the next.
  EXPECT_EQ(plat::QtFileFilter("Bitmap|*.bmp;*.dib|All|*.*"), "Bitmap (*.bmp *.dib);;All (*.*)");
}

class FileDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::TestApplication();
    // Three names match *.dat in differing case and d.txt does not. Listed waits for three rows,
    // so fewer matching files here would make it run to its time limit.
    for (const char* name : {"a.dat", "B.DAT", "c.Dat", "d.txt"}) temp_.Write(name, "x");
  }
  static QFileDialog* OpenDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
  }
  // The names the dialog lists once its folder has been read.
  static QStringList Listed(QFileDialog* d) {
    // Finding the model by type works only for Qt's own dialog; a native one has no such child and
    // gives an empty list.
    auto* model = d->findChild<QFileSystemModel*>();
    if (!model) return {};
    const QModelIndex folder = model->index(d->directory().absolutePath());
    QElapsedTimer clock;
    clock.start();
    // QFileSystemModel reads a folder in the background and adds rows through events, so the loop
    // must keep processing them. It gives up after five seconds, leaving the caller's comparison
    // to fail.
    while (clock.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      if (model->rowCount(folder) >= 3) break;
    }
    // One more pass takes in rows beyond the third: d.txt where no filter hides it, or a name that
    // the filter wrongly let through.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    QStringList names;
    for (int r = 0; r < model->rowCount(folder); ++r) names << model->index(r, 0, folder).data().toString();
    // QStringList sorts by character code, capitals first, so B.DAT comes before a.dat in the
    // expected lists.
    names.sort();
    return names;
  }
  // Whatever a check inside the dialog does, the dialog closes: a failed check must not hang.
  static void InDialog(std::function<void(QFileDialog*)> act) {
    // The timer fires only once an event loop runs, which is the dialog's own. InDialog must
    // therefore be called before the blocking Execute call; locals that act captures by reference
    // are still alive then.
    QTimer::singleShot(0, [act] {
      QFileDialog* d = OpenDialog();
      if (!d) ADD_FAILURE() << "no open dialog";
      else act(d);
      // A failed ASSERT in act returns from act alone, so control still gets here. A dialog that
      // act has already closed is left alone and keeps its result.
      if (d && d->isVisible()) d->reject();
    });
  }
  testsupport::TempCurrentDir temp_;
  // Initialised from temp_, so it must stay declared after it.
  const fs::path dir_ = temp_.Path();
};

TEST_F(FileDialogTest, StartsHereListsDatFilesOfEitherCaseAndKeepsTheCurrentDirectory) {
  QStringList listed;
  QString startedIn;
  InDialog([&](QFileDialog* d) {
    startedIn = d->directory().absolutePath();
    listed = Listed(d);
    // The name typed into the dialog's name field.
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText("B.DAT");
    // accept is protected in QFileDialog but public in QDialog; the virtual call still reaches the
    // override.
    static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, as the Open button does
  });
  auto chosen = plat::ExecuteOpenDialog(nullptr, SJ("マップファイル(*.dat)|*.dat"));
  EXPECT_EQ(startedIn.toStdString(), dir_.string());
  EXPECT_EQ(listed, (QStringList{"B.DAT", "a.dat", "c.Dat"}));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, dir_ / "B.DAT");
  EXPECT_EQ(fs::current_path(), dir_);
}

TEST_F(FileDialogTest, SpeaksJapaneseInItsTypeColumnItsDatesAndItsPlaces) {
  fs::create_directory(dir_ / "image");
  temp_.Write("README", "x");
  std::map<QString, QString> types, dates;
  int placesWidth = 0, placesNeeded = 0;
  InDialog([&](QFileDialog* d) {
    // Replaces the *.dat filter so that d.txt and README get rows too.
    d->setNameFilter("*");
    Listed(d);
    // What the detail view shows, through the dialog's own model.
    auto* view = d->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* shown = view->model();
    // Indexes must come from the view's own model and root, as a view may show a proxy instead of
    // the file system model.
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < shown->rowCount(root); ++r) {
      const QString name = shown->index(r, 0, root).data().toString();
      // Column 2 holds the type and column 3 the modification date.
      types[name] = shown->index(r, 2, root).data().toString();
      dates[name] = shown->index(r, 3, root).data().toString();
    }
    auto* places = d->findChild<QListView*>("sidebar");
    ASSERT_NE(places, nullptr);
    placesWidth = places->width();
    placesNeeded = places->sizeHintForColumn(0);
  });
  plat::ExecuteOpenDialog(nullptr, SJ("マップファイル(*.dat)|*.dat"));
  EXPECT_EQ(types["image"], "フォルダ");
  EXPECT_EQ(types["a.dat"], "DAT ファイル");
  EXPECT_EQ(types["d.txt"], "TXT ファイル");
  EXPECT_EQ(types["README"], "ファイル");
  // Matches 2024/01/05 9:07: the hour may have one digit, and there are no seconds.
  const QRegularExpression japaneseDate("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$");
  for (const auto& [name, date] : dates) EXPECT_TRUE(japaneseDate.match(date).hasMatch()) << name.toStdString() << ": " << date.toStdString();
  // Four files from SetUp, the image folder and README. Without this count, an empty map would
  // pass the loop above.
  EXPECT_EQ(dates.size(), 6u);
  // An empty places list would meet the width check below without showing anything.
  EXPECT_GT(placesNeeded, 0);
  EXPECT_GE(placesWidth, placesNeeded) << "the places' names show whole";
}

TEST_F(FileDialogTest, CancelChoosesNothing) {
  InDialog([](QFileDialog* d) { d->reject(); });
  EXPECT_FALSE(plat::ExecuteOpenDialog(nullptr, SJ("マップファイル(*.dat)|*.dat")).has_value());
}

TEST_F(FileDialogTest, SaveAddsTheExtensionToANameWithoutOneAndListsTheFilteredFiles) {
  // Only a name with no extension gains one: map.dat is not doubled, and new.bin keeps its own.
  const struct { const char* typed; const char* saved; } cases[] = {
      {"map", "map.dat"}, {"map.dat", "map.dat"}, {"new.bin", "new.bin"},
  };
  for (const auto& c : cases) {
    QStringList listed;
    bool saving = false;
    InDialog([&](QFileDialog* d) {
      listed = Listed(d);
      saving = d->acceptMode() == QFileDialog::AcceptSave;
      auto* name = d->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText(c.typed);
      static_cast<QDialog*>(d)->accept();
    });
    auto chosen = plat::ExecuteSaveDialog(nullptr, SJ("マップファイル(*.dat)|*.dat"), "dat");
    EXPECT_TRUE(saving);
    // The same three names in each round also show that choosing map.dat for saving creates no
    // file.
    EXPECT_EQ(listed, (QStringList{"B.DAT", "a.dat", "c.Dat"}));
    ASSERT_TRUE(chosen.has_value()) << c.typed;
    EXPECT_EQ(*chosen, dir_ / c.saved) << c.typed;
    EXPECT_EQ(fs::current_path(), dir_);
  }
  InDialog([](QFileDialog* d) { d->reject(); });
  EXPECT_FALSE(plat::ExecuteSaveDialog(nullptr, SJ("マップファイル(*.dat)|*.dat"), "dat").has_value());
}

TEST_F(FileDialogTest, AnOpenDialogWithoutAFilterListsEveryFile) {
  QStringList listed;
  // The callback only reads, so InDialog rejects the dialog and the call returns no path.
  InDialog([&](QFileDialog* d) { listed = Listed(d); });
  EXPECT_FALSE(plat::ExecuteOpenDialog(nullptr, "").has_value());
  EXPECT_EQ(listed, (QStringList{"B.DAT", "a.dat", "c.Dat", "d.txt"}));
}

}  // namespace
