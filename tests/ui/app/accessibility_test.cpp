// What a screen reader finds: every visible control of the main window and
// of each dialog has an accessible name, and the results list's rows and
// group headers say what the README promises.
#include <QAccessible>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <fstream>
#include <functional>
#include <memory>

#include "search/model/duplicate_group.h"
#include "ui/about/form_about.h"
#include "ui/albums/results_switch.h"
#include "ui/failed_files/form_failed_files.h"
#include "ui/file_actions/form_rename.h"
#include "ui/file_actions/form_trash_progress.h"
#include "ui/file_actions/trash_job.h"
#include "ui/location/form_dialog_debug_load.h"
#include "ui/location/form_dialog_lot_of_files.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/results_columns.h"
#include "ui/settings_dialog/form_settings.h"
#include "ui/support/match_rows.h"
#include "ui/support/ui_test_environment.h"
#include "ui/support/window_survey.h"

namespace sonalyne {
namespace {

using std::filesystem::path;

// Creates the file on disk, making its folders first, and fills it with the five bytes of "audio",
// so FileSize = 5 matches what is really there. The returned details describe that file for the
// results list.
TFileDetails Details(const path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "audio";
  TFileDetails details;
  details.FileName = file;
  details.FileSize = 5;
  details.PlayTime = 200;
  details.Format = "MPEG 1 Layer III";
  return details;
}

// A window with one group of two files found by their sound.
void AddGroup(TFormMain& window, const path& folder) {
  // Both members carry the same Acoustic rule, so both rows of the group have one match reason.
  // The details vector is passed alongside the group in the same order as Members.
  const std::vector<TFileDetails> details = {Details(folder / "first.mp3"), Details(folder / "second.mp3")};
  TDuplicateGroup group;
  for (const TFileDetails& file : details)
    group.Members.push_back(TMatchMember{file.FileName, -1, {TMatchRule::Acoustic, 97}, {}, nullptr});
  window.AddMatchGroupToList(group, details);
}

// What a screen reader says of the list's row `row` (as the list shows its
// rows, groups open).
QString RowSaid(QTreeWidget& list, int row) {
  // Goes through the list's accessible table interface and reads column 0 of the row as the screen
  // reader sees it. Rows are counted as shown: with the group open, row 0 is its header and row
  // i+1 its i-th file. Marker strings stand in for a missing table or cell, so a failing QCOMPARE
  // prints what went wrong instead of crashing.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
  if (accessible == nullptr || accessible->tableInterface() == nullptr) return QStringLiteral("<no table>");
  QAccessibleInterface* cell = accessible->tableInterface()->cellAt(row, 0);
  return cell == nullptr ? QStringLiteral("<no cell>") : cell->text(QAccessible::Name);
}

// One finding per line, so a failure message lists every control it found.
QString Report(const QStringList& found) {
  return found.join(QLatin1Char('\n'));
}

using TDialogMaker = std::function<std::unique_ptr<QDialog>(QWidget&, const path&)>;

}  // namespace

class TAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function; the C locale keeps captions and numbers the same on every
  // machine.
  void init() { QLocale::setDefault(QLocale::c()); }

  // The survey must see a nameless control, or every window would pass unseen.
  void TheSurveyNamesANamelessControl() {
    QWidget top;
    auto* layout = new QVBoxLayout(&top);
    auto* slider = new QSlider(Qt::Horizontal, &top);
    slider->setObjectName(QStringLiteral("NamelessSlider"));
    auto* named = new QSlider(Qt::Horizontal, &top);
    named->setObjectName(QStringLiteral("NamedSlider"));
    named->setAccessibleName(QStringLiteral("Volume"));
    layout->addWidget(slider);
    layout->addWidget(named);
    top.show();
    // Of the two sliders, only the one without setAccessibleName must be reported, in the form
    // "objectName (ClassName) has no accessible name".
    QCOMPARE(test::ControlsWithoutAccessibleName(top),
             QStringList{QStringLiteral("NamelessSlider (QSlider) has no accessible name")});
  }

