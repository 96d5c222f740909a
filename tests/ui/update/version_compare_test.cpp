// Which version text names the later version.
#include "ui/update/version_compare.h"

#include <QTest>

namespace sonalyne {

// Each row pairs the running version with the text a server offers and expects true only when the
// offered version is strictly later; equal versions give false, and every unreadable part is read
// as 0.
class TVersionCompareTest : public QObject {
  Q_OBJECT

 private slots:
  void ComparesTheFourPartsMostSignificantFirst_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");
    QTest::newRow("a later minor part") << "1.0.45.82"
                                        << "1.0.46.0" << true;
    QTest::newRow("an earlier version with a larger last part") << "1.0.45.82"
                                                                << "1.0.44.90" << false;
    QTest::newRow("a larger minor part of an earlier major") << "2.0.0.0"
                                                             << "1.9.0.0" << false;
    QTest::newRow("the next major") << "1.9.9.9"
                                    << "2.0.0.0" << true;
    QTest::newRow("equal") << "1.0.45.82"
                           << "1.0.45.82" << false;
    QTest::newRow("equal, with a line break") << "1.0.45.82"
                                              << "1.0.45.82\r\n"
                                              << false;
    QTest::newRow("surrounded by blanks") << "1.0.45.82"
                                          << "  1.0.46.0 \n"
                                          << true;
    QTest::newRow("after a byte-order mark") << "1.0.45.82"
                                             << "\xEF\xBB\xBF"
                                                "1.0.46.0"
                                             << true;
    QTest::newRow("shorter, missing parts are 0") << "1.2.0.0"
                                                  << "1.2" << false;
    QTest::newRow("shorter but later") << "1.2.3.4"
                                       << "1.3" << true;
    QTest::newRow("longer, a fifth part is ignored") << "1.2.3.4"
                                                     << "1.2.3.4.5" << false;
    QTest::newRow("a blank separates parts") << "1.2.3.4"
                                             << "1.2.3 5" << true;
    QTest::newRow("empty") << "0.1.0.0"
                           << "" << false;
    QTest::newRow("garbage") << "0.1.0.0"
                             << "<html>Not found</html>" << false;
    QTest::newRow("a part that is not a number counts as 0") << "1.2.0.0"
                                                             << "1.x.5.0" << false;
    QTest::newRow("a negative part counts as 0") << "1.0.0.0"
                                                 << "1.-1.0.0" << false;
    QTest::newRow("a part too large for 32 bits counts as 0") << "1.0.0.0"
                                                              << "1.99999999999.0.0" << false;
    // 4294967295 is 2^32 - 1, the largest value a uint32_t part holds, so it is kept and outranks
    // 0.
    QTest::newRow("the largest 32-bit part") << "1.0.0.0"
                                             << "1.4294967295.0.0" << true;
    QTest::newRow("any version is newer than garbage") << "unknown"
                                                       << "0.0.0.1" << true;
  }

  void ComparesTheFourPartsMostSignificantFirst() {
    QFETCH(QString, current);
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    // IsVersionNewer takes standard strings, so each QString row is converted to std::string
    // before the call.
    QCOMPARE(IsVersionNewer(current.toStdString(), offered.toStdString()), newer);
  }

  void ReadsTheParts() {
    // An empty part between two dots still takes its position, so "1..3" keeps the 3 third and
    // does not shift it to second.
    QCOMPARE(VersionParts("1.0.45.82"), (std::array<uint32_t, 4>{1, 0, 45, 82}));
    QCOMPARE(VersionParts("7"), (std::array<uint32_t, 4>{7, 0, 0, 0}));
    QCOMPARE(VersionParts("1..3"), (std::array<uint32_t, 4>{1, 0, 3, 0}));
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TVersionCompareTest)
#include "version_compare_test.moc"
