/*
 * Checks how the window's scaling is chosen and applied. FitScalingToMonitor lowers a requested
 * ppi until the designed size fits the monitor, and ScaleFormForDisplay applies that result to a
 * form's size, font, header sections and fixed-size children. Column widths pass through
 * ColumnWidthToStored and StoredColumnWidthToPixels so the settings always hold 96-ppi widths. The
 * stored Scaling setting is read back and turned into the text of Qt's scale factor. The last test
 * runs the main window at 96 ppi to show that its column widths are read from the settings at
 * start and written back when it closes.
 */
#include "ui/common/display_scaling.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include "ui/main_window/form_main.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {

class TDisplayScalingTest : public QObject {
  Q_OBJECT

 private slots:
  // The result is the largest whole ppi that fits. 620 x s / 96 must be at most 768 - 48 = 720, so
  // s <= 111.48, giving 111; the width allows 152.
  void FitsAWindowThatIsTooTallForItsMonitor() {
    // 860 x 620 at 144 ppi is 1290 x 930: wide enough for 1366, too tall for 768 - 48.
    QCOMPARE(FitScalingToMonitor(QSize(860, 620), 144, QSize(1366, 768)), 111);
    // 1080 - 48 leaves room for about 159 ppi, but the result never rises above the 144 asked for.
    QCOMPARE(FitScalingToMonitor(QSize(860, 620), 144, QSize(1920, 1080)), 144);
    // Too narrow decides as well: 1290 > 1200.
    QCOMPARE(FitScalingToMonitor(QSize(860, 620), 144, QSize(1200, 2000)), 133);
    // The height must leave the panel's 48 pixels: 930 + 48 = 978 exactly fits.
    QCOMPARE(FitScalingToMonitor(QSize(860, 620), 144, QSize(1290, 978)), 144);
    // 929 x 96 / 620 = 143.85, so one pixel short already drops the result to 143.
    QCOMPARE(FitScalingToMonitor(QSize(860, 620), 144, QSize(1290, 977)), 143);
  }

  // At 96 nothing is fitted, even on a 320 x 240 monitor, and a form scaled at 96 keeps its
  // geometry unchanged.
  void LeavesNinetySixAloneOnAnyMonitor() {
    QCOMPARE(FitScalingToMonitor(QSize(860, 620), 96, QSize(320, 240)), 96);
    QWidget form;
    form.setGeometry(10, 20, 300, 200);
    QCOMPARE(ScaleFormForDisplay(form, QSize(860, 620), 96), 96);
    QCOMPARE(form.geometry(), QRect(10, 20, 300, 200));
  }

  void ShrinksAWindowThatDoesNotFitItsMonitor() {
    // The offscreen screen is drawn at ratio 1: a window designed for 144 ppi
    // is fitted to the screen and everything is scaled down to that.
    const QSize designed(860, 620);
    const int expected =
        FitScalingToMonitor(designed, 144, QGuiApplication::primaryScreen()->geometry().size());
    QVERIFY(expected < 96);
    QWidget form;
    form.resize(designed);
    QFont font = form.font();
    font.setPointSizeF(10);
    form.setFont(font);
    auto* list = new QTreeWidget(&form);
    list->header()->resizeSection(0, 240);
    auto* picture = new QWidget(&form);
    picture->setFixedSize(140, 125);
    QCOMPARE(ScaleFormForDisplay(form, designed, 144), expected);
    // Every measure is scaled from a 96-ppi base by expected / 96, although the design was for 144
    // ppi. Sizes are rounded, while the point size is compared exactly as a double.
    const double factor = expected / 96.0;
    QCOMPARE(form.size(), QSize(qRound(860 * factor), qRound(620 * factor)));
    QCOMPARE(form.font().pointSizeF(), 10 * factor);
    QCOMPARE(list->header()->sectionSize(0), qRound(240 * factor));
    QCOMPARE(picture->size(), QSize(qRound(140 * factor), qRound(125 * factor)));
  }

  void StoresColumnWidthsAtNinetySixPpi() {
    // Stored width = pixels x 96 / ppi: 300 x 96 / 144 = 200, and 200 x 144 / 96 brings back 300;
    // at 96 both sides are equal.
    QCOMPARE(ColumnWidthToStored(300, 144), 200);
    QCOMPARE(StoredColumnWidthToPixels(200, 144), 300);
    QCOMPARE(ColumnWidthToStored(75, 96), 75);
    QCOMPARE(StoredColumnWidthToPixels(75, 96), 75);
    // Halves round away from zero, as integer scaling does: 101 x 96 / 144 = 67.33, 1 x 144 / 96 = 1.5.
    QCOMPARE(ColumnWidthToStored(101, 144), 67);
    QCOMPARE(StoredColumnWidthToPixels(1, 144), 2);
  }

  void TheScalingSettingBecomesQtsScaleFactor() {
    // The factor is ppi / 96 in its shortest text: 144 gives 1.5 and 120 gives 1.25.
    QCOMPARE(ScaleFactorText(144), QByteArray("1.5"));
    QCOMPARE(ScaleFactorText(120), QByteArray("1.25"));
    const test::TUiTestEnvironment environment;
    // A missing [Display] Scaling key and a value that is not a number both read as 0.
    QCOMPARE(ReadDisplayScalingSetting(environment.SettingsFile()), 0);
    environment.WriteSettings("[Display]\nScaling=144\n");
    QCOMPARE(ReadDisplayScalingSetting(environment.SettingsFile()), 144);
    environment.WriteSettings("[Display]\nScaling=abc\n");
    QCOMPARE(ReadDisplayScalingSetting(environment.SettingsFile()), 0);
  }

  // At 96 ppi a stored width equals its pixel width. Keys count columns from 0, so "Column 1
  // width" is section 1.
  void TheResultsListKeepsItsColumnWidthsAcrossStarts() {
    const test::TUiTestEnvironment environment;
    QCOMPARE(DisplayScaling(), 96);
    environment.WriteSettings("[List view matches]\nColumn 1 width=300\nColumn 4 width=0\n");
    {
      TFormMain window;
      QHeaderView* header = window.ListViewMatches->header();
      // Section 0 has no stored width and keeps its designed 240.
      QCOMPARE(header->sectionSize(0), 240);
      QCOMPARE(header->sectionSize(1), 300);
      // A stored width of nothing would lose the column: the designed width instead.
      QCOMPARE(header->sectionSize(4), 150);
      // A width changed while the window is open is the one saved for that column.
      header->resizeSection(8, 123);
      window.show();
      window.close();
    }
    const TIniFile ini = environment.ReadSettings();
    QCOMPARE(ini.ReadInteger("List view matches", "Column 1 width", -1), 300);
    QCOMPARE(ini.ReadInteger("List view matches", "Column 8 width", -1), 123);
    // Column 2 was never stored or resized, yet its designed 75 is written as well.
    QCOMPARE(ini.ReadInteger("List view matches", "Column 2 width", -1), 75);
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TDisplayScalingTest)
#include "display_scaling_test.moc"
