/*
 * Tests the settings dialog through its controls, its settings file and the message service. Each
 * test makes a TUiTestEnvironment first, may write a settings file with WriteSettings, and only
 * then builds the dialog, which reads the file when it is made. Shown flattens what the controls
 * show into one line, and kDesigned is that line when no file exists. MoveEveryControl moves each
 * control off that line, so OK, Cancel and Reset (Button1) can be checked against one value. After
 * OK or a failed write, the tests read the file back with ReadSettings or read the boxes recorded
 * by ShownTexts.
 */
#include "ui/settings_dialog/form_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "platform/settings/settings_folder.h"
#include "support/temp_dir.h"
#include "ui/support/ui_test_environment.h"
#include "ui/update/version_update.h"

namespace sonalyne {
namespace {

// What the dialog shows, in one comparable line.
QString Shown(const TFormSettings& dialog) {
  // Fixed order, joined by " | ", with each check box as a word, so a failed compare shows which
  // control differs.
  return QStringList{dialog.ComboBoxFFTSize->currentText(),
                     dialog.LabelAllowedFrequencyVariationValue->text(),
                     dialog.LabelAllowedFrameVariationValue->text(),
                     dialog.LabelAllowedAmplitudeToleranceValue->text(),
                     dialog.CheckBoxPlaytimeLimit->isChecked() ? "limit" : "no limit",
                     QString::number(dialog.SpinEditLimitSeconds->value()),
                     QString::number(dialog.SpinEditMinPlaytime->value()),
                     dialog.CheckBoxTrimSilence->isChecked() ? "trim" : "no trim",
                     dialog.CheckBoxAcousticMatch->isChecked() ? "acoustic" : "no acoustic",
                     dialog.SpinEditAcousticSimilarity->text(),
                     dialog.CheckBoxFastCompare->isChecked() ? "fast" : "every pair"}
      .join(QStringLiteral(" | "));
}

void MoveEveryControl(TFormSettings& dialog) {
  dialog.ComboBoxFFTSize->setCurrentIndex(6);
  dialog.TrackBarAllowedFrequencyVariation->setValue(250);
  dialog.TrackBarAllowedFrameVariation->setValue(4);
  dialog.TrackBarDifferenceTolerance->setValue(7);
  dialog.CheckBoxPlaytimeLimit->setChecked(false);
  dialog.SpinEditLimitSeconds->setValue(44);
  dialog.SpinEditMinPlaytime->setValue(55);
  dialog.CheckBoxTrimSilence->setChecked(true);
  dialog.CheckBoxAcousticMatch->setChecked(false);
  dialog.SpinEditAcousticSimilarity->setValue(66);
  dialog.CheckBoxFastCompare->setChecked(true);
  dialog.ListViewFileTypes->topLevelItem(14)->setCheckState(0, Qt::Unchecked);
}

constexpr const char* kDesigned =
    "256 samples | 12 Hz | 0 frames | 33 % | limit | 2 | 15 | no trim | acoustic | 80 % | every pair";

}  // namespace

class TFormSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows follow kFileTypes in its order (extension, then description), all checked when no file
  // exists.
  void ListsTheFileTypesSortedAndChecked() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(dialog.ListViewFileTypes->topLevelItemCount(), static_cast<int>(kFileTypeCount));
    for (int n = 0; n < static_cast<int>(kFileTypeCount); ++n) {
      const QTreeWidgetItem* row = dialog.ListViewFileTypes->topLevelItem(n);
      QCOMPARE(row->text(0), QString::fromLatin1(kFileTypes[static_cast<size_t>(n)].Extension));
      QCOMPARE(row->text(1), QString::fromUtf8(kFileTypes[static_cast<size_t>(n)].Description));
      QCOMPARE(row->checkState(0), Qt::Checked);
    }
    QCOMPARE(Shown(dialog), QString::fromLatin1(kDesigned));
    // Seven sizes, index 0 "256 samples" to index 6 "16384 samples", each double the one before.
    QCOMPARE(dialog.ComboBoxFFTSize->count(), 7);
    QCOMPARE(dialog.ComboBoxFFTSize->itemText(6), QStringLiteral("16384 samples"));
  }

  // Each row is a settings file's text and the line Shown must give for it. An empty file column
  // writes no file at all.
  void ReadsTheSettingsFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no file") << "" << kDesigned;
    // No "Ini version=2": the frame variation and tolerance in the file are ignored (0 frames, 33
    // %), while FFT size 3 (2048 samples) and 40 Hz are read.
    QTest::newRow("old layout keeps frame variation and tolerance")
        << "[Compare options]\nFFT size=3\nAllowed frequency variation=40\nAllowed frame variation=2\n"
           "Allowed difference tolerance=10\n"
        << "2048 samples | 40 Hz | 0 frames | 33 % | limit | 2 | 15 | no trim | acoustic | 80 % | every pair";
    QTest::newRow("layout 2 reads them")
        << "[Compare options]\nAllowed frame variation=2\nAllowed difference tolerance=10\n[Misc]\nIni "
           "version=2\n"
        << "256 samples | 12 Hz | 2 frames | 10 % | limit | 2 | 15 | no trim | acoustic | 80 % | every pair";
    // Each value is clamped to its range: 900 to 500 Hz, -3 to 0 frames, 51 to 50 %, a limit of 90
    // to 60 and a minimum of 5 to 10.
    QTest::newRow("out of range values take the nearest end")
        << "[Compare options]\nAllowed frequency variation=900\nAllowed frame variation=-3\n"
           "Allowed difference tolerance=51\nPlaytime limit value=90\nPlaytime minimum value=5\n[Misc]\nIni "
           "version=2\n"
        << "256 samples | 500 Hz | 0 frames | 50 % | limit | 60 | 10 | no trim | acoustic | 80 % | every "
           "pair";
    // Index 9 lies past the seven sizes, so index 0, "256 samples", is shown.
    QTest::newRow("an FFT size outside the list selects the first") << "[Compare options]\nFFT size=9\n"
                                                                    << kDesigned;
    QTest::newRow("not a number gives the designed value")
        << "[Compare options]\nFFT size=big\nPlaytime limit value=x\n"
        << kDesigned;
    // Any non-zero number reads as true: 7 turns trimming on.
    QTest::newRow("booleans")
        << "[Compare options]\nPlaytime limit=0\nTrim beginning and end silence=7\n"
        << "256 samples | 12 Hz | 0 frames | 33 % | no limit | 2 | 15 | trim | acoustic | 80 % | every pair";
    QTest::newRow("acoustic match") << "[Acoustic match]\nEnabled=0\nMinimum similarity=91\n"
                                    << "256 samples | 12 Hz | 0 frames | 33 % | limit | 2 | 15 | no trim | "
                                       "no acoustic | 91 % | every pair";
    QTest::newRow("fast compare")
        << "[Acoustic match]\nFast compare=1\n"
        << "256 samples | 12 Hz | 0 frames | 33 % | limit | 2 | 15 | no trim | acoustic | "
           "80 % | fast";
    QTest::newRow("acoustic similarity beyond its range")
        << "[Acoustic match]\nMinimum similarity=100\n"
        << "256 samples | 12 Hz | 0 frames | 33 % | limit | 2 | 15 | no trim | acoustic | 99 % | every pair";
  }

  void ReadsTheSettingsFile() {
    QFETCH(QString, file);
    QFETCH(QString, shown);
    const test::TUiTestEnvironment environment;
    // Written before the dialog is made, since the constructor reads the file.
    if (!file.isEmpty()) environment.WriteSettings(file.toStdString());
    TFormSettings dialog(nullptr);
    QCOMPARE(Shown(dialog), shown);
  }

  void ThePlaytimeLimitBoxEnablesItsSeconds() {
    const test::TUiTestEnvironment environment;
    environment.WriteSettings("[Compare options]\nPlaytime limit=0\n");
    TFormSettings dialog(nullptr);
    QVERIFY(!dialog.SpinEditLimitSeconds->isEnabled());
    QVERIFY(!dialog.LabelLimitSeconds->isEnabled());
    // Each click toggles the limit and enables or disables the seconds and their label with it.
    dialog.CheckBoxPlaytimeLimit->click();
    QVERIFY(dialog.SpinEditLimitSeconds->isEnabled());
    QVERIFY(dialog.LabelLimitSeconds->isEnabled());
    dialog.CheckBoxPlaytimeLimit->click();
    QVERIFY(!dialog.SpinEditLimitSeconds->isEnabled());
  }

  void TheAcousticMatchBoxEnablesItsSimilarity() {
    const test::TUiTestEnvironment environment;
    environment.WriteSettings("[Acoustic match]\nEnabled=0\n");
    TFormSettings dialog(nullptr);
    QVERIFY(!dialog.SpinEditAcousticSimilarity->isEnabled());
    QVERIFY(!dialog.LabelAcousticSimilarity->isEnabled());
    // The similarity spin box allows 60 to 99 only.
    QCOMPARE(dialog.SpinEditAcousticSimilarity->minimum(), 60);
    QCOMPARE(dialog.SpinEditAcousticSimilarity->maximum(), 99);
    dialog.CheckBoxAcousticMatch->click();
    QVERIFY(dialog.SpinEditAcousticSimilarity->isEnabled());
    QVERIFY(dialog.LabelAcousticSimilarity->isEnabled());
  }

  void OkStoresEverythingAndCancelGoesBackToIt() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    MoveEveryControl(dialog);
    const QString moved = Shown(dialog);
    dialog.ButtonOK->click();
    const TIniFile ini = environment.ReadSettings();
    QCOMPARE(ini.ReadInteger("Misc", "Ini version", 0), 2);
    // The FFT size is stored as the list index 6, not as 16384.
    QCOMPARE(ini.ReadInteger("Compare options", "FFT size", -1), 6);
    QCOMPARE(ini.ReadInteger("Compare options", "Allowed frame variation", -1), 4);
    QCOMPARE(ini.ReadBool("File types", "File type 14", true), false);
    QCOMPARE(ini.ReadBool("File types", "File type 13", false), true);
    QCOMPARE(ini.ReadBool("Acoustic match", "Enabled", true), false);
    QCOMPARE(ini.ReadInteger("Acoustic match", "Minimum similarity", -1), 66);
    QCOMPARE(ini.ReadBool("Acoustic match", "Fast compare", false), true);

    TFormSettings reopened(nullptr);
    QCOMPARE(Shown(reopened), moved);
    QCOMPARE(reopened.ListViewFileTypes->topLevelItem(14)->checkState(0), Qt::Unchecked);
    // Reset and an unchecked type 0, then Cancel: both go back to what OK stored, including type 0
    // checked again.
    reopened.Button1->click();
    reopened.ListViewFileTypes->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    reopened.ButtonCancel->click();
    QCOMPARE(Shown(reopened), moved);
    QCOMPARE(reopened.ListViewFileTypes->topLevelItem(0)->checkState(0), Qt::Checked);
  }

  void TheUpdateAddressesAreKeptWhereTheCheckReadsThem() {
    const test::TUiTestEnvironment environment;
    // A file with CRLF line ends is read as well.
    environment.WriteSettings("[Update]\r\nVersion file URL=https://example.org/v.txt\r\n");
    TFormSettings dialog(nullptr);
    QCOMPARE(dialog.EditVersionFileURL->text(), QStringLiteral("https://example.org/v.txt"));
    QVERIFY(dialog.EditDownloadURL->text().isEmpty());
    // Not a compare option: Reset leaves them; Cancel goes back to the file.
    dialog.EditDownloadURL->setText(QStringLiteral("https://example.org/get"));
    // The addresses are not compare options, so Reset keeps the edited download address.
    dialog.Button1->click();
    QCOMPARE(dialog.EditDownloadURL->text(), QStringLiteral("https://example.org/get"));
    dialog.ButtonCancel->click();
    QVERIFY(dialog.EditDownloadURL->text().isEmpty());
    // OK stores them, with the blanks around them gone; emptied, the check is off.
    dialog.EditDownloadURL->setText(QStringLiteral("  https://example.org/get "));
    dialog.EditVersionFileURL->clear();
    // OK trims the blanks around the download address and stores the emptied version file address
    // as an empty string.
    dialog.ButtonOK->click();
    const TIniFile ini = environment.ReadSettings();
    QCOMPARE(ini.ReadString("Update", "Download URL", ""), std::string("https://example.org/get"));
    QCOMPARE(ini.ReadString("Update", "Version file URL", "x"), std::string());
    TVersionUpdate check(nullptr);
    check.LoadSettings(ini);
    QCOMPARE(check.URLDownload(), QStringLiteral("https://example.org/get"));
    // With no version file address, IsNewerVersionAvailable returns false; the callback given does
    // nothing.
    QVERIFY(!check.IsNewerVersionAvailable([](bool, const QString&) {}));
  }

  void CancelUndoesChangesTheOldLayoutIgnored() {
    // A file of the old layout has its frame variation ignored; a changed
    // value must still go back to what the dialog showed.
    const test::TUiTestEnvironment environment;
    environment.WriteSettings("[Compare options]\nAllowed frame variation=2\n");
    TFormSettings dialog(nullptr);
    dialog.TrackBarAllowedFrameVariation->setValue(5);
    // Escape acts as Cancel and restores 0 frames, what the dialog showed for the ignored value 2,
    // not the 2 in the file.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.LabelAllowedFrameVariationValue->text(), QStringLiteral("0 frames"));
  }

  void ResetKeepsTheMinimumPlaytimeAndTheFileTypes() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    MoveEveryControl(dialog);
    dialog.SpinEditMinPlaytime->setValue(30);
    // Reset restores the compare parameters except the minimum playtime (30 stays) and the file
    // types (row 14 stays unchecked). It re-enables the boxes that depend on the restored check
    // boxes.
    dialog.Button1->click();
    QCOMPARE(Shown(dialog), QStringLiteral("256 samples | 12 Hz | 0 frames | 33 % | limit | 2 | 30 | no trim "
                                           "| acoustic | 80 % | every pair"));
    QVERIFY(dialog.SpinEditAcousticSimilarity->isEnabled());
    QVERIFY(dialog.SpinEditLimitSeconds->isEnabled());
    QCOMPARE(dialog.ListViewFileTypes->topLevelItem(14)->checkState(0), Qt::Unchecked);
    // Nothing is written.
    QVERIFY(!environment.ReadSettings().ValueExists("Compare options", "Playtime minimum value"));
  }

  void TheCloseBoxKeepsChangesWithoutStoringThem() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    dialog.show();
    dialog.SpinEditMinPlaytime->setValue(42);
    // Closing returns true and keeps the edited 42 in the dialog and in SearchOptions, without
    // writing it.
    QVERIFY(dialog.close());
    QCOMPARE(dialog.SpinEditMinPlaytime->value(), 42);
    QVERIFY(!environment.ReadSettings().ValueExists("Compare options", "Playtime minimum value"));
    QCOMPARE(dialog.SearchOptions().MinimumPlaytime, 42u);
  }

  void ASearchTakesTheCheckedTypesAndTheOptions() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    dialog.ListViewFileTypes->topLevelItem(14)->setCheckState(0, Qt::Unchecked);  // *.MP3
    const std::vector<std::string> extensions = dialog.CheckedExtensions();
    // All types but the unchecked *.MP3 remain, in list order, with ".AAC" first.
    QCOMPARE(extensions.size(), kFileTypeCount - 1);
    QCOMPARE(extensions.front(), std::string(".AAC"));
    QVERIFY(std::find(extensions.begin(), extensions.end(), ".MP3") == extensions.end());
    dialog.ComboBoxFFTSize->setCurrentIndex(3);
    dialog.TrackBarDifferenceTolerance->setValue(25);
    dialog.SpinEditAcousticSimilarity->setValue(70);
    const TSearchOptions options = dialog.SearchOptions();
    // Index 3 gives 2048 samples, and the tolerance slider's 25 becomes the fraction 0.25.
    QCOMPARE(options.FFTSize, 2048);
    QCOMPARE(options.DifferenceTolerance, 0.25);
    QVERIFY(options.AcousticMatch);
    QCOMPARE(options.AcousticMinimumSimilarity, 70);
  }

  // Off by default; once stored by OK, a new dialog reads it on.
  void FollowSymbolicLinksIsOffUntilStoredOn() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    QVERIFY(!dialog.CheckBoxFollowSymbolicLinks->isChecked());
    QVERIFY(!dialog.CurrentSettings().FollowSymbolicLinks);
    dialog.CheckBoxFollowSymbolicLinks->setChecked(true);
    dialog.ButtonOK->click();
    QCOMPARE(environment.ReadSettings().ReadBool("Options", "Follow symbolic links", false), true);
    TFormSettings reopened(nullptr);
    QVERIFY(reopened.CheckBoxFollowSymbolicLinks->isChecked());
    // Reset touches only the compare parameters.
    reopened.Button1->click();
    // Reset touches only compare parameters, so the stored "on" survives.
    QVERIFY(reopened.CurrentSettings().FollowSymbolicLinks);
  }

  void FingerprintsAreKeptUntilSwitchedOffAndTheCacheClearsOnRequest() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path cache = CacheFileName();
    // The cache file and its "-wal" file: 3000 + 2000 = 5000 bytes, and 5000 / 1024 = 4.88 KB, so
    // both count.
    test::WriteFile(cache, std::string(3000, 'x'));
    test::WriteFile(cache.native() + "-wal", std::string(2000, 'y'));
    TFormSettings dialog(nullptr);
    QVERIFY(dialog.CheckBoxKeepFingerprints->isChecked());
    QCOMPARE(dialog.LabelCacheSize->text(), QStringLiteral("Clearing frees 4.88 KB."));
    // It asks first: Cancel keeps the cache.
    dialog.ButtonClearCache->click();
    QCOMPARE(
        test::ShownTexts(TMessageKind::Question),
        QStringList{QStringLiteral("Clear the fingerprint cache now? It frees 4.88 KB, and the next search "
                                   "decodes every file again.")});
    QVERIFY(std::filesystem::exists(cache));
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    dialog.ButtonClearCache->click();
    QVERIFY(!std::filesystem::exists(cache));
    QVERIFY(!std::filesystem::exists(cache.native() + "-wal"));
    QCOMPARE(test::ShownTexts(TMessageKind::Information),
             QStringList{QStringLiteral("The fingerprint cache was cleared; 4.88 KB freed.")});
    // Once cleared, the label says the cache is empty and the clear button is disabled.
    QCOMPARE(dialog.LabelCacheSize->text(), QStringLiteral("The cache is empty."));
    QVERIFY(!dialog.ButtonClearCache->isEnabled());
    // A search filled it again meanwhile: the dialog says so when it opens.
    test::WriteFile(cache, std::string(1024, 'x'));
    // Showing the dialog measures the cache again: 1024 bytes reads 1.00 KB.
    dialog.show();
    QCOMPARE(dialog.LabelCacheSize->text(), QStringLiteral("Clearing frees 1.00 KB."));
    dialog.hide();

    dialog.CheckBoxKeepFingerprints->setChecked(false);
    dialog.ButtonOK->click();
    // Stored under "Options" only by OK; a new dialog reads it unchecked.
    QCOMPARE(environment.ReadSettings().ReadBool("Options", "Keep fingerprints between searches", true),
             false);
    TFormSettings reopened(nullptr);
    QVERIFY(!reopened.CheckBoxKeepFingerprints->isChecked());
  }

  void TheTextUnderEachBoxFollowsItsState() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    QVERIFY(!dialog.CheckBoxFollowSymbolicLinks->isChecked());
    QVERIFY(dialog.LabelFollowSymbolicLinksHint->text().contains(QStringLiteral("not followed")));
    // Each hint text follows its box on every click, not only when stored.
    dialog.CheckBoxFollowSymbolicLinks->click();
    QVERIFY(dialog.LabelFollowSymbolicLinksHint->text().startsWith(
        QStringLiteral("Links to files and folders are followed")));
    QVERIFY(dialog.CheckBoxKeepFingerprints->isChecked());
    QVERIFY(dialog.LabelKeepFingerprintsHint->text().contains(QStringLiteral("not decoded again")));
    dialog.CheckBoxKeepFingerprints->click();
    QVERIFY(dialog.LabelKeepFingerprintsHint->text().contains(QStringLiteral("nothing is kept")));
    // Cancel shows the stored state again, and the texts with it.
    dialog.ButtonCancel->click();
    QVERIFY(dialog.LabelFollowSymbolicLinksHint->text().contains(QStringLiteral("not followed")));
    QVERIFY(dialog.LabelKeepFingerprintsHint->text().contains(QStringLiteral("not decoded again")));
  }

  void TheDialogFitsASmallScreenAndCanBeResized() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    dialog.show();
    // The size is only checked once the window is exposed and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Room to spare on a 1280 x 720 screen, with a task bar and the window
    // frame: every page, and OK and Cancel under them.
    const QSize size = dialog.size();
    QVERIFY2(size.width() <= 1100 && size.height() <= 600,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY(dialog.minimumSizeHint().height() <= 600);
    QVERIFY(dialog.ButtonOK->isVisible());
    QVERIFY(dialog.ButtonOK->geometry().bottom() < size.height());
    // Each tab page's own size hint must fit in 520 pixels of height.
    for (int page = 0; page < dialog.TabsSettings->count(); ++page)
      QVERIFY(dialog.TabsSettings->widget(page)->sizeHint().height() <= 520);
    // Resizable: a larger dialog is possible.
    QVERIFY(dialog.maximumSize().width() > size.width());
    // The dialog takes the larger size exactly, so it is resizable beyond its first size.
    dialog.resize(size + QSize(100, 80));
    QCOMPARE(dialog.size(), size + QSize(100, 80));
  }

  void AFailedWriteIsReported() {
    const test::TUiTestEnvironment environment;
    TFormSettings dialog(nullptr);
    // A file where the settings folder should be: nothing can be written in it.
    std::filesystem::remove_all(environment.SettingsFolder());
    test::WriteFile(environment.SettingsFolder(), "in the way");
    QVERIFY(!dialog.SaveSettings());
    const QStringList errors = test::ShownTexts(TMessageKind::Error);
    QCOMPARE(errors.size(), 1);
    // A single error box, with a fixed first line, a CRLF, then the cause of the failure.
    QVERIFY(errors.front().startsWith(QStringLiteral("The settings could not be saved:\r\n")));
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TFormSettingsTest)
#include "form_settings_test.moc"
