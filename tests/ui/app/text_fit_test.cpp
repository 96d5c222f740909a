// Every text of the main window at 1280x720 and of the settings dialog fits
// the room its control has, in English and in each translation.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/main_window/form_main.h"
#include "ui/settings_dialog/form_settings.h"
#include "ui/support/ui_test_environment.h"
#include "ui/support/window_survey.h"

namespace sonalyne {
namespace {

// The "en" row has an empty language, standing for English with no translation installed. One row
// follows for each built language, named by its code.
void LanguageTable() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en") << QString();
  for (const QString& language : test::BuiltLanguages())
    QTest::newRow(qPrintable(language)) << language;
}

// An empty language is reported as English; each finding goes on its own indented line under the
// language.
QString Report(const QString& language, const QStringList& found) {
  return QStringLiteral("in %1:\n  %2")
      .arg(language.isEmpty() ? QStringLiteral("English") : language, found.join(QStringLiteral("\n  ")));
}

}  // namespace

class TTextFitTest : public QObject {
  Q_OBJECT

 private slots:
  // The survey itself must see a cut text in each kind of control, or every
  // language would pass unseen.
  void TheSurveyNamesEachCutText() {
    // Each control is made narrower than its text: the button is 20 px wide, the label 10 px, the
    // group box 30 px, and the list's first column 15 px. Turning off stretchLastSection keeps the
    // header from resizing sections past the sizes set.
    QWidget top;
    auto* layout = new QVBoxLayout(&top);
    auto* button = new QPushButton(QStringLiteral("A long caption"), &top);
    button->setObjectName(QStringLiteral("NarrowButton"));
    button->setFixedWidth(20);
    auto* label = new QLabel(QStringLiteral("A long label"), &top);
    label->setObjectName(QStringLiteral("NarrowLabel"));
    label->setFixedWidth(10);
    auto* box = new QGroupBox(QStringLiteral("A long group title"), &top);
    box->setObjectName(QStringLiteral("NarrowBox"));
    box->setFixedWidth(30);
    auto* list = new QTreeWidget(&top);
    list->setObjectName(QStringLiteral("NarrowList"));
    list->setHeaderLabels({QStringLiteral("A long column caption"), QStringLiteral("B")});
    list->header()->setStretchLastSection(false);
    list->header()->resizeSection(0, 15);
    for (QWidget* widget : std::initializer_list<QWidget*>{button, label, box, list})
      layout->addWidget(widget);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    // The findings are joined into one string so each expected entry can be found as a substring.
    // For the list, only the part from ": " onwards is checked.
    const QString found = test::TextsWiderThanTheirRoom(top).join(QLatin1Char('\n'));
    for (const char* expected :
         {"NarrowButton (QPushButton): \"A long caption\"", "NarrowLabel (QLabel): \"A long label\"",
          "NarrowBox (QGroupBox): \"A long group title\"", ": \"A long column caption\""})
      QVERIFY2(found.contains(QString::fromUtf8(expected)), qPrintable(found));
  }

  void TheMainWindowsTextsFitAt1280x720_data() { LanguageTable(); }
  void TheMainWindowsTextsFitAt1280x720() {
    QFETCH(QString, language);
    const test::TUiTestEnvironment environment;
    // Installs the row's language for as long as `shown` lives, before the window is built, so
    // every text the window creates comes out in that language.
    const test::TWindowLanguage shown(language);
    QVERIFY(shown.Installed());
    TFormMain window;
    window.resize(1280, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList found = test::OnEveryPage(window, test::TextsWiderThanTheirRoom);
    // A layout whose minimum size pushes the window past 1280x720 is a failure in itself, and it
    // is listed first.
    if (window.width() > 1280 || window.height() > 720)
      found.prepend(QStringLiteral("the window needs %1x%2").arg(window.width()).arg(window.height()));
    QVERIFY2(found.isEmpty(), qPrintable(Report(language, found)));
  }

  void TheSettingsDialogsTextsFit_data() { LanguageTable(); }
  void TheSettingsDialogsTextsFit() {
    QFETCH(QString, language);
    const test::TUiTestEnvironment environment;
    const test::TWindowLanguage shown(language);
    QVERIFY(shown.Installed());
    TFormMain window;
    // The dialog is the window's own instance rather than a new one.
    TFormSettings& dialog = window.FormSettings();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList found = test::OnEveryPage(dialog, test::TextsWiderThanTheirRoom);
    // The dialog is held to the same 1280x720 bound as the main window.
    if (dialog.width() > 1280 || dialog.height() > 720)
      found.prepend(QStringLiteral("the dialog needs %1x%2").arg(dialog.width()).arg(dialog.height()));
    QVERIFY2(found.isEmpty(), qPrintable(Report(language, found)));
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TTextFitTest)
#include "text_fit_test.moc"
