// "File" / "Save Results As XML File...": the list as a document, through the
// save dialog.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <fstream>

#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

// One element of the document with its children, for comparing structures.
struct TElement {
  QString Name;
  QString Text;
  QList<TElement> Children;
};

// Expects the reader to sit on a start element. It reads up to that element's own end element,
// recursing for each nested start so that the child consumes its end tag before this loop
// continues. Character chunks are joined, and whitespace-only runs are skipped so indentation
// between children never counts as text. A parse error ends the loop early and is left on the
// reader for the caller to check.
TElement ReadElement(QXmlStreamReader& reader) {
  TElement element{reader.name().toString(), QString(), {}};
  while (reader.readNext() != QXmlStreamReader::EndElement && !reader.hasError()) {
    if (reader.isStartElement()) element.Children.append(ReadElement(reader));
    if (reader.isCharacters() && !reader.isWhitespace()) element.Text += reader.text();
  }
  return element;
}

// Returns a default TElement with an empty Name when the file cannot be opened or the XML is
// malformed, so the first comparison on root.Name fails plainly instead of a later index going out
// of range.
TElement ReadDocument(const std::filesystem::path& file) {
  QFile in(PathToDisplay(file));
  if (!in.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader reader(&in);
  // Steps past the prolog, such as the XML declaration and whitespace, to the root's start
  // element, which ReadElement requires.
  while (!reader.atEnd() && !reader.isStartElement())
    reader.readNext();
  TElement root = ReadElement(reader);
  if (reader.hasError()) return {};
  return root;
}

// Keeps the children's order, so a QCOMPARE against a QStringList checks both which elements exist
// and their sequence.
QStringList Names(const QList<TElement>& elements) {
  QStringList names;
  for (const TElement& element : elements)
    names << element.Name;
  return names;
}

// Returns the first child with that name. The "<missing>" sentinel keeps an absent element apart
// from a present but empty one, which the tests compare against QString().
QString ChildText(const TElement& element, const QString& name) {
  for (const TElement& child : element.Children)
    if (child.Name == name) return child.Text;
  return QStringLiteral("<missing>");
}

// The next save dialog answers with `chosen`, after checking what it offered.
void AnswerSaveDialog(const std::filesystem::path& chosen) {
  // Any default name, filter or suffix other than those expected makes the dialog answer with an
  // empty string, as a cancel would. Nothing is then written, and the later checks on the file
  // fail.
  TMessageService::SetNextSaveFileHandler([chosen](const TSaveFileRequest& request) {
    if (request.FileName != QStringLiteral("Sonalyne Matches.xml") ||
        request.Filter != QStringLiteral("XML Files (*.xml)") ||
        request.DefaultSuffix != QStringLiteral("xml"))
      return QString();
    return PathToDisplay(chosen);
  });
}

// Binary mode keeps the bytes exactly as written, so the declaration prefix and the escaped
// entities are checked in the raw file rather than in parsed text. A missing file yields an empty
// string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

class TFormMainExportTest : public QObject {
  Q_OBJECT

 private slots:
  void AnEmptyListSaysSoAndOpensNoDialog() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    // Without an audio device the window reports that; only the export counts here.
    TMessageService::ClearScript();
    window.SaveResultsAsXMLFile1->trigger();
    // Exactly one message is recorded: the notice. A save dialog would also appear in Shown() as a
    // SaveFile entry, so a count of one also shows that no dialog opened.
    QCOMPARE(TMessageService::Shown().size(), 1);
    const TShownMessage& shown = TMessageService::Shown().front();
    // Nothing went wrong: a notice, not an error with a lone Cancel.
    QCOMPARE(shown.Kind, TMessageKind::Information);
    QCOMPARE(shown.Text, QStringLiteral("There is nothing to save: the list of duplicates is empty."));
  }

  void TheListGoesIntoTheDocumentGroupByGroup() {
    // The tags hold &, < and >, so the document's escaping is tested. The tone lasts three
    // seconds, which the Playtime check relies on. An empty path means the fixture could not be
    // made.
    const std::filesystem::path tagged = test::EncodeFixture(
        "ui_export_tagged.mp3",
        {"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-ac", "1", "-metadata",
         "artist=Tom & <Jerry>", "-metadata", "title=Chase", "-metadata", "album=Cartoons"});
    QVERIFY(!tagged.empty());
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    std::filesystem::copy_file(tagged, folder / "a.mp3");
    std::filesystem::copy_file(tagged, folder / "b.mp3");
    test::WriteFile(folder / "gone1.mp3", "x");
    test::WriteFile(folder / "gone2.mp3", "y");
    test::WriteFile(folder / "kept.mp3", "z");
    test::WriteFile(folder / "gone3.mp3", "z");
    TFormMain window;
    window.show();
    TMessageService::ClearScript();
    // The groups are added in order, becoming top-level items 0, 1 and 2, which the marking loop
    // below indexes.
    window.AddMatchGroupToList({folder / "gone1.mp3", folder / "gone2.mp3"});
    window.AddMatchGroupToList({folder / "a.mp3", folder / "b.mp3"});
    window.AddMatchGroupToList({folder / "kept.mp3", folder / "gone3.mp3"});
    // Both files of the first group and one of the third go to the trash: a
    // group of one file is no group of duplicates, and leaves the list too.
    for (const char* name : {"gone1.mp3", "gone2.mp3", "gone3.mp3"})
      for (TMatchRow* row : {AsMatchRow(window.ListViewMatches->topLevelItem(0)->child(0)),
                             AsMatchRow(window.ListViewMatches->topLevelItem(0)->child(1)),
                             AsMatchRow(window.ListViewMatches->topLevelItem(2)->child(1))})
        if (row->Data().FileName == folder / name) row->setCheckState(0, Qt::Checked);
    // Confirms the trash question that the delete button asks.
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ToolButtonDelete->click();
    // Group 0 loses both files and group 2 drops to one file, so only the a/b group remains, and
    // it is renumbered as Match 1.
    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 1);
    QVERIFY(window.ListViewMatches->topLevelItem(0)->text(0).startsWith(QStringLiteral("Match 1: ")));
    QCOMPARE(window.RowCount(), 2);
    QCOMPARE(window.LabelSimilarPicturesFoundValue->text(), QStringLiteral("2"));
    // kept.mp3 was never marked: it stays on disk even though its group left the list.
    QVERIFY(std::filesystem::exists(folder / "kept.mp3"));

    // The reason a search gave a row goes with it.
    AsMatchRow(window.ListViewMatches->topLevelItem(0)->child(1))->Data().Reason = {TMatchRule::Acoustic, 91};

    // The name typed with another extension is saved as .xml.
    AnswerSaveDialog(folder / "results.txt");
    window.SaveResultsAsXMLFile1->trigger();
    // One save dialog was shown, offering the default document name.
    QCOMPARE(test::ShownTexts(TMessageKind::SaveFile), (QStringList{"Sonalyne Matches.xml"}));
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
    // The extension is replaced rather than appended, so the .txt name is never created and the
    // document lands at results.xml.
    QVERIFY(!std::filesystem::exists(folder / "results.txt"));
    const std::string text = ReadAll(folder / "results.xml");
    // rfind with position 0 is a prefix test: the file must begin with this declaration, with no
    // byte before it.
    QVERIFY(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0) == 0);
    QVERIFY(text.find("Tom &amp; &lt;Jerry&gt;") != std::string::npos);

    const TElement root = ReadDocument(folder / "results.xml");
    QCOMPARE(root.Name, QStringLiteral("XML"));
    // The list came from no search: no file failed.
    QCOMPARE(Names(root.Children), (QStringList{"Duplicates", "Failed"}));
    // The Failed element is written even when empty.
    QVERIFY(root.Children[1].Children.empty());
    const TElement& duplicates = root.Children.front();
    // The document holds what the list holds.
    QCOMPARE(Names(duplicates.Children), (QStringList{"Match1"}));
    const TElement& match = duplicates.Children[0];
    QCOMPARE(Names(match.Children), (QStringList{"File1", "File2"}));
    const TElement& file = match.Children[0];
    // The fields of each file element come in this fixed order.
    QCOMPARE(Names(file.Children),
             (QStringList{"FileName", "FileSize", "Playtime", "Artist", "Title", "Album", "Format", "BitRate",
                          "MatchReason", "Similarity", "FileURL"}));
    // Only the two ends of the URL are checked, because its middle depends on the temporary
    // folder.
    QVERIFY(ChildText(file, "FileURL").startsWith(QStringLiteral("file:///")));
    QVERIFY(ChildText(file, "FileURL").endsWith(QStringLiteral("/a.mp3")));
    QCOMPARE(ChildText(file, "FileName"), PathToDisplay(folder / "a.mp3"));
    QCOMPARE(ChildText(match.Children[1], "FileName"), PathToDisplay(folder / "b.mp3"));
    QCOMPARE(ChildText(file, "FileSize"), QString::number(std::filesystem::file_size(folder / "a.mp3")));
    const QTreeWidgetItem* row = window.ListViewMatches->topLevelItem(0)->child(0);
    // Playtime is the same text as the row's column 3. With the three-second fixture it begins
    // with 00:00:03.
    QCOMPARE(ChildText(file, "Playtime"), row->text(3));
    QVERIFY(ChildText(file, "Playtime").startsWith(QStringLiteral("00:00:03.")));
    QCOMPARE(ChildText(file, "Artist"), QStringLiteral("Tom & <Jerry>"));
    QCOMPARE(ChildText(file, "Title"), QStringLiteral("Chase"));
    QCOMPARE(ChildText(file, "Album"), QStringLiteral("Cartoons"));
    QCOMPARE(ChildText(file, "Format"), QStringLiteral("MPEG I Layer 3"));
    // BitRate copies the row's column 8, units included.
    QCOMPARE(ChildText(file, "BitRate"), row->text(8));
    QVERIFY(ChildText(file, "BitRate").endsWith(QStringLiteral(" kbps")));
    // The first file was given no reason, so both elements exist but are empty. The sentinel in
    // ChildText would make a missing element fail here.
    QCOMPARE(ChildText(file, "MatchReason"), QString());
    QCOMPARE(ChildText(file, "Similarity"), QString());
    // The second file carries the reason set above: the rule's name and the similarity 91.
    QCOMPARE(ChildText(match.Children[1], "MatchReason"), QStringLiteral("Acoustic"));
    QCOMPARE(ChildText(match.Children[1], "Similarity"), QStringLiteral("91"));

    // Cancelling the dialog writes nothing; the dialog opened where the last
    // document went, also for the next window.
    std::filesystem::remove(folder / "results.xml");
    QString offeredFolder;
    // Records the folder offered to the dialog and cancels by returning an empty string.
    TMessageService::SetNextSaveFileHandler([&](const TSaveFileRequest& request) {
      offeredFolder = request.Folder;
      return QString();
    });
    // A new window is used, so the remembered folder must outlive the window that saved the
    // document.
    TFormMain next;
    next.AddMatchGroupToList({folder / "a.mp3", folder / "b.mp3"});
    next.SaveResultsAsXMLFile1->trigger();
    QVERIFY(!std::filesystem::exists(folder / "results.xml"));
    // Appending an empty name gives the folder with a trailing separator; the offered folder must
    // match that exactly.
    QCOMPARE(offeredFolder, PathToDisplay(folder / ""));
  }

  void ForcingTheExtensionOntoAnExistingFileAsksFirst() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    test::WriteFile(folder / "a.mp3", "a");
    // This content must survive when the user refuses to replace the file.
    test::WriteFile(folder / "notes.xml", "keep me");
    TFormMain window;
    window.AddMatchGroupToList({folder / "a.mp3"});
    TMessageService::ClearScript();

    // notes.txt becomes notes.xml, which already exists, so the window asks before writing.
    AnswerSaveDialog(folder / "notes.txt");
    TMessageService::SetNextAnswer(QMessageBox::No);
    window.SaveResultsAsXMLFile1->trigger();
    QCOMPARE(test::ShownTexts(TMessageKind::Question),
             QStringList{PathToDisplay(folder / "notes.xml") +
                         QStringLiteral(" already exists.\r\nDo you want to replace it?")});
    // After No the file is byte-for-byte unchanged.
    QCOMPARE(ReadAll(folder / "notes.xml"), std::string("keep me"));

    AnswerSaveDialog(folder / "notes.txt");
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.SaveResultsAsXMLFile1->trigger();
    // After Yes the notes are replaced by the document, which holds the single group's Match1
    // element.
    QVERIFY(ReadAll(folder / "notes.xml").find("<Match1>") != std::string::npos);

    // The name chosen as it is: the dialog asked about it already.
    TMessageService::ClearScript();
    AnswerSaveDialog(folder / "notes.xml");
    window.SaveResultsAsXMLFile1->trigger();
    // No question is asked when the chosen name already ends in .xml.
    QVERIFY(test::ShownTexts(TMessageKind::Question).isEmpty());
  }

  void AFailedSaveSaysWhy() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    test::WriteFile(folder / "a.mp3", "a");
    // A file where the folder should be fails for every user, root included.
    test::WriteFile(folder / "not a folder", "x");
    TFormMain window;
    window.AddMatchGroupToList({folder / "a.mp3"});
    TMessageService::ClearScript();
    // The path runs through a regular file, so creating results.xml fails for any user.
    AnswerSaveDialog(folder / "not a folder" / "results.xml");
    window.SaveResultsAsXMLFile1->trigger();
    const QStringList errors = test::ShownTexts(TMessageKind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QStringLiteral("results.xml")), qPrintable(errors.front()));
    // The error must carry the system's reason text as well as the file name. QVERIFY2 prints the
    // actual message when the check fails.
    QVERIFY2(errors.front().contains(QStringLiteral("Not a directory")), qPrintable(errors.front()));
  }
};

}  // namespace sonalyne

// QTEST_MAIN creates the application object and runs each private slot as a test in declaration
// order.
QTEST_MAIN(sonalyne::TFormMainExportTest)
#include "form_main_export_test.moc"
