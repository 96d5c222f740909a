#include "ui/main_window/form_main.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <fstream>

#include "platform/audio/audio_error.h"
#include "ui/common/display_text.h"
#include "ui/cover/cover_view.h"
#include "ui/main_window/match_items.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

void WriteBytes(const std::filesystem::path& file, size_t size) {
  std::ofstream(file, std::ios::binary) << std::string(size, 'x');
}

}  // namespace

// Receives the URLs the window asks the desktop to open.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Urls;

 public slots:
  void Open(const QUrl& url) { Urls << url; }
};

class TFormMainTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale::c()); }

  void TheFirstStartCreatesAnEmptyUtf16SettingsFile() {
    const test::TUiTestEnvironment environment;
    QVERIFY(!std::filesystem::exists(environment.SettingsFolder()));
    TFormMain window;
    std::ifstream in(environment.SettingsFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QCOMPARE(bytes, std::string("\xFF\xFE"));
    QCOMPARE(window.DebugFileName(), environment.SettingsFolder() / "Debug loading crash file name.txt");
  }

  void HasTheDesignedLayoutAndTexts() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Sonalyne"));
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
    for (QAction* action : window.ToolBar1->actions()) {
      if (!action->isVisible()) continue;
      if (action->isSeparator())
        order << "|";
      else if (QWidget* button = window.ToolBar1->widgetForAction(action))
        order << button->objectName();
    }
    QCOMPARE(order, (QStringList{"ToolButtonFind", "|", "ToolButtonStop", "|", "ToolButtonDelete",
                                 "ToolButton1", "|", "ToolButtonSettings"}));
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
      QCOMPARE(window.ListViewMatches->header()->sectionSize(i), widths[i]);
    }

    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions())
      if (menu->isVisible()) menus << menu->text();
    QCOMPARE(menus, (QStringList{"File", "Options", "Help"}));
    QStringList fileMenu;
    for (const QAction* entry : window.MenuFile->actions())
      fileMenu << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(fileMenu, (QStringList{"Save Results As XML File...", "-", "Exit"}));
    QCOMPARE(window.Settings1->text(), QStringLiteral("Settings..."));
    QCOMPARE(window.PrivacyPolicy1->text(), QStringLiteral("Privacy Policy..."));
  }

  void TheDebugMenuAppearsOnlyWhenAskedFor() {
    const test::TUiTestEnvironment environment;
    qputenv("SONALYNE_DEBUG_MENU", "1");
    TFormMain window;
    qunsetenv("SONALYNE_DEBUG_MENU");
    QVERIFY(window.MenuDebug->menuAction()->isVisible());
    QCOMPARE(window.Itemcount1->text(), QStringLiteral("Item count?"));
    window.Itemcount1->trigger();
    QCOMPARE(test::ShownTexts(TMessageKind::Information).last(), QStringLiteral("List view item count: 0"));
    TFormMain plain;
    QVERIFY(!plain.MenuDebug->menuAction()->isVisible());
  }

  void TheFirstStatusPanelFollowsTheWindowWidth() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    window.show();
    window.resize(1000, 600);
    QTRY_COMPARE(window.StatusBarPanel0->maximumWidth(), 650);
    window.resize(1400, 600);
    QTRY_COMPARE(window.StatusBarPanel0->maximumWidth(), 1050);
  }

  void AGroupShowsItsFilesUncheckedAndSelectingOneFillsTheBox() {
    const test::TUiTestEnvironment environment;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::filesystem::path folder = environment.MakeFolder("music/a&b <i>x");
    WriteBytes(folder / "one.mp3", 1024);
    WriteBytes(folder / "two &amp; three.flac", 1000);
    WriteBytes(folder / "gone.wav", 5);
    TFormMain window;
    window.show();
    window.AddMatchGroupToList({folder / "one.mp3", folder / "two &amp; three.flac", folder / "gone.wav"});
    window.AddMatchGroupToList({folder / "one.mp3", folder / "missing.ogg"});

    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 2);
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(0);
    QCOMPARE(group->text(0), QStringLiteral("Match 1"));
    QCOMPARE(window.ListViewMatches->topLevelItem(1)->text(0), QStringLiteral("Match 2"));
    QCOMPARE(group->childCount(), 3);
    const QString folderText = QString::fromStdString(folder.native()) + "/";
    QTreeWidgetItem* first = group->child(0);
    QCOMPARE(first->text(0), folderText);
    QCOMPARE(first->text(1), QStringLiteral("one.mp3"));
    QCOMPARE(first->text(2), QStringLiteral("1,00 KB"));
    QCOMPARE(group->child(1)->text(2), QStringLiteral("1000 Byte"));
    for (int i = 0; i < group->childCount(); ++i)
      QCOMPARE(group->child(i)->checkState(0), Qt::Unchecked);
    QTreeWidgetItem* missing = window.ListViewMatches->topLevelItem(1)->child(1);
    QCOMPARE(missing->text(2), QStringLiteral("-1 Byte"));
    QCOMPARE(AsMatchRow(missing)->Data().FileSize, -1);
    QCOMPARE(window.LabelSimilarPicturesFoundValue->text(), QStringLiteral("5"));
    QCOMPARE(window.RowCount(), 5);

    window.ListViewMatches->setCurrentItem(group->child(1));
    QCOMPARE(window.LabelFileNameValue->text(), QStringLiteral("two &amp; three.flac"));
    QCOMPARE(window.LabelFileFolderValue->text(), folderText);
    QCOMPARE(window.LabelFileSizeValue->text(), QStringLiteral("1000 Byte"));
    QCOMPARE(window.LabelFileFolderValue->textFormat(), Qt::PlainText);

    // A file that vanished since the search leaves the box as it was.
    std::filesystem::remove(folder / "gone.wav");
    window.ListViewMatches->setCurrentItem(group->child(2));
    QCOMPARE(window.LabelFileNameValue->text(), QStringLiteral("two &amp; three.flac"));
    // Group headers are neither selectable nor checkable.
    QVERIFY(!(group->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(group->flags() & Qt::ItemIsUserCheckable));
    QLocale::setDefault(QLocale::c());
  }

  void PathsAreShownFromTheirBytes() {
    // A name that is not UTF-8 keeps its bytes in the row's data.
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("odd");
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
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    TFormMain window;
    window.PrivacyPolicy1->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.Urls.size(), 1);
    QVERIFY(catcher.Urls.front().isLocalFile());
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
    ClearAudioError();
  }

  void SettingsOpensTheSettingsDialog() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    QString shown;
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
    window.Settings1->trigger();
    QCOMPARE(shown, QStringLiteral("Settings"));
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TFormMainTest)
#include "form_main_test.moc"
