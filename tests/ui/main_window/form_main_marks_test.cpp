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

#include "cleanup/mark_cases.h"
#include "search/cleanup/non_duplicates.h"
#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/main_window/agreement_strip.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/results_columns.h"
#include "ui/settings_dialog/form_settings.h"
#include "ui/support/match_rows.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

using std::filesystem::path;
using test::RowOf;

// Writes a real file of `bytes` bytes, creating its parent folders, so the size on disk, the
// marked-size totals and the trash checks all match FileSize. Every file gets the same PlayTime of
// 200, so copies differ only in size, format and bit rate.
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

// Gives each member the rule Acoustic with 97 and takes the fingerprint at the same index, or null
// when fewer fingerprints are passed. The details go in beside the group, so no audio is decoded.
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

// Assumes the row exists: RowOf returning null would be dereferenced.
bool Marked(const TFormMain& window, const path& file) {
  return RowOf(window, file)->checkState(0) == Qt::Checked;
}

// Chooses a command of the row's context menu by its text.
TFormMain::TMenuChooser Choose(const QString& command) {
  // Matches the action's text exactly and returns null when no command has that text.
  return [command](QMenu& menu, const QPoint&) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->text() == command) return action;
    return nullptr;
  };
}

// Sends a mouse context-menu event to the viewport at a third of its width, at the vertical centre
// of the item's rectangle, with the matching global position. The item must be laid out and
// visible for its rectangle to be meaningful. The command is picked by the chooser set on the
// window.
void RightClick(TFormMain& window, QTreeWidgetItem* item) {
  QWidget* viewport = window.ListViewMatches->viewport();
  const QPoint point(viewport->width() / 3, window.ListViewMatches->visualItemRect(item).center().y());
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
  QCoreApplication::sendEvent(viewport, &event);
}

// Clears the message script right after TFormMain's constructor, so messages shown while the
// window is built never reach a test's checks.
class TTestWindow : public TFormMain {
 public:
  TTestWindow() { TMessageService::ClearScript(); }
};

// The shared groups (mark_cases.cpp) in a window, with their protected folder.
void AddMarkCases(TFormMain& window, const path& root) {
  for (const TDuplicateGroup& group : test::MakeMarkCaseGroups(root)) {
    std::vector<TFileDetails> details;
    for (const TMatchMember& member : group.Members)
      details.push_back(member.Details);
    window.AddMatchGroupToList(group, details);
  }
  window.FormSettings().AddProtectedFolder(test::ProtectedFolderOf(root));
  window.ApplyProtection();
}

// Walks groups, then rows, in list order, so the comparison with the expected list depends on that
// order as well as on the contents.
std::vector<path> MarkedFiles(const TFormMain& window) {
  std::vector<path> files;
  for (int g = 0; g < window.ListViewMatches->topLevelItemCount(); ++g)
    for (int r = 0; r < window.ListViewMatches->topLevelItem(g)->childCount(); ++r) {
      const TMatchRow* row = AsMatchRow(window.ListViewMatches->topLevelItem(g)->child(r));
      if (row->checkState(0) == Qt::Checked) files.push_back(row->Data().FileName);
    }
  return files;
}

// Keeps the header text before the first colon, e.g. "Match 5: 1 file, …" gives "Match 5", and
// skips hidden groups.
QStringList VisibleGroups(const TFormMain& window) {
  QStringList groups;
  for (int g = 0; g < window.ListViewMatches->topLevelItemCount(); ++g)
    if (!window.ListViewMatches->topLevelItem(g)->isHidden())
      groups << window.ListViewMatches->topLevelItem(g)->text(0).section(QLatin1Char(':'), 0, 0);
  return groups;
}

}  // namespace

class TFormMainMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void MarkingKeepsTheBestCopyOfEachGroupAndTheStatusLineFollows() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    TTestWindow window;
    window.show();
    // The FLAC copy is the one kept; both MP3s in this group are marked.
    AddGroup(window, {Details(music / "a/low.mp3", 1000, "MPEG I Layer 3", 128000),
                      Details(music / "b/song.flac", 5000, "Free Lossless Audio Codec", 900000),
                      Details(music / "c/high.mp3", 3000, "MPEG I Layer 3", 320000)});
    AddGroup(window, {Details(music / "d/one.ogg", 2000, "Ogg Vorbis", 160000),
                      Details(music / "d/two.ogg", 2000, "Ogg Vorbis", 192000)});
    // QTRY_COMPARE retries, because the status text may update after the rows are added rather
    // than at once.
    QTRY_COMPARE(window.StatusBarMarks->text(), QStringLiteral("No files marked"));

    window.ToolButtonMarkCopies->click();
    QVERIFY(Marked(window, music / "a/low.mp3"));
    QVERIFY(!Marked(window, music / "b/song.flac"));
    QVERIFY(Marked(window, music / "c/high.mp3"));
    QVERIFY(Marked(window, music / "d/one.ogg"));
    QVERIFY(!Marked(window, music / "d/two.ogg"));
    // Marked sizes are 1000 + 3000 + 2000 = 6000 bytes, and 6000 / 1024 = 5.859, shown as 5.86 KB.
    QTRY_COMPARE(window.StatusBarMarks->text(), QStringLiteral("3 files marked (5.86 KB)"));

    // Invert in the group of the selected file; the other group keeps its marks.
    window.ListViewMatches->setCurrentItem(RowOf(window, music / "d/one.ogg"));
    window.InvertMarksInGroup1->trigger();
    // one.ogg was marked and two.ogg was not, so the invert swaps them. Group a is untouched.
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
    // 2000 + 2000 = 4000 bytes, and 4000 / 1024 = 3.906, shown as 3.91 KB.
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
    // The mark is set before the folder is protected, so applying the settings must remove it.
    RowOf(window, music / "archive/song.mp3")->setCheckState(0, Qt::Checked);

    // Protected in the settings dialog: the checkmark goes, the box too.
    window.FormSettings().AddProtectedFolder(music / "archive");
    // Presses OK in code and reports Accepted, so clicking the settings button proceeds as if the
    // user had confirmed.
    TMessageService::SetNextDialogHandler([](QDialog& dialog) {
      static_cast<TFormSettings&>(dialog).ButtonOKClick();
      return static_cast<int>(QDialog::Accepted);
    });
    window.ToolButtonSettings->click();
    TMatchRow* kept = RowOf(window, music / "archive/song.mp3");
    QVERIFY(kept->Data().Protected);
    // No check-state data at all means no box is drawn, not merely an unchecked one.
    QVERIFY(!kept->data(0, Qt::CheckStateRole).isValid());
    QVERIFY(!(kept->flags() & Qt::ItemIsUserCheckable));
    // The folder is stored under "Protected folders" / "Folder 0" as the native path.
    QCOMPARE(environment.ReadSettings().ReadString("Protected folders", "Folder 0", ""),
             (music / "archive").native());

    // The protected copy stays and stands in for nothing: the lossless copy
    // is kept as well; a neighbour whose name only begins the same is no part
    // of the folder.
    window.MarkAllButBestCopy1->trigger();
    QVERIFY(!Marked(window, music / "archive/song.mp3"));
    QVERIFY(!Marked(window, music / "new/song.flac"));
    QVERIFY(Marked(window, music / "archived/song.mp3"));
    window.ListViewMatches->clearSelection();
    kept->setSelected(true);
    window.ListViewMatches->setCurrentItem(kept);
    // Space on the selected protected row leaves it unmarked.
    QTest::keyClick(window.ListViewMatches, Qt::Key_Space);
    QVERIFY(!Marked(window, music / "archive/song.mp3"));

    // Forced on behind the rules' back, the trash action still refuses it.
    window.UnmarkAll1->trigger();
    // Checked directly, past the marking rules. The delete button still refuses it, with a notice
    // and no question.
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

  void TheSharedGroupsMarkWhatTheCommandLineLists() {
    const test::TUiTestEnvironment environment;
    const path root = environment.MakeFolder("library");
    TTestWindow window;
    window.show();
    AddMarkCases(window, root);
    window.MarkAllButBestCopy1->trigger();
    // The marks equal the list from the shared mark cases, in list order.
    QCOMPARE(MarkedFiles(window), test::ExpectedFiles(root, test::TExpectedMark::Mark));

    // What the rules leave for a person carries a sign that says why.
    const TMatchRow* truncated = RowOf(window, root / "lossless truncated/rip/song.flac");
    QVERIFY(!truncated->icon(kCellMatchReason).isNull());
    QCOMPARE(truncated->toolTip(kCellMatchReason),
             QStringLiteral(
                 "Its sound was not read in full (decoded only to 00:16), so it is never marked for you."));
    // The playtime cell's tooltip gives only the point where decoding stopped.
    QCOMPARE(truncated->toolTip(kCellPlaytime), QStringLiteral("decoded only to 00:16"));
    const TMatchRow* live = RowOf(window, root / "tag-only member/live.flac");
    QVERIFY(live->toolTip(kCellMatchReason).startsWith(QStringLiteral("Matched by its tags only")));
    QVERIFY(RowOf(window, root / "tag-only member/studio.mp3")->toolTip(kCellMatchReason).isEmpty());
    // The details say where decoding stopped.
    window.ListViewMatches->setCurrentItem(RowOf(window, root / "lossless truncated/rip/song.flac"));
    QCOMPARE(window.LabelPlaytimeValue->text(), QStringLiteral("00:00:16.20 (decoded only to 00:16)"));
    // A tag-only member's sound was never compared: the strip says so.
    window.ListViewMatches->setCurrentItem(RowOf(window, root / "tag-only member/live.flac"));
    QCOMPARE(
        window.AgreementStrip->Text()->text(),
        QStringLiteral("Matched by its tags only: its sound was not compared with the other files of the "
                       "group."));

    // Each header says what the rules free; a group they leave alone frees nothing.
    QCOMPARE(window.ListViewMatches->topLevelItem(4)->text(0),
             QStringLiteral("Match 5: 1 file, 1.72 KB can be freed"));
    QCOMPARE(window.ListViewMatches->topLevelItem(5)->text(0),
             QStringLiteral("Match 6: nothing can be freed"));
  }

  void AConfirmationNamesTheGroupsThatWouldKeepNoCopy() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    TTestWindow window;
    window.show();
    // Four groups, each of two 100-byte files.
    for (const char* group : {"a", "b", "c", "d"})
      AddGroup(window, {Details(music / group / "one.mp3", 100, "MPEG I Layer 3", 128000),
                        Details(music / group / "two.mp3", 100, "MPEG I Layer 3", 192000)});
    // "Invert marks in selected group" on groups 1, 2 and 4 marks all of them.
    for (const char* group : {"a", "b", "d"}) {
      window.ListViewMatches->setCurrentItem(RowOf(window, music / group / "one.mp3"));
      window.InvertMarksInGroup1->trigger();
    }
    // With the a, b and d pairs fully marked, c/one brings the total to 7 files × 100 = 700 bytes.
    // Group c keeps its two.mp3.
    RowOf(window, music / "c/one.mp3")->setCheckState(0, Qt::Checked);
    TMessageService::ClearScript();
    window.ToolButtonDelete->click();
    const QList<TShownMessage> shown = TMessageService::Shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().Text,
             QStringLiteral("Move 7 checkmarked files (700 Byte) to the trash?\r\n\r\n"
                            "3 groups would keep no copy: Match 1, Match 2 and Match 4."));
    // Not going on is what a box dismissed (or Enter) does.
    QCOMPARE(shown.front().Buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::Cancel));
    // No answer was scripted and the question went unanswered, so every file remains.
    for (const char* group : {"a", "b", "c", "d"})
      QVERIFY(std::filesystem::exists(music / group / "one.mp3"));
    // Such groups are among those that need a look.
    window.ShowGroupsNeedingReview1->trigger();
    // A group that would keep no copy counts as needing review.
    QTRY_COMPARE(VisibleGroups(window), (QStringList{"Match 1", "Match 2", "Match 4"}));
  }

  void AFileWithOtherNamesSaysSoAndFreesNothing() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    const path elsewhere = environment.MakeFolder("elsewhere");
    TTestWindow window;
    window.show();
    // The file is written before the hard link is made, so both names share its data.
    const TFileDetails linked = Details(music / "linked.mp3", 1000, "MPEG I Layer 3", 128000);
    std::filesystem::create_hard_link(music / "linked.mp3", elsewhere / "linked.mp3");
    AddGroup(window, {Details(music / "kept.flac", 5000, "Free Lossless Audio Codec", 900000), linked,
                      Details(music / "single.mp3", 500, "MPEG I Layer 3", 128000)});
    const TMatchRow* row = RowOf(window, music / "linked.mp3");
    // LinkCount counts both names: the one in music and the one in elsewhere.
    QCOMPARE(row->Data().LinkCount, uint64_t{2});
    QVERIFY(!row->icon(kCellFileName).isNull());
    QVERIFY(
        row->toolTip(kCellFileName).contains(QStringLiteral("This file has 1 other name (a hard link).")));
    // The header counts only the space that would really be freed.
    QCOMPARE(window.ListViewMatches->topLevelItem(0)->text(0),
             QStringLiteral("Match 1: 2 files, 500 Byte can be freed"));

    // The FLAC is kept, so linked.mp3 and single.mp3 are marked: 1500 bytes, and 1500 / 1024 =
    // 1.46 KB.
    window.MarkAllButBestCopy1->trigger();
    TMessageService::ClearScript();
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ToolButtonDelete->click();
    QCOMPARE(
        test::ShownTexts(TMessageKind::Question),
        QStringList{QStringLiteral("Move 2 checkmarked files (1.46 KB) to the trash?\r\n\r\n1 of these files "
                                   "has other names (hard links): its data stays on the disk while another "
                                   "name exists.")});
    QCOMPARE(
        test::ShownTexts(TMessageKind::Information),
        QStringList{QStringLiteral("Moved 2 files (500 Byte) to the trash. The space is freed when the trash "
                                   "is emptied. 1 of them has other names, so its data stays on the disk.")});
    // The other name, and with it the data, survives the trash.
    QVERIFY(std::filesystem::exists(elsewhere / "linked.mp3"));
  }

  void GroupsFoldMoveAndFilterToThoseThatNeedALook() {
    const test::TUiTestEnvironment environment;
    const path root = environment.MakeFolder("library");
    TTestWindow window;
    window.show();
    AddMarkCases(window, root);
    QTreeWidget& list = *window.ListViewMatches;
    window.CollapseAllGroups1->trigger();
    for (int g = 0; g < list.topLevelItemCount(); ++g)
      QVERIFY(!list.topLevelItem(g)->isExpanded());
    window.ExpandAllGroups1->trigger();
    QVERIFY(list.topLevelItem(3)->isExpanded());

    // A key moves from group to group.
    list.setFocus();
    list.setCurrentItem(list.topLevelItem(0)->child(1));
    // Ctrl+Down from the second row of group 0 lands on the first row of group 1. Ctrl+Up then
    // lands on the first row of group 0.
    QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(list.currentItem(), list.topLevelItem(1)->child(0));
    QTest::keyClick(&list, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(list.currentItem(), list.topLevelItem(0)->child(0));
    // A folded group is stepped onto by its header.
    list.topLevelItem(1)->setExpanded(false);
    QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
    // With group 1 folded, Ctrl+Down from group 0 stops on its header row.
    QCOMPARE(list.currentItem(), list.topLevelItem(1));

    // Only the groups with a file matched by tags alone or not read in full.
    window.ShowGroupsNeedingReview1->trigger();
    QCOMPARE(VisibleGroups(window), (QStringList{"Match 1", "Match 2", "Match 6", "Match 7"}));
    // The next group skips those hidden.
    list.setCurrentItem(list.topLevelItem(1)->child(0));
    QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
    // Groups at indices 2 to 4 are hidden, so Ctrl+Down from group 1 lands on the first row of
    // index 5.
    QCOMPARE(list.currentItem(), list.topLevelItem(5)->child(0));
    // A group with every file checkmarked needs a look too.
    for (int r = 0; r < list.topLevelItem(4)->childCount(); ++r)
      list.topLevelItem(4)->child(r)->setCheckState(0, Qt::Checked);
    // QTRY_COMPARE waits, because the filter reacts to the check changes rather than being re-run
    // here.
    QTRY_COMPARE(VisibleGroups(window), (QStringList{"Match 1", "Match 2", "Match 5", "Match 6", "Match 7"}));
    // Triggering the command again turns the filter off, and all seven groups show.
    window.ShowGroupsNeedingReview1->trigger();
    QCOMPARE(VisibleGroups(window).size(), 7);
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
    // The row leaves its group and the list, so RowOf finds nothing.
    QVERIFY(RowOf(window, music / "live.mp3") == nullptr);
    QCOMPARE(window.RowCount(), 2);
    TText notice;
    // One pair is stored for each other file: live with a and live with b. a and b stay duplicates
    // of each other, so that pair is absent.
    const TNonDuplicates stored =
        LoadNonDuplicates(environment.SettingsFolder() / "non-duplicates.txt", notice);
    QVERIFY(notice.Empty());
    QCOMPARE(stored.Count(), size_t{2});
    QVERIFY(stored.Contains(IdentityOf(music / "a.mp3"), IdentityOf(music / "live.mp3")));
    QVERIFY(stored.Contains(IdentityOf(music / "live.mp3"), IdentityOf(music / "b.mp3")));
    QVERIFY(!stored.Contains(IdentityOf(music / "a.mp3"), IdentityOf(music / "b.mp3")));

    // The option's text and enabled state are refreshed when the menu is about to show, so
    // emitting the signal updates them without opening the menu.
    emit window.MenuOptions->aboutToShow();
    QCOMPARE(window.ForgetNonDuplicates1->text(), QStringLiteral("&Forget remembered non-duplicates (2)..."));
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ForgetNonDuplicates1->trigger();
    QCOMPARE(LoadNonDuplicates(environment.SettingsFolder() / "non-duplicates.txt", notice).Count(),
             size_t{0});
    emit window.MenuOptions->aboutToShow();
    // With nothing remembered, the command is disabled.
    QVERIFY(!window.ForgetNonDuplicates1->isEnabled());
  }

  void TheAgreementStripShowsWhereACopyWithAnotherEndingDiffers() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    // The fixed seed makes the values repeatable. Of 400 values, the edited copy keeps the first
    // 300 and replaces the last 100, so about 300 / 400 = 75% agree, hence the 74 to 77 range.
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

    // The strip measures in the background, so the test waits until the signal has fired and the
    // strip is no longer busy.
    QSignalSpy shown(window.AgreementStrip, &TAgreementStrip::AgreementShown);
    window.ListViewMatches->setCurrentItem(RowOf(window, music / "edited.mp3"));
    QTRY_VERIFY(shown.count() >= 1 && !window.AgreementStrip->Busy());
    const TCopyAgreement& agreement = window.AgreementStrip->Agreement();
    QVERIFY(agreement.Aligned);
    // One span where the copies agree, then one where they differ, matching the unchanged start
    // and the replaced end.
    QCOMPARE(agreement.Spans.size(), size_t{2});
    QCOMPARE(agreement.Spans[0].State, TAgreementState::Agree);
    QCOMPARE(agreement.Spans[1].State, TAgreementState::Differ);
    QVERIFY(agreement.AgreePercent >= 74 && agreement.AgreePercent <= 77);
    QVERIFY2(window.AgreementStrip->Text()->text().startsWith("Agrees with \"kept.flac\" over "),
             qPrintable(window.AgreementStrip->Text()->text()));
    QVERIFY(window.AgreementStrip->Text()->text().contains("of its playtime and covers "));
    // The shared part sits at the same position in both sequences, and the text ends with an
    // offset of 0.00 s.
    QVERIFY(window.AgreementStrip->Text()->text().endsWith("offset 0.00 s."));

    // After a sort the strip still measures against the kept copy, now
    // below the file.
    window.ListViewMatchesColumnClick(kCellFileSize);
    QTRY_VERIFY(!window.AgreementStrip->Busy());
    QVERIFY2(window.AgreementStrip->Text()->text().startsWith("Agrees with \"kept.flac\" over "),
             qPrintable(window.AgreementStrip->Text()->text()));
    QCOMPARE(window.ListViewMatches->topLevelItem(0)->child(1)->text(kCellFileName),
             QStringLiteral("kept.flac"));
  }
};

}  // namespace sonalyne

// Runs each private slot as a test in declaration order.
QTEST_MAIN(sonalyne::TFormMainMarksTest)
#include "form_main_marks_test.moc"
