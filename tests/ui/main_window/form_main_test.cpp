/*
 * Drives the main window through its public widgets and entry points, one private slot per
 * behaviour, and checks what a user would see: texts, layout, the match list, the details box,
 * marks, deletion, sorting and the settings kept between runs. Each test builds a
 * test::TUiTestEnvironment first, so the window reads and writes its settings inside that
 * environment's folders. Dialogs and message boxes do not block: TMessageService records what the
 * window shows and answers with whatever the test scripted beforehand. Several tests close one
 * window and open a second, so that the second reads back what the first saved.
 */
#include "ui/main_window/form_main.h"

#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <fstream>

#include "platform/audio/audio_error.h"
#include "platform/settings/settings_folder.h"
#include "support/audio_fixtures.h"
#include "ui/about/form_about.h"
#include "ui/common/display_text.h"
#include "ui/cover/cover_view.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/match_items.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

// Creates or truncates the file and fills it with exactly `size` bytes, so size texts and trash
// totals in the tests can be worked out from this count.
void WriteBytes(const std::filesystem::path& file, size_t size) {
  std::ofstream(file, std::ios::binary) << std::string(size, 'x');
}

// Every context menu of the window chooses `command`.
void TMenuChooserFor(TFormMain& window, const QString& command) {
  // The chooser is handed each menu the window would open and returns the entry whose text equals
  // `command`, or null when no entry has that text.
  window.SetContextMenuChooser([command](QMenu& menu, const QPoint&) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->text() == command) return action;
    return nullptr;
  });
}

// A row's file with the details the engine would have read.
TFileDetails Details(const std::filesystem::path& file, double playTime, const char* bitRate) {
  // Only the fields the list shows are set: name, playtime in seconds and the bit-rate text, which
  // may be empty.
  TFileDetails details;
  details.FileName = file;
  details.PlayTime = playTime;
  details.BitRate = bitRate;
  return details;
}

// The file names of a group's rows, top to bottom.
QStringList NamesIn(const TFormMain& window, int group) {
  QStringList names;
  // Column 1 holds the file name. `group` must be a valid top-level index or the loop dereferences
  // null.
  const QTreeWidgetItem* item = window.ListViewMatches->topLevelItem(group);
  for (int r = 0; r < item->childCount(); ++r)
    names << item->child(r)->text(1);
  return names;
}

// Selects a row and waits until its tag pages are shown.
void SelectAndWait(TFormMain& window, QTreeWidgetItem* row) {
  window.ListViewMatches->setCurrentItem(row);
  // Retries until the window reports that no detail read is running, because the tag pages are
  // filled after the selection changes, not during it.
  QTRY_VERIFY(!window.ReadingSelectionDetails());
}

// The box, the pages and the cover show nothing.
bool DetailsCleared(const TFormMain& window) {
  // "..." is the text each value label shows when no file is described.
  for (const QLabel* label : {window.LabelFileNameValue, window.LabelFileFolderValue,
                              window.LabelFileSizeValue, window.LabelFormatValue, window.LabelPlaytimeValue})
    if (label->text() != QStringLiteral("...")) return false;
  for (const QTreeWidget* list : window.TagPageLists())
    if (list->topLevelItemCount() != 0) return false;
  // Cleared means both an empty hint and exactly the bundled no-cover picture, not merely some
  // picture.
  return window.ImgView32APIC->Hint().isEmpty() &&
         window.ImgView32APIC->Picture() == QImage(QStringLiteral(":/sonalyne/pictures/no_cover.png"));
}

}  // namespace

// Receives the URLs the window asks the desktop to open.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Every URL handed to Open, in the order it arrived.
  QList<QUrl> Urls;

 public slots:
  // Registered by its name as a URL handler, so it must stay a slot taking one const QUrl
  // reference.
  void Open(const QUrl& url) { Urls << url; }
};

class TFormMainTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test, so number and size texts such as "1.00 KB" do not depend on the
  // machine's locale.
  void init() { QLocale::setDefault(QLocale::c()); }

  void TheFirstStartCreatesAnEmptyUtf16SettingsFile() {
    const test::TUiTestEnvironment environment;
    // The settings folder must be missing beforehand for this to test a first start. Constructing
    // the window alone creates the folder and the file.
    QVERIFY(!std::filesystem::exists(environment.SettingsFolder()));
    TFormMain window;
    std::ifstream in(environment.SettingsFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file holds these two bytes and nothing else.
    QCOMPARE(bytes, std::string("\xFF\xFE"));
    QCOMPARE(window.DebugFileName(), environment.SettingsFolder() / "Debug loading crash file name.txt");
  }

  void HasTheDesignedLayoutAndTexts() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Sonalyne"));
    // The trailing spaces in the button texts belong to the compared text and are checked exactly.
    QCOMPARE(window.ToolButtonFind->text(), QStringLiteral("Start   "));
    QCOMPARE(window.ToolButtonFind->toolTip(), QStringLiteral("Scan computer for duplicate audio files."));
    QCOMPARE(window.ToolButtonStop->text(), QStringLiteral("Stop   "));
    QCOMPARE(window.ToolButtonSettings->text(), QStringLiteral("Settings...   "));
    QVERIFY(window.ToolButtonFind->isVisible());
    QVERIFY(!window.ToolButtonStop->isEnabled());
    QCOMPARE(window.ToolButtonDelete->text(), QStringLiteral("Delete checkmarked audio files...   "));
    QCOMPARE(window.ToolButtonDelete->toolTip(),
             QStringLiteral("Delete selected checkmarked audio files from the computer..."));
    QCOMPARE(window.ToolButton1->text(), QStringLiteral("Open selected audio file's folder   "));
    QCOMPARE(window.ToolButton1->toolTip(), QStringLiteral("Open selected audio file's folder..."));
    // Start, Stop, Delete, Open folder, Settings, with separators between the kinds.
    QStringList order;
    // Hidden actions are skipped. Each separator shows as "|", and every other action as the
    // object name of the button that carries it.
    for (QAction* action : window.ToolBar1->actions()) {
      if (!action->isVisible()) continue;
      if (action->isSeparator())
        order << "|";
      else if (QWidget* button = window.ToolBar1->widgetForAction(action))
        order << button->objectName();
    }
    QCOMPARE(order, (QStringList{"ToolButtonFind", "|", "ToolButtonStop", "|", "ToolButtonMarkCopies",
                                 "ToolButtonDelete", "ToolButton1", "|", "ToolButtonSettings"}));
    QCOMPARE(window.GroupBoxMainContainer->title(), QStringLiteral(" Status information: "));
    QCOMPARE(window.LabelCurrentFileNameValue->text(), QStringLiteral("Ready."));
    QCOMPARE(window.LabelWorkLeftValue->text(), QStringLiteral("0"));
    QCOMPARE(window.LabelEstimatedTimeValue->text(), QStringLiteral("00:00:00"));
    QCOMPARE(window.LabelPicturesFoundValue->text(), QStringLiteral("0"));
    QCOMPARE(window.LabelSimilarPicturesFoundValue->text(), QStringLiteral("0"));
    QCOMPARE(window.StatusBarPanel0->text(), QStringLiteral("Ready."));
    QCOMPARE(window.StatusBarPanel1->text(), QString());
    QCOMPARE(window.GroupBoxPictureInformation->title(), QStringLiteral(" Audio File Information: "));
    for (const QLabel* value :
         {window.LabelFileNameValue, window.LabelFileFolderValue, window.LabelFileSizeValue,
          window.LabelFormatValue, window.LabelPlaytimeValue})
      QCOMPARE(value->text(), QStringLiteral("..."));
    QStringList pages;
    for (int i = 0; i < window.PageControlTags->count(); ++i)
      pages << window.PageControlTags->tabText(i);
    QCOMPARE(pages, (QStringList{"ID3v1 Tag", "ID3v2 Tag", "APE Tag", "Flac Tag Vorbis Comments", "MP4 Tag",
                                 "Ogg Tag", "WMA Tag"}));
    QCOMPARE(window.PageControlTags->currentWidget(), window.TabSheetID3v1);
    QCOMPARE(window.ListViewID3v2Tags->headerItem()->text(0), QStringLiteral("Field"));
    QCOMPARE(window.ListViewID3v2Tags->headerItem()->text(1), QStringLiteral("Value"));
    // Fixed widths in pixels for the Field and Value columns of the tag list.
    QCOMPARE(window.ListViewID3v2Tags->header()->sectionSize(0), 150);
    QCOMPARE(window.ListViewID3v2Tags->header()->sectionSize(1), 350);
    QCOMPARE(window.PanelAPIC->size(), QSize(140, 125));
    // The placeholder from the start, without a hint.
    QCOMPARE(window.ImgView32APIC->Picture().size(), QSize(103, 83));
    QVERIFY(window.ImgView32APIC->Hint().isEmpty());

    const QStringList captions = {"Folder", "File name", "File size", "Playtime", "Artist",
                                  "Title",  "Album",     "Format",    "Bit rate", "Match reason"};
    const QList<int> widths = {240, 240, 75, 75, 150, 150, 150, 140, 70, 110};
    QCOMPARE(window.ListViewMatches->columnCount(), 10);
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(window.ListViewMatches->headerItem()->text(i), captions[i]);
      // Column 3, Playtime, has no fixed width here. Its width is checked against the font below,
      // because it depends on the font.
      if (i != 3) QCOMPARE(window.ListViewMatches->header()->sectionSize(i), widths[i]);
    }
    // The playtime of a day fits its column.
    QVERIFY(window.ListViewMatches->header()->sectionSize(3) >
            window.ListViewMatches->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.00")));

    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions())
      if (menu->isVisible()) menus << menu->text();
    // Alt+F, Alt+M, Alt+V, Alt+O, Alt+H, and a key for every entry.
    QCOMPARE(menus, (QStringList{"&File", "&Mark", "&View", "&Options", "&Help"}));
    QStringList fileMenu;
    for (const QAction* entry : window.MenuFile->actions())
      fileMenu << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(fileMenu, (QStringList{"&Save Results As XML File...", "-", "E&xit"}));
    QCOMPARE(window.Settings1->text(), QStringLiteral("&Settings..."));
    QStringList helpMenu;
    for (const QAction* entry : window.MenuHelp->actions())
      helpMenu << entry->text();
    QCOMPARE(helpMenu, (QStringList{"&Privacy Policy...", "&About Sonalyne..."}));
  }

  void TheDebugMenuAppearsOnlyWhenAskedFor() {
    const test::TUiTestEnvironment environment;
    // The variable is read when the window is built, so it is unset straight after construction.
    // `plain`, built afterwards, therefore has the menu hidden.
    qputenv("SONALYNE_DEBUG_MENU", "1");
    TFormMain window;
    qunsetenv("SONALYNE_DEBUG_MENU");
    QVERIFY(window.MenuDebug->menuAction()->isVisible());
    QCOMPARE(window.Itemcount1->text(), QStringLiteral("Item count?"));
    window.Itemcount1->trigger();
    // With no groups added, the count in the message is 0.
    QCOMPARE(test::ShownTexts(TMessageKind::Information).last(), QStringLiteral("List view item count: 0"));
    TFormMain plain;
    QVERIFY(!plain.MenuDebug->menuAction()->isVisible());
  }

  void TheFirstStatusPanelFollowsTheWindowWidth() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    window.show();
    window.resize(1000, 600);
    // The panel's maximum width is the window width less 350: 1000 gives 650 and 1400 gives 1050.
    // QTRY waits for the resize event to reach the window.
    QTRY_COMPARE(window.StatusBarPanel0->maximumWidth(), 650);
    window.resize(1400, 600);
    QTRY_COMPARE(window.StatusBarPanel0->maximumWidth(), 1050);
  }

  void AGroupShowsItsFilesUncheckedAndSelectingOneFillsTheBox() {
    const test::TUiTestEnvironment environment;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The '&' and '<i>' in the folder name, and "&amp;" in a file name, check that names are shown
    // as plain text and never read as markup.
    const std::filesystem::path folder = environment.MakeFolder("music/a&b <i>x");
    WriteBytes(folder / "one.mp3", 1024);
    WriteBytes(folder / "two &amp; three.flac", 1000);
    WriteBytes(folder / "gone.wav", 5);
    TFormMain window;
    window.show();
    // The two groups share one.mp3, and missing.ogg was never written.
    window.AddMatchGroupToList({folder / "one.mp3", folder / "two &amp; three.flac", folder / "gone.wav"});
    window.AddMatchGroupToList({folder / "one.mp3", folder / "missing.ogg"});

    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 2);
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(0);
    // Without playtimes no copy is whole, so the rules would free nothing.
    QCOMPARE(group->text(0), QStringLiteral("Match 1: nothing can be freed"));
    QCOMPARE(window.ListViewMatches->topLevelItem(1)->text(0),
             QStringLiteral("Match 2: nothing can be freed"));
    QCOMPARE(group->childCount(), 3);
    const QString folderText = QString::fromStdString(folder.native()) + "/";
    QTreeWidgetItem* first = group->child(0);
    QCOMPARE(first->text(0), folderText);
    QCOMPARE(first->text(1), QStringLiteral("one.mp3"));
    // 1024 bytes make 1024 / 1024 = 1.00 KB, written with the German comma. 1000 bytes stay below
    // that step and show as bytes.
    QCOMPARE(first->text(2), QStringLiteral("1,00 KB"));
    QCOMPARE(group->child(1)->text(2), QStringLiteral("1000 Byte"));
    for (int i = 0; i < group->childCount(); ++i)
      QCOMPARE(group->child(i)->checkState(0), Qt::Unchecked);
    QTreeWidgetItem* missing = window.ListViewMatches->topLevelItem(1)->child(1);
    // A file that is not there gets size -1, both in its text and in the row's data.
    QCOMPARE(missing->text(2), QStringLiteral("-1 Byte"));
    QCOMPARE(AsMatchRow(missing)->Data().FileSize, -1);
    // The total counts rows, not distinct files: 3 + 2 = 5, even though one.mp3 appears in both
    // groups.
    QCOMPARE(window.LabelSimilarPicturesFoundValue->text(), QStringLiteral("5"));
    QCOMPARE(window.RowCount(), 5);

    window.ListViewMatches->setCurrentItem(group->child(1));
    QCOMPARE(window.LabelFileNameValue->text(), QStringLiteral("two &amp; three.flac"));
    QCOMPARE(window.LabelFileFolderValue->text(), folderText);
    QCOMPARE(window.LabelFileSizeValue->text(), QStringLiteral("1000 Byte"));
    // Plain text, so the '&' and '<i>' in the folder name appear literally.
    QCOMPARE(window.LabelFileFolderValue->textFormat(), Qt::PlainText);
    // A long path is shown whole where the cells and the box cut it short.
    QCOMPARE(window.LabelFileFolderValue->toolTip(), folderText);
    QCOMPARE(group->child(1)->toolTip(0), folderText + QStringLiteral("two &amp; three.flac"));
    QCOMPARE(group->child(1)->toolTip(1), folderText + QStringLiteral("two &amp; three.flac"));

    // A file that vanished since the search: its row's name, and why there
    // is nothing more to show, never the details of the file before.
    std::filesystem::remove(folder / "gone.wav");
    window.ListViewMatches->setCurrentItem(group->child(2));
    QCOMPARE(window.LabelFileNameValue->text(), QStringLiteral("gone.wav"));
    QCOMPARE(window.LabelFileSizeValue->text(), QStringLiteral("The file is no longer there."));
    QCOMPARE(window.LabelFormatValue->text(), QStringLiteral("..."));
    // Group headers are neither selectable nor checkable.
    QVERIFY(!(group->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(group->flags() & Qt::ItemIsUserCheckable));
    QLocale::setDefault(QLocale::c());
  }

  void TheListShowsOddNamesKeepsItsColumnOrderAndOffersMarksOnlyWithFiles() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    const std::filesystem::path broken = folder / "first line\nsecond line.mp3";
    WriteBytes(broken, 10);
    WriteBytes(folder / "plain.mp3", 10);
    {
      TFormMain window;
      window.show();
      // Nothing to mark in an empty list.
      QVERIFY(!window.MenuMark->menuAction()->isEnabled());
      QVERIFY(!window.ToolButtonMarkCopies->isEnabled());
      window.AddMatchGroupToList({broken, folder / "plain.mp3"});
      QVERIFY(window.MenuMark->menuAction()->isEnabled());
      QVERIFY(window.ToolButtonMarkCopies->isEnabled());
      // A line break shows as its sign, not as a name cut at the break.
      const QTreeWidgetItem* row = window.ListViewMatches->topLevelItem(0)->child(0);
      // The newline inside the name shows as the visible line-feed symbol U+240A, and the tooltip
      // keeps the full display path.
      QCOMPARE(row->text(1), QString::fromUtf8("first line\u240Asecond line.mp3"));
      QCOMPARE(row->toolTip(1), PathToDisplay(broken));

      // Match reason beside the file name; a column moved stays moved.
      QHeaderView* header = window.ListViewMatches->header();
      // The Match reason column (logical 9) shows at visual position 2, next to File name at
      // position 1.
      QCOMPARE(header->logicalIndex(2), 9);
      // The Format column (logical 7) is moved to the front and column 5 is widened. Both must
      // survive into the `next` window below.
      header->moveSection(header->visualIndex(7), 0);
      header->resizeSection(5, 222);
      // Mark files in folder opens in the folder the next search walks.
      TMessageService::ClearScript();
      // Selects folder mode in the location form and enters the music folder, so the folder dialog
      // opened by the menu entry should start there.
      window.FormSelectLocation().RadioButtonFolder->setChecked(true);
      window.FormSelectLocation().EditFolder->setText(PathToDisplay(folder));
      window.MarkFilesInFolder1->trigger();
      // The first recorded message is the folder picker, and its text is the folder to start in.
      QCOMPARE(TMessageService::Shown().front().Kind, TMessageKind::Folder);
      QCOMPARE(TMessageService::Shown().front().Text, PathToDisplay(folder));
      // Closing the window saves the header state that the `next` window reads.
      window.close();
    }
    TFormMain next;
    QHeaderView* header = next.ListViewMatches->header();
    QCOMPARE(header->logicalIndex(0), 7);
    // With Format moved to the front, every later column shifts one place right, so Match reason
    // now sits at position 3.
    QCOMPARE(header->logicalIndex(3), 9);
    QCOMPARE(header->sectionSize(5), 222);
  }

  void TheDetailsAlwaysBelongToTheSelection() {
    // Encodes a two-second mono tone with an artist and a title tag. An empty path means the
    // fixture could not be made, and the test stops before anything else is set up.
    const std::filesystem::path tagged = test::EncodeFixture(
        "ui_details_tagged.mp3", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-ac", "1",
                                  "-metadata", "artist=Someone", "-metadata", "title=Something"});
    QVERIFY(!tagged.empty());
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
      std::filesystem::copy_file(tagged, folder / name);
    TFormMain window;
    window.show();
    window.AddMatchGroupToList({folder / "a.mp3", folder / "b.mp3"});
    window.AddMatchGroupToList({folder / "c.mp3", folder / "d.mp3"});
    QTreeWidgetItem* first = window.ListViewMatches->topLevelItem(0);
    // True only when the name label, the format label and a filled ID3v2 page all describe the
    // file with this name.
    const auto shown = [&](const char* name) {
      return window.LabelFileNameValue->text() == QLatin1String(name) &&
             window.LabelFormatValue->text() == QStringLiteral("MPEG I Layer 3") &&
             window.ListViewID3v2Tags->topLevelItemCount() > 0;
    };

    // A group header is no file: nothing of the file before stays.
    SelectAndWait(window, first->child(0));
    QVERIFY(shown("a.mp3"));
    // Headers are not selectable, so setting one as current leaves no row selected, and the
    // details must clear instead of keeping a.mp3.
    window.ListViewMatches->setCurrentItem(first);
    QVERIFY(window.ListViewMatches->selectedItems().isEmpty());
    QVERIFY(DetailsCleared(window));

    // The selected file's row leaves the list.
    SelectAndWait(window, first->child(1));
    QVERIFY(shown("b.mp3"));
    TMenuChooserFor(window, QStringLiteral("Move to trash"));
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    // A right click at x = 5, in the middle of b.mp3's row. The chooser picks "Move to trash" from
    // the context menu, and the scripted Yes confirms.
    window.ListViewMatchesMouseDown(Qt::RightButton, {}, 5,
                                    window.ListViewMatches->visualItemRect(first->child(1)).center().y());
    QVERIFY(!std::filesystem::exists(folder / "b.mp3"));
    QVERIFY(window.ListViewMatches->selectedItems().isEmpty());
    // The row that was selected is gone, so nothing is selected and the box is empty again.
    QVERIFY(DetailsCleared(window));

    // Actions on the selected file say why they cannot run without one.
    TMessageService::ClearScript();
    window.ToolButton1->click();
    window.ToolButtonPlay->click();
    QCOMPARE(test::ShownTexts(TMessageKind::Information),
             (QStringList{"Please select the audio file whose folder you want to open first!",
                          "Please select the audio file you want to play first!"}));

    // A new search empties the list and the details with it.
    SelectAndWait(window, window.ListViewMatches->topLevelItem(0)->child(0));
    QVERIFY(shown("c.mp3"));
    // Answers the location dialog with an empty folder, so the search finds nothing and the list
    // stays empty.
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      auto& location = dynamic_cast<TFormSelectLocation&>(dialog);
      location.RadioButtonFolder->setChecked(true);
      location.EditFolder->setText(PathToDisplay(environment.MakeFolder("empty")));
      return static_cast<int>(QDialog::Accepted);
    });
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ToolButtonFind->click();
    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 0);
    QVERIFY(DetailsCleared(window));
    // Waits for the search to finish, so it does not outlive the window.
    QTRY_VERIFY(!window.Searching());
  }

  void FilesAreSortedInsideTheirGroupsAndTheChoiceIsKept() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    // Sizes, playtimes and bit rates whose texts sort otherwise than their values.
    WriteBytes(folder / "a.mp3", 1024);  // "1.00 KB"
    WriteBytes(folder / "b.mp3", 900);   // "900 Byte"
    WriteBytes(folder / "c.mp3", 50);    // "50 Byte"
    WriteBytes(folder / "x.mp3", 2048);
    WriteBytes(folder / "y.mp3", 3);
    {
      TFormMain window;
      window.show();
      window.AddMatchGroupToList(
          {folder / "a.mp3", folder / "b.mp3", folder / "c.mp3"},
          {Details(folder / "a.mp3", 360000, "~96 kbps"), Details(folder / "b.mp3", 7200, "128 kbps"),
           Details(folder / "c.mp3", 59.999, "")});
      window.AddMatchGroupToList(
          {folder / "x.mp3", folder / "y.mp3"},
          {Details(folder / "x.mp3", 1, "320 kbps"), Details(folder / "y.mp3", 2, "~8 kbps")});
      // Selects b.mp3, to check that the selection is kept across the sorts below.
      window.ListViewMatches->setCurrentItem(window.ListViewMatches->topLevelItem(0)->child(1));

      // A click on a header: by size, inside each group; the groups stay.
      QHeaderView* header = window.ListViewMatches->header();
      const auto click = [&](int column) {
        // Clicks 5 pixels inside the section's left edge at half the header's height, so a section
        // is hit and not a border between sections.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
      };
      click(2);
      // Ascending by bytes: 50, 900, 1024. Group 1 gives 3 then 2048. The group rows themselves
      // keep their order.
      QCOMPARE(NamesIn(window, 0), (QStringList{"c.mp3", "b.mp3", "a.mp3"}));
      QCOMPARE(NamesIn(window, 1), (QStringList{"y.mp3", "x.mp3"}));
      QVERIFY(window.ListViewMatches->topLevelItem(0)->text(0).startsWith(QStringLiteral("Match 1: ")));
      // The selected file is still the selected one.
      QCOMPARE(window.ListViewMatches->currentItem()->text(1), QStringLiteral("b.mp3"));
      QVERIFY(window.ListViewMatches->currentItem()->isSelected());
      // Again: the other way round.
      click(2);
      QCOMPARE(NamesIn(window, 0), (QStringList{"a.mp3", "b.mp3", "c.mp3"}));
      QCOMPARE(NamesIn(window, 1), (QStringList{"x.mp3", "y.mp3"}));
      // Ascending by seconds: 59.999, 7200, 360000, which is c, b, a.
      click(3);
      QCOMPARE(NamesIn(window, 0), (QStringList{"c.mp3", "b.mp3", "a.mp3"}));
      // A file without a bit rate comes first.
      click(8);
      // Bit rates are compared by value, with the "~" ignored: empty comes first, then ~96, then
      // 128. Group 1 puts ~8 before 320.
      QCOMPARE(NamesIn(window, 0), (QStringList{"c.mp3", "a.mp3", "b.mp3"}));
      QCOMPARE(NamesIn(window, 1), (QStringList{"y.mp3", "x.mp3"}));
      // A second click on the same column turns the order to descending, and that order is the one
      // saved on close.
      click(8);
      QCOMPARE(window.RowOrder().Column, 8);
      QCOMPARE(window.RowOrder().Direction, Qt::DescendingOrder);
      window.close();
    }
    // The next window orders new groups the same way.
    const TIniFile ini = environment.ReadSettings();
    QCOMPARE(ini.ReadInteger("List view matches", "Sort column", -1), 8);
    QCOMPARE(ini.ReadBool("List view matches", "Sort descending", false), true);
    TFormMain next;
    QCOMPARE(next.RowOrder().Column, 8);
    // The rates are swapped from the first window: x has ~8 and y has 320, so the saved descending
    // bit-rate order puts y first.
    next.AddMatchGroupToList(
        {folder / "x.mp3", folder / "y.mp3"},
        {Details(folder / "x.mp3", 1, "~8 kbps"), Details(folder / "y.mp3", 2, "320 kbps")});
    QCOMPARE(NamesIn(next, 0), (QStringList{"y.mp3", "x.mp3"}));
  }

  void SpaceTogglesTheMarksOfTheSelectedRowsAndDeleteOffersTheTrash() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
      WriteBytes(folder / name, 10);
    TFormMain window;
    window.show();
    window.AddMatchGroupToList({folder / "a.mp3", folder / "b.mp3", folder / "c.mp3"});
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(0);
    // a is current and unchecked; c is selected too and already checked; b is neither.
    window.ListViewMatches->setCurrentItem(group->child(0));
    group->child(2)->setSelected(true);
    group->child(2)->setCheckState(0, Qt::Checked);
    const auto marks = [&] {
      QList<bool> checked;
      for (int r = 0; r < group->childCount(); ++r)
        checked << (group->child(r)->checkState(0) == Qt::Checked);
      return checked;
    };
    // The selected rows follow the current one: a mixed selection ends up
    // all marked, then all unmarked; the row not selected stays.
    QTest::keyClick(window.ListViewMatches, Qt::Key_Space);
    QCOMPARE(marks(), (QList<bool>{true, false, true}));
    QTest::keyClick(window.ListViewMatches, Qt::Key_Space);
    QCOMPARE(marks(), (QList<bool>{false, false, false}));

    // Delete offers every selected file, as Space marks every selected row;
    // one file alone is named.
    TMessageService::ClearScript();
    TMessageService::SetNextAnswer(QMessageBox::Cancel);
    QTest::keyClick(window.ListViewMatches, Qt::Key_Delete);
    QCOMPARE(test::ShownTexts(TMessageKind::Question),
             QStringList{QStringLiteral("Move 2 selected files (20 Byte) to the trash?")});
    QVERIFY(std::filesystem::exists(folder / "a.mp3"));
    group->child(2)->setSelected(false);
    TMessageService::ClearScript();
    TMessageService::SetNextAnswer(QMessageBox::Cancel);
    QTest::keyClick(window.ListViewMatches, Qt::Key_Delete);
    QCOMPARE(test::ShownTexts(TMessageKind::Question),
             QStringList{QStringLiteral("Move \"a.mp3\" (10 Byte) to the trash?")});
    group->child(2)->setSelected(true);
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    QTest::keyClick(window.ListViewMatches, Qt::Key_Delete);
    QVERIFY(!std::filesystem::exists(folder / "a.mp3"));
    QVERIFY(!std::filesystem::exists(folder / "c.mp3"));
    // The group kept one file, so it went: no duplicates are left.
    QCOMPARE(window.RowCount(), 0);
    QCOMPARE(test::ShownTexts(TMessageKind::Information).last(),
             QStringLiteral(
                 "Moved 2 files (20 Byte) to the trash. The space is freed when the trash is emptied."));
  }

  void AboutNamesTheVersionLibrariesLicenseAndFolders() {
    const test::TUiTestEnvironment environment;
    // Points the cache location into the test home, so the cache path in the text can be
    // predicted. It is unset again once the dialog has been handled.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(PathToDisplay(environment.Home() / "cache")));
    TFormMain window;
    QString shown;
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      shown = dynamic_cast<TFormAbout&>(dialog).LabelAbout->text();
      return static_cast<int>(QDialog::Accepted);
    });
    window.AboutSonalyne1->trigger();
    qunsetenv("XDG_CACHE_HOME");
    // The text must contain each listed part: version prefix, library names, licence, settings
    // file, cache file with a note that it does not exist yet, and the debug file.
    QVERIFY2(shown.startsWith(QStringLiteral("Sonalyne 0.")), qPrintable(shown));
    for (const QString& part :
         {QStringLiteral("Qt 6."), QStringLiteral("FFmpeg "), QStringLiteral("libavcodec "),
          QStringLiteral("fftw-3"), QStringLiteral("Chromaprint 1."), QStringLiteral("SQLite 3."),
          QStringLiteral("OpenSSL "), QStringLiteral("zlib "), QStringLiteral("pugixml "),
          QStringLiteral("GPL-3.0-or-later"),
          QStringLiteral("Settings: ") + PathToDisplay(environment.SettingsFile()),
          QStringLiteral("Cache: ") +
              PathToDisplay(environment.Home() / "cache/Korvath/Sonalyne/cache.sqlite") +
              QStringLiteral(" (not there yet)"),
          PathToDisplay(window.DebugFileName())})
      QVERIFY2(shown.contains(part), qPrintable(part));
  }

  void EveryToolButtonShowsAt1280x800AndTheWindowOpensAsItWasLeft() {
    const test::TUiTestEnvironment environment;
    QRect left;
    {
      TFormMain window;
      window.show();
      // A screen of 1280 x 800 less a panel.
      window.resize(1280, 800 - 48);
      for (const QToolButton* button : {window.ToolButtonFind, window.ToolButtonStop, window.ToolButtonDelete,
                                        window.ToolButton1, window.ToolButtonSettings})
        QTRY_VERIFY2(button->isVisible() && window.ToolBar1->rect().contains(button->geometry()),
                     qPrintable(button->objectName()));
      // The default width is at least the toolbar's preferred width, or the screen's available
      // width if that is smaller.
      QVERIFY(window.DefaultWindowSize().width() >=
              std::min(window.ToolBar1->sizeHint().width(), window.screen()->availableGeometry().width()));
      // Switches to the normal state first, so the geometry set next is the one saved as the
      // normal geometry.
      window.showNormal();
      window.setGeometry(40, 30, 700, 560);
      left = window.geometry();
      window.close();
    }
    {
      TFormMain window;
      window.ShowAsLastTime();
      QVERIFY(!window.isMaximized());
      // The second window reopens exactly at the saved rectangle, not maximized.
      QCOMPARE(window.geometry(), left);
      window.showMaximized();
      window.close();
    }
    const TIniFile ini = environment.ReadSettings();
    QCOMPARE(ini.ReadBool("Main window", "Maximized", false), true);
    // Closing while maximized saves the flag, but the saved width is still the normal width from
    // the first window.
    QCOMPARE(ini.ReadInteger("Main window", "Width", 0), left.width());
  }

  void PathsAreShownFromTheirBytes() {
    // A name that is not UTF-8 keeps its bytes in the row's data.
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("odd");
    // The name's bytes are not valid UTF-8. The row must keep the native bytes, while its text
    // comes from PathToDisplay.
    const std::filesystem::path odd = folder / std::string("caf\xE9.mp3");
    WriteBytes(odd, 10);
    TFormMain window;
    window.AddMatchGroupToList({odd});
    const TMatchRow* row = AsMatchRow(window.ListViewMatches->topLevelItem(0)->child(0));
    QCOMPARE(row->Data().FileName.native(), odd.native());
    QCOMPARE(row->Data().FileSize, 10);
    QCOMPARE(row->text(1), PathToDisplay(std::filesystem::path(std::string("caf\xE9.mp3"))));
    // Qt's own removal of the temporary folder cannot name this file.
    std::filesystem::remove(odd);
  }

  void HelpOpensTheShippedPrivacyStatement() {
    const test::TUiTestEnvironment environment;
    TUrlCatcher catcher;
    // Sends file URLs to the catcher instead of the desktop. The handler is removed before the
    // checks, so a failing check does not leave it installed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    TFormMain window;
    window.PrivacyPolicy1->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.Urls.size(), 1);
    QVERIFY(catcher.Urls.front().isLocalFile());
    // Exactly one local file ending in /PRIVACY.md was asked to open.
    QVERIFY(catcher.Urls.front().toLocalFile().endsWith(QStringLiteral("/PRIVACY.md")));
  }

  void ErrorAddsTheAudioErrorCode() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    // The code of the audio layer's last call on this thread, whatever an
    // earlier selection read.
    SetAudioError(TAudioError::Codec, "no decoder");
    window.Error(QStringLiteral("Something failed"));
    QCOMPARE(test::ShownTexts(TMessageKind::Error).last(),
             QStringLiteral("Something failed\r\n(Error code: 4)"));
    // Cleared so that later code on this thread does not see this error.
    ClearAudioError();
  }

  void SettingsOpensTheSettingsDialog() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    QString shown;
    // Both handlers reject the dialog, so nothing in the settings changes. Each one checks a
    // different property of the dialog that was opened.
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      shown = dialog.objectName();
      return static_cast<int>(QDialog::Rejected);
    });
    window.ToolButtonSettings->click();
    QCOMPARE(shown, QStringLiteral("FormSettings"));
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      shown = dialog.windowTitle();
      return static_cast<int>(QDialog::Rejected);
    });
    // The menu entry opens the same dialog as the toolbar button.
    window.Settings1->trigger();
    QCOMPARE(shown, QStringLiteral("Settings"));
  }
};

}  // namespace sonalyne

// Creates the application the widgets need and runs every private slot above as a test.
QTEST_MAIN(sonalyne::TFormMainTest)
#include "form_main_test.moc"
