// The clean-up side of the main window: the Mark menu, protected folders,
// files that are no duplicates and the agreement strip, on rows made from
// details given by the test (no audio is decoded).
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>
#include <random>

#include "search/cleanup/non_duplicates.h"
#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/main_window/agreement_strip.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/settings_dialog/form_settings.h"
#include "ui/support/match_rows.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

using std::filesystem::path;
using test::RowOf;

TFileDetails Details(const path& file, size_t bytes, const char* format, int64_t bitRate) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
  TFileDetails details;
  details.FileName = file;
  details.FileSize = static_cast<int64_t>(bytes);
  details.PlayTime = 200;
  details.Format = format;
  details.BitRateValue = bitRate;
  return details;
}

void AddGroup(TFormMain& window, const std::vector<TFileDetails>& details,
              const std::vector<std::shared_ptr<const std::vector<uint32_t>>>& fingerprints = {}) {
  TDuplicateGroup group;
  for (size_t i = 0; i < details.size(); ++i)
    group.Members.push_back(TMatchMember{details[i].FileName,
                                         -1,
                                         {TMatchRule::Acoustic, 97},
                                         {},
                                         i < fingerprints.size() ? fingerprints[i] : nullptr});
  window.AddMatchGroupToList(group, details);
}

bool Marked(const TFormMain& window, const path& file) {
  return RowOf(window, file)->checkState(0) == Qt::Checked;
}

// Chooses a command of the row's context menu by its text.
TFormMain::TMenuChooser Choose(const QString& command) {
  return [command](QMenu& menu, const QPoint&) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->text() == command) return action;
    return nullptr;
  };
}

void RightClick(TFormMain& window, QTreeWidgetItem* item) {
  QWidget* viewport = window.ListViewMatches->viewport();
  const QPoint point(viewport->width() / 3, window.ListViewMatches->visualItemRect(item).center().y());
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
  QCoreApplication::sendEvent(viewport, &event);
}

class TTestWindow : public TFormMain {
 public:
  TTestWindow() { TMessageService::ClearScript(); }
};

}  // namespace

class TFormMainMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void MarkingKeepsTheBestCopyOfEachGroupAndTheStatusLineFollows() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    TTestWindow window;
    window.show();
    AddGroup(window, {Details(music / "a/low.mp3", 1000, "MPEG I Layer 3", 128000),
                      Details(music / "b/song.flac", 5000, "Free Lossless Audio Codec", 900000),
                      Details(music / "c/high.mp3", 3000, "MPEG I Layer 3", 320000)});
    AddGroup(window, {Details(music / "d/one.ogg", 2000, "Ogg Vorbis", 160000),
                      Details(music / "d/two.ogg", 2000, "Ogg Vorbis", 192000)});
    QTRY_COMPARE(window.StatusBarMarks->text(), QStringLiteral("No files marked"));

    window.ToolButtonMarkCopies->click();
    QVERIFY(Marked(window, music / "a/low.mp3"));
    QVERIFY(!Marked(window, music / "b/song.flac"));
    QVERIFY(Marked(window, music / "c/high.mp3"));
    QVERIFY(Marked(window, music / "d/one.ogg"));
    QVERIFY(!Marked(window, music / "d/two.ogg"));
    QTRY_COMPARE(window.StatusBarMarks->text(), QStringLiteral("3 files marked (5.86 KB)"));

    // Invert in the group of the selected file; the other group keeps its marks.
    window.ListViewMatches->setCurrentItem(RowOf(window, music / "d/one.ogg"));
    window.InvertMarksInGroup1->trigger();
    QVERIFY(!Marked(window, music / "d/one.ogg"));
    QVERIFY(Marked(window, music / "d/two.ogg"));
    QVERIFY(Marked(window, music / "a/low.mp3"));

    window.UnmarkAll1->trigger();
    QCOMPARE(window.MarkedCount(), 0);
    QTRY_COMPARE(window.StatusBarMarks->text(), QStringLiteral("No files marked"));

    // Every listed file under the chosen folder, by whole folder names.
    TMessageService::SetNextFolder(PathToDisplay(music / "d"));
    window.MarkFilesInFolder1->trigger();
    QVERIFY(Marked(window, music / "d/one.ogg"));
    QVERIFY(Marked(window, music / "d/two.ogg"));
    QCOMPARE(window.MarkedCount(), 2);
    QTRY_COMPARE(window.StatusBarMarks->text(), QStringLiteral("2 files marked (3.91 KB)"));
  }

  void AProtectedFileIsNeverMarkedNorTrashedByEitherPath() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    TTestWindow window;
    window.show();
    AddGroup(window, {Details(music / "new/song.flac", 5000, "Free Lossless Audio Codec", 900000),
                      Details(music / "archive/song.mp3", 1000, "MPEG I Layer 3", 128000),
                      Details(music / "archived/song.mp3", 1000, "MPEG I Layer 3", 128000)});
    RowOf(window, music / "archive/song.mp3")->setCheckState(0, Qt::Checked);

    // Protected in the settings dialog: the checkmark goes, the box too.
    window.FormSettings().AddProtectedFolder(music / "archive");
    TMessageService::SetNextDialogHandler([](QDialog& dialog) {
      static_cast<TFormSettings&>(dialog).ButtonOKClick();
      return static_cast<int>(QDialog::Accepted);
    });
    window.ToolButtonSettings->click();
    TMatchRow* kept = RowOf(window, music / "archive/song.mp3");
    QVERIFY(kept->Data().Protected);
    QVERIFY(!kept->data(0, Qt::CheckStateRole).isValid());
    QVERIFY(!(kept->flags() & Qt::ItemIsUserCheckable));
    QCOMPARE(environment.ReadSettings().ReadString("Protected folders", "Folder 0", ""),
             (music / "archive").native());

    // The protected copy is kept before the lossless one; a neighbour whose
    // name only begins the same is no part of the folder.
    window.MarkAllButBestCopy1->trigger();
    QVERIFY(!Marked(window, music / "archive/song.mp3"));
    QVERIFY(Marked(window, music / "new/song.flac"));
    QVERIFY(Marked(window, music / "archived/song.mp3"));
    window.ListViewMatches->clearSelection();
    kept->setSelected(true);
    window.ListViewMatches->setCurrentItem(kept);
    QTest::keyClick(window.ListViewMatches, Qt::Key_Space);
    QVERIFY(!Marked(window, music / "archive/song.mp3"));

    // Forced on behind the rules' back, the trash action still refuses it.
    window.UnmarkAll1->trigger();
    kept->setCheckState(0, Qt::Checked);
    TMessageService::ClearScript();
    window.ToolButtonDelete->click();
    QCOMPARE(test::ShownTexts(TMessageKind::Information),
             QStringList{"1 checkmarked file is in a protected folder and stays where it is."});
    QVERIFY(test::ShownTexts(TMessageKind::Question).isEmpty());
    QVERIFY(std::filesystem::exists(music / "archive/song.mp3"));

    // And the row's "Move to trash" says why it does nothing.
    TMessageService::ClearScript();
    window.SetContextMenuChooser(Choose(QStringLiteral("Move to trash")));
    RightClick(window, RowOf(window, music / "archive/song.mp3"));
    QCOMPARE(test::ShownTexts(TMessageKind::Error),
             QStringList{"\"song.mp3\" is in a protected folder and is not moved to the trash."});
    QVERIFY(test::ShownTexts(TMessageKind::Question).isEmpty());
    QVERIFY(std::filesystem::exists(music / "archive/song.mp3"));
  }

  void ANonDuplicateLeavesItsGroupIsRememberedAndCanBeForgotten() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    TTestWindow window;
    window.show();
    AddGroup(window, {Details(music / "a.mp3", 10, "MPEG I Layer 3", 128000),
                      Details(music / "b.mp3", 20, "MPEG I Layer 3", 128000),
                      Details(music / "live.mp3", 30, "MPEG I Layer 3", 128000)});

    window.SetContextMenuChooser(Choose(QStringLiteral("Not a duplicate of the other files")));
    RightClick(window, RowOf(window, music / "live.mp3"));
    QVERIFY(RowOf(window, music / "live.mp3") == nullptr);
    QCOMPARE(window.RowCount(), 2);
    std::string notice;
    const TNonDuplicates stored =
        LoadNonDuplicates(environment.SettingsFolder() / "non-duplicates.txt", notice);
    QCOMPARE(notice, std::string());
    QCOMPARE(stored.Count(), size_t{2});
    QVERIFY(stored.Contains(IdentityOf(music / "a.mp3"), IdentityOf(music / "live.mp3")));
    QVERIFY(stored.Contains(IdentityOf(music / "live.mp3"), IdentityOf(music / "b.mp3")));
    QVERIFY(!stored.Contains(IdentityOf(music / "a.mp3"), IdentityOf(music / "b.mp3")));

    emit window.MenuOptions->aboutToShow();
    QCOMPARE(window.ForgetNonDuplicates1->text(), QStringLiteral("&Forget remembered non-duplicates (2)..."));
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ForgetNonDuplicates1->trigger();
    QCOMPARE(LoadNonDuplicates(environment.SettingsFolder() / "non-duplicates.txt", notice).Count(),
             size_t{0});
    emit window.MenuOptions->aboutToShow();
    QVERIFY(!window.ForgetNonDuplicates1->isEnabled());
  }

  void TheAgreementStripShowsWhereACopyWithAnotherEndingDiffers() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    std::mt19937 random(7);
    auto kept = std::make_shared<std::vector<uint32_t>>(400);
    for (uint32_t& item : *kept)
      item = random();
    auto edited = std::make_shared<std::vector<uint32_t>>(*kept);
    for (size_t i = 300; i < edited->size(); ++i)
      (*edited)[i] = random();
    TTestWindow window;
    window.show();
    AddGroup(window,
             {Details(music / "kept.flac", 50, "Free Lossless Audio Codec", 900000),
              Details(music / "edited.mp3", 10, "MPEG I Layer 3", 128000)},
             {kept, edited});
    window.MarkAllButBestCopy1->trigger();

    QSignalSpy shown(window.AgreementStrip, &TAgreementStrip::AgreementShown);
    window.ListViewMatches->setCurrentItem(RowOf(window, music / "edited.mp3"));
    QTRY_VERIFY(shown.count() >= 1 && !window.AgreementStrip->Busy());
    const TCopyAgreement& agreement = window.AgreementStrip->Agreement();
    QVERIFY(agreement.Aligned);
    QCOMPARE(agreement.Spans.size(), size_t{2});
    QCOMPARE(agreement.Spans[0].State, TAgreementState::Agree);
    QCOMPARE(agreement.Spans[1].State, TAgreementState::Differ);
    QVERIFY(agreement.AgreePercent >= 74 && agreement.AgreePercent <= 77);
    QVERIFY2(window.AgreementStrip->Text()->text().startsWith("Agrees with \"kept.flac\" over "),
             qPrintable(window.AgreementStrip->Text()->text()));
    QVERIFY(window.AgreementStrip->Text()->text().endsWith("offset 0.00 s."));
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TFormMainMarksTest)
#include "form_main_marks_test.moc"
