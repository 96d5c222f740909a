// Where the window finds the privacy statement: beside the program in a
// build, in the data folder of an installed tree wherever it was installed.
#include "ui/main_window/privacy_statement.h"

#include <QTest>

#include "support/temp_dir.h"
#include "ui/common/display_text.h"

namespace sonalyne {

class TPrivacyStatementTest : public QObject {
  Q_OBJECT

 private slots:
  void IsFoundInABuildAndInAnInstalledTree() {
    const test::TTempDir root;
    // A build: the statement beside the program.
    const std::filesystem::path build = root.Path() / "build";
    test::WriteFile(build / "PRIVACY.md", "statement");
    QCOMPARE(PrivacyStatementPath(PathToDisplay(build)), PathToDisplay(build / "PRIVACY.md"));

    // A tree installed under some prefix, laid out as the install rules lay it.
    const std::filesystem::path prefix = root.Path() / "some/prefix";
    const std::filesystem::path program = prefix / SONALYNE_INSTALL_BINDIR;
    const std::filesystem::path statement = prefix / SONALYNE_INSTALL_DATADIR / "sonalyne/PRIVACY.md";
    std::filesystem::create_directories(program);
    QCOMPARE(PrivacyStatementPath(PathToDisplay(program)), QString());
    test::WriteFile(statement, "statement");
    QCOMPARE(PrivacyStatementPath(PathToDisplay(program)), PathToDisplay(statement));
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TPrivacyStatementTest)
#include "privacy_statement_test.moc"