  void EveryControlOfTheMainWindowHasAName() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    // The group gives the results list real rows, so controls that only show with results are
    // surveyed too.
    AddGroup(window, environment.MakeFolder("music"));
    window.resize(1280, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A current row puts the window in its state with a selected result before the survey runs.
    window.ListViewMatches->setCurrentItem(test::RowOf(window, environment.Home() / "music" / "first.mp3"));
    QStringList found = test::OnEveryPage(window, test::ControlsWithoutAccessibleName);
    // The albums view, where the results switch offers it.
    if (QTabBar* switchBar = window.ResultsSwitch->TabBarResults; switchBar->isVisible()) {
      switchBar->setCurrentIndex(1);
      found << test::OnEveryPage(window, test::ControlsWithoutAccessibleName);
      switchBar->setCurrentIndex(0);
    }
    // A control seen in both views is reported twice; each finding is kept once.
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(Report(found)));
  }

  // Each row is a factory that builds one dialog as a child of the main window, given the test
  // home folder for any paths. Dialogs that need input get a minimal sample: one failed file, one
  // file name, or the counts 250000 and 2.
  void EveryControlOfEachDialogHasAName_data() {
    QTest::addColumn<TDialogMaker>("make");
    QTest::newRow("settings") << TDialogMaker([](QWidget& parent, const path&) {
      return std::unique_ptr<QDialog>(std::make_unique<TFormSettings>(&parent));
    });
    QTest::newRow("location") << TDialogMaker([](QWidget& parent, const path&) {
      return std::unique_ptr<QDialog>(std::make_unique<TFormSelectLocation>(&parent));
    });
    QTest::newRow("about") << TDialogMaker([](QWidget& parent, const path& home) {
      return std::unique_ptr<QDialog>(std::make_unique<TFormAbout>(&parent, home / "debug.txt"));
    });
    QTest::newRow("failed files") << TDialogMaker([](QWidget& parent, const path& home) {
      TFailedFiles files(1);
      files[0].FileName = home / "broken.mp3";
      return std::unique_ptr<QDialog>(std::make_unique<TFormFailedFiles>(&parent, files));
    });
    QTest::newRow("rename") << TDialogMaker([](QWidget& parent, const path&) {
      return std::unique_ptr<QDialog>(std::make_unique<TFormRename>(&parent, QStringLiteral("song.mp3")));
    });
    QTest::newRow("debug load") << TDialogMaker([](QWidget& parent, const path& home) {
      return std::unique_ptr<QDialog>(std::make_unique<TFormDialogDebugLoad>(&parent, home / "debug.txt"));
    });
    QTest::newRow("lot of files") << TDialogMaker([](QWidget& parent, const path&) {
      return std::unique_ptr<QDialog>(std::make_unique<TFormDialogLotOfFiles>(&parent, 250000, 2));
    });
  }
  // Runs once per row of the data table above.
  void EveryControlOfEachDialogHasAName() {
    QFETCH(TDialogMaker, make);
    const test::TUiTestEnvironment environment;
    TFormMain window;
    // The dialog is declared after the window, so it is destroyed first. If the window went first,
    // it would delete its child dialog and the unique_ptr would then delete it again.
    const std::unique_ptr<QDialog> dialog = make(window, environment.Home());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList found = test::OnEveryPage(*dialog, test::ControlsWithoutAccessibleName);
    QVERIFY2(found.isEmpty(), qPrintable(Report(found)));
  }

  void TheTrashProgressHasNames() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    // A job for one file under the test home.
    TTrashJob job({environment.Home() / "gone.mp3"});
    TFormTrashProgress dialog(&window, job);
    // Looked at before the event loop runs: the job would end and close it.
    dialog.show();
    // The survey is called directly, without qWaitForWindowExposed, because waiting would spin the
    // event loop.
    const QStringList found = test::ControlsWithoutAccessibleName(dialog);
    QVERIFY2(found.isEmpty(), qPrintable(Report(found)));
  }

  // A group header reads its caption; a file's row reads "file name, match
  // reason, marked" (or "not marked"), and follows its check box.
  void TheResultsRowsSayNameReasonAndMark() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    const path music = environment.MakeFolder("music");
    AddGroup(window, music);
    window.show();
    QTreeWidget& list = *window.ListViewMatches;
    // Opening every group makes RowSaid's row numbers include the files: row 0 is the header, row
    // 1 is the first file.
    list.expandAll();
    QTreeWidgetItem* group = list.topLevelItem(0);
    QVERIFY(group != nullptr);
    QVERIFY(group->text(0).startsWith(QStringLiteral("Match 1")));
    QCOMPARE(RowSaid(list, 0), group->text(0));
    TMatchRow* first = test::RowOf(window, music / "first.mp3");
    QVERIFY(first != nullptr);
    const QString reason = first->text(kCellMatchReason);
    QVERIFY(!reason.isEmpty());
    // The + 1 skips the header row: if first.mp3 is child 0 of the group, it is row 1.
    const int firstRow = group->indexOfChild(first) + 1;
    QCOMPARE(RowSaid(list, firstRow), QStringLiteral("first.mp3, %1, not marked").arg(reason));
    // Ticking the box must change the spoken name to "marked", so the name follows the check state
    // each time it is read.
    first->setCheckState(0, Qt::Checked);
    QCOMPARE(RowSaid(list, firstRow), QStringLiteral("first.mp3, %1, marked").arg(reason));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    // Each column's accessible description must equal its header caption.
    for (int column = 0; column < list.columnCount(); ++column)
      QCOMPARE(accessible->tableInterface()->columnDescription(column), list.headerItem()->text(column));
  }
};

}  // namespace sonalyne

// QFETCH and QTest::addColumn need the std::function type registered as a metatype before it can
// go into a data column.
Q_DECLARE_METATYPE(sonalyne::TDialogMaker)
QTEST_MAIN(sonalyne::TAccessibilityTest)
#include "accessibility_test.moc"
