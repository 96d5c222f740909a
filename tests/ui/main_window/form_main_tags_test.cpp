// Selecting a row shows its file's details, tag pages and cover picture.
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "search/tag_pages/tag_page.h"
#include "support/audio_fixtures.h"
#include "ui/cover/cover_view.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/support/ui_test_environment.h"
#include "ui/tag_pages/star_delegate.h"

namespace sonalyne {
namespace {

using TRows = QList<QPair<QString, QString>>;

// Returns the caption and value columns of each top-level row, so a whole tag page can be compared
// with one QCOMPARE.
TRows RowsOf(const QTreeWidget& list) {
  TRows rows;
  for (int i = 0; i < list.topLevelItemCount(); ++i)
    rows.append({list.topLevelItem(i)->text(0), list.topLevelItem(i)->text(1)});
  return rows;
}

// Returns the first top-level row whose caption matches, or nullptr if there is none.
QTreeWidgetItem* RowWithCaption(const QTreeWidget& list, const QString& caption) {
  for (int i = 0; i < list.topLevelItemCount(); ++i)
    if (list.topLevelItem(i)->text(0) == caption) return list.topLevelItem(i);
  return nullptr;
}

// The red fixture is 64 × 48 and the blue one 40 × 30. Both are used as covers, and the red one is
// also checked pixel by pixel.
std::filesystem::path RedPicture() {
  return test::EncodeFixture("ui_cover_red_64x48.png",
                             {"-f", "lavfi", "-i", "color=c=red:s=64x48", "-frames:v", "1"});
}

std::filesystem::path BluePicture() {
  return test::EncodeFixture("ui_cover_blue_40x30.jpg",
                             {"-f", "lavfi", "-i", "color=c=blue:s=40x30", "-frames:v", "1"});
}

// An MP3 with an ID3v1 and an ID3v2 tag and no picture.
std::filesystem::path BothTagsMp3() {
  // Writes both tag versions with the same title, artist and album, so the ID3v1 and ID3v2 pages
  // can be compared with each other.
  return test::EncodeFixture(
      "ui_tags_id3v1_id3v2.mp3",
      {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-ac", "1", "-write_id3v1", "1",
       "-id3v2_version", "3", "-metadata", "title=Both tags", "-metadata", "artist=Some & <Artist>",
       "-metadata", "album=An album", "-metadata", "#Helium Obscure=30"});
}

// An MP3 without any tag, to put byte-built tags in front of.
std::filesystem::path UntaggedMp3() {
  // The ID3v2 version of 0 and the disabled Xing header leave an MP3 that starts directly with
  // audio. WriteTaggedMp3 can then put its own tag in front.
  return test::EncodeFixture("ui_tags_none.mp3", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-ac",
                                                  "1", "-id3v2_version", "0", "-write_xing", "0"});
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Big-endian byte order: for example, 300 becomes the bytes 0, 0, 1, 44.
std::string BigEndian32(size_t value) {
  return {static_cast<char>(value >> 24 & 0xFF), static_cast<char>(value >> 16 & 0xFF),
          static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

// An ID3v2.3 frame: a four-letter ID, the body size as four big-endian bytes, two zero flag bytes,
// then the body.
std::string Frame23(const std::string& id, const std::string& body) {
  return id + BigEndian32(body.size()) + std::string(2, '\0') + body;
}

std::string Apic(const std::string& mime, const std::string& description, const std::string& bytes) {
  // The APIC body is: an encoding byte of zero, the MIME type ending in a zero, one picture-type
  // byte, the description ending in a zero, then the picture bytes.
  return Frame23("APIC", std::string(1, '\0') + mime + std::string(1, '\0') + "\x03" + description +
                             std::string(1, '\0') + bytes);
}

// An ID3v2.3 tag of the frames, in front of the untagged MP3.
std::filesystem::path WriteTaggedMp3(const std::filesystem::path& file, const std::string& frames) {
  const size_t size = frames.size();
  // The tag header holds the version bytes and zero flags. The size that follows is written as
  // four bytes of seven bits each, with the high bit clear. For example, 200 gives the bytes 0, 0,
  // 1, 72.
  std::string tag = std::string("ID3\x03\x00\x00", 6);
  for (int shift = 21; shift >= 0; shift -= 7)
    tag += static_cast<char>(size >> shift & 0x7F);
  // The tag is written straight in front of the untagged MP3's bytes, so the frames passed in are
  // the only tags the file has.
  std::ofstream(file, std::ios::binary) << tag << frames << ReadAll(UntaggedMp3());
  return file;
}

QImage Placeholder() {
  // The cover shown when a file has no picture it can use. Tests compare the shown picture with
  // this image.
  return QImage(QStringLiteral(":/sonalyne/pictures/no_cover.png"));
}

// Selects a row and waits for its tag pages and cover, read off the window's thread.
void Select(TFormMain& window, int group, int row) {
  // Changing the current row starts reading off the window's thread. QTRY_VERIFY polls for up to
  // its default five seconds until that reading is done.
  window.ListViewMatches->setCurrentItem(window.ListViewMatches->topLevelItem(group)->child(row));
  QTRY_VERIFY(!window.ReadingSelectionDetails());
}

}  // namespace

// Each slot fills the match list directly with AddMatchGroupToList instead of searching, then
// selects rows and checks the tag pages and the cover view.
class TFormMainTagsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test. The C locale is made the default so that text formatted through
  // QLocale matches the fixed strings below on any machine.
  void init() { QLocale::setDefault(QLocale::c()); }

  void AnMp3WithId3v1AndId3v2FillsTwoPagesAndItsRow() {
    const std::filesystem::path fixture = BothTagsMp3();
    QVERIFY(!fixture.empty());
    const test::TUiTestEnvironment environment;
    const std::filesystem::path file = environment.MakeFolder("music") / "both.mp3";
    std::filesystem::copy_file(fixture, file);
    TFormMain window;
    window.show();
    // Without an audio device the window reports that; only what follows counts.
    TMessageService::ClearScript();
    // Adding the group reads each file's details. The row's cells are therefore filled before any
    // selection.
    window.AddMatchGroupToList({file});

    // The row's cells 3 to 8 from the file's details.
    QTreeWidgetItem* row = window.ListViewMatches->topLevelItem(0)->child(0);
    QCOMPARE(row->text(3), QStringLiteral("00:00:02.00"));
    QCOMPARE(row->text(4), QStringLiteral("Some & <Artist>"));
    QCOMPARE(row->text(5), QStringLiteral("Both tags"));
    QCOMPARE(row->text(6), QStringLiteral("An album"));
    QCOMPARE(row->text(7), QStringLiteral("MPEG I Layer 3"));
    QVERIFY2(row->text(8).endsWith(QStringLiteral(" kbps")), qPrintable(row->text(8)));
    const TFileData& data = AsMatchRow(row)->Data();
    QCOMPARE(data.Artist, std::string("Some & <Artist>"));
    QCOMPARE(data.Format, std::string("MPEG I Layer 3"));

    Select(window, 0, 0);
    QCOMPARE(window.LabelFormatValue->text(), QStringLiteral("MPEG I Layer 3"));
    QCOMPARE(window.LabelPlaytimeValue->text(), QStringLiteral("00:00:02.00"));
    // The page on show has tags: it stays.
    QCOMPARE(window.PageControlTags->currentWidget(), window.TabSheetID3v1);
    QCOMPARE(RowsOf(*window.ListViewID3v1Tags),
             (TRows{{"Title", "Both tags"}, {"Artist", "Some & <Artist>"}, {"Album", "An album"}}));
    const TRows id3v2 = RowsOf(*window.ListViewID3v2Tags);
    // Only the first three rows are fixed here. The ID3v2 page lists more rows after them, such as
    // the popularity row checked next.
    QCOMPARE(id3v2.mid(0, 3),
             (TRows{{"Artist", "Some & <Artist>"}, {"Title", "Both tags"}, {"Album", "An album"}}));
    // The popularity counter 30 is five stars: drawn, and kept as text.
    const QTreeWidgetItem* popularity =
        RowWithCaption(*window.ListViewID3v2Tags, QStringLiteral("Popularity"));
    QVERIFY(popularity != nullptr);
    // The text column holds the stars as characters, while the half-star count, 10, sits in a data
    // role for the star delegate.
    QCOMPARE(popularity->text(1), QStringLiteral("★★★★★"));
    QCOMPARE(popularity->data(1, kHalfStarsRole).toInt(), 10);
    window.PageControlTags->setCurrentWidget(window.TabSheetID3v2);
    // Showing the ID3v2 page and grabbing it makes the list paint, including the popularity cell.
    QVERIFY(!window.ListViewID3v2Tags->grab().isNull());

    const QList<QPair<QTreeWidget*, QString>> missing = {
        {window.ListViewAPETags, "No APE tags found."},
        {window.ListViewFlacVorbisComments, "No Flac tag vorbis comments found."},
        {window.ListViewMP4Tags, "No MP4 tags found."},
        {window.ListViewOggTags, "No Ogg tags found."},
        {window.ListViewWMATags, "No WMA tags found."}};
    // Each tag page without tags shows one row, with its message in column 0 and an empty value.
    for (const auto& [list, text] : missing)
      QCOMPARE(RowsOf(*list), (TRows{{text, QString()}}));
    QCOMPARE(window.ImgView32APIC->Picture(), Placeholder());
    QVERIFY(window.ImgView32APIC->Hint().isEmpty());
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
  }

  void TheFirstOfTwoPicturesShowsAndAFileWithoutOneShowsThePlaceholder() {
    const std::filesystem::path red = RedPicture();
    const std::filesystem::path blue = BluePicture();
    QVERIFY(!red.empty() && !blue.empty());
    const std::filesystem::path twoPictures =
        test::EncodeFixture("ui_tags_two_pictures.mp3", {"-f",
                                                         "lavfi",
                                                         "-i",
                                                         "sine=frequency=440:duration=2",
                                                         "-i",
                                                         red.native(),
                                                         "-i",
                                                         blue.native(),
                                                         "-map",
                                                         "0:a",
                                                         "-map",
                                                         "1",
                                                         "-map",
                                                         "2",
                                                         "-c:v",
                                                         "copy",
                                                         "-id3v2_version",
                                                         "3",
                                                         "-metadata:s:v:0",
                                                         "title=First cover",
                                                         "-metadata:s:v:0",
                                                         "comment=Cover (front)",
                                                         "-metadata:s:v:1",
                                                         "title=Second cover",
                                                         "-metadata:s:v:1",
                                                         "comment=Cover (back)"});
    const std::filesystem::path noPicture = BothTagsMp3();
    QVERIFY(!twoPictures.empty() && !noPicture.empty());
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    std::filesystem::copy_file(twoPictures, folder / "pictures.mp3");
    std::filesystem::copy_file(noPicture, folder / "plain.mp3");
    TFormMain window;
    window.show();
    // Without an audio device the window reports that; only what follows counts.
    TMessageService::ClearScript();
    window.AddMatchGroupToList({folder / "pictures.mp3", folder / "plain.mp3"});

    Select(window, 0, 0);
    const QImage& shown = window.ImgView32APIC->Picture();
    // The first picture in the file is the one shown. The pixel test allows for small colour
    // changes from encoding.
    QCOMPARE(shown.size(), QSize(64, 48));
    const QColor pixel(shown.pixel(10, 10));
    QVERIFY2(pixel.red() > 240 && pixel.green() < 16 && pixel.blue() < 16, qPrintable(pixel.name()));
    // The video stream was copied, not re-encoded, so the size in the hint is the red fixture's
    // byte count.
    const QString size = QString::number(std::filesystem::file_size(red)) + QStringLiteral(" Byte");
    QCOMPARE(window.ImgView32APIC->Hint(), QStringLiteral("First cover\nimage/png - 64x48 - ") + size);
    QVERIFY(window.ImgView32APIC->toolTip().contains(QStringLiteral("First cover")));
    // Smaller than the view: shown at its own size.
    QCOMPARE(window.ImgView32APIC->ShownSize(), QSize(64, 48) * window.ImgView32APIC->devicePixelRatioF());
    QVERIFY(!window.ImgView32APIC->grab().isNull());

    Select(window, 0, 1);
    // Selecting the file without a picture brings back the placeholder and clears the previous
    // cover's hint and tooltip.
    QCOMPARE(window.ImgView32APIC->Picture(), Placeholder());
    QVERIFY(window.ImgView32APIC->Hint().isEmpty());
    QVERIFY(window.ImgView32APIC->toolTip().isEmpty());
  }

  void AnM4aCoverStartingWith8950ShowsAsPng() {
    const std::filesystem::path red = RedPicture();
    QVERIFY(!red.empty());
    const std::filesystem::path m4a =
        test::EncodeFixture("ui_tags_cover.m4a", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-i",
                                                  red.native(), "-map", "0:a", "-map", "1", "-c:a", "aac",
                                                  "-c:v", "copy", "-disposition:v", "attached_pic"});
    QVERIFY(!m4a.empty());
    const std::string bytes = ReadAll(red);
    // The test relies on the fixture starting with these two bytes. A fixture encoded differently
    // fails here rather than at the cover checks.
    QCOMPARE(bytes.substr(0, 2), std::string("\x89\x50"));
    const test::TUiTestEnvironment environment;
    const std::filesystem::path file = environment.MakeFolder("music") / "cover.m4a";
    std::filesystem::copy_file(m4a, file);
    TFormMain window;
    window.show();
    // Without an audio device the window reports that; only what follows counts.
    TMessageService::ClearScript();
    window.AddMatchGroupToList({file});
    Select(window, 0, 0);
    QCOMPARE(window.ImgView32APIC->Picture().size(), QSize(64, 48));
    // The attached picture has no description, so the hint says "No description", followed by the
    // type, size and byte count.
    QCOMPARE(window.ImgView32APIC->Hint(),
             QStringLiteral("No description\nimage/png - 64x48 - %1 Byte").arg(bytes.size()));
    QVERIFY(RowsOf(*window.ListViewMP4Tags).size() >= 1);
    QCOMPARE(RowsOf(*window.ListViewID3v2Tags), (TRows{{"No ID3v2 tags found.", QString()}}));
    // The pages open at the one with tags, not at an empty ID3v1 page.
    QCOMPARE(window.PageControlTags->currentWidget(), window.TabSheetMP4Tags);
  }

  void PicturesNoDecoderReadsLeaveThePlaceholderOrAnEmptyPicture() {
    QVERIFY(!UntaggedMp3().empty());
    const test::TUiTestEnvironment environment;
    const std::filesystem::path folder = environment.MakeFolder("music");
    // Not a PNG although the frame says so: the placeholder stays, the pages
    // fill, and nothing asks the user.
    const std::filesystem::path broken = WriteTaggedMp3(
        folder / "broken.mp3", Apic("image/png", "Broken", std::string("\x89PNG garbage", 12)) +
                                   Frame23("TIT2", std::string("\0Broken picture", 15)));
    // A picture type without a decoder replaces the shown picture with an
    // empty one; its hint is plain text.
    const std::filesystem::path webp =
        WriteTaggedMp3(folder / "webp.mp3", Apic("image/webp", "<b>Web</b> & co", "RIFF") +
                                                Frame23("TIT2", std::string("\0Webp", 5)));
    TFormMain window;
    window.show();
    // Without an audio device the window reports that; only what follows counts.
    TMessageService::ClearScript();
    window.AddMatchGroupToList({broken, webp});

    Select(window, 0, 0);
    // The broken picture leaves the placeholder and an empty hint. The ID3v2 page lists only the
    // title, not the APIC frame.
    QCOMPARE(window.ImgView32APIC->Picture(), Placeholder());
    QVERIFY(window.ImgView32APIC->Hint().isEmpty());
    QCOMPARE(RowsOf(*window.ListViewID3v2Tags), (TRows{{"Title", "Broken picture"}}));
    QCOMPARE(RowsOf(*window.ListViewOggTags), (TRows{{"No Ogg tags found.", QString()}}));

    Select(window, 0, 1);
    // The WebP frame replaces the cover with a null image. Its hint reports 0x0 and 4 bytes, the
    // length of "RIFF".
    QVERIFY(window.ImgView32APIC->Picture().isNull());
    QCOMPARE(window.ImgView32APIC->Hint(), QStringLiteral("<b>Web</b> & co\nimage/webp - 0x0 - 4 Byte"));
    // The tooltip escapes the description, so the markup in it appears as text.
    QVERIFY(window.ImgView32APIC->toolTip().contains(QStringLiteral("&lt;b&gt;Web&lt;/b&gt; &amp; co")));
    QCOMPARE(RowsOf(*window.ListViewID3v2Tags), (TRows{{"Title", "Webp"}}));
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
  }

  void APictureIsShrunkToFitAndNeverEnlarged_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("smaller") << QSize(103, 83) << QSize(136, 121) << QSize(103, 83);
    QTest::newRow("same") << QSize(136, 121) << QSize(136, 121) << QSize(136, 121);
    // Both sides are scaled by the smaller ratio and the aspect is kept. For example, 500 × 250
    // into 136 × 121 scales by 136/500, giving 136 × 68, and 300 × 600 scales by 121/600, giving
    // 60 × 121.
    QTest::newRow("wider") << QSize(500, 250) << QSize(136, 121) << QSize(136, 68);
    QTest::newRow("taller") << QSize(300, 600) << QSize(136, 121) << QSize(60, 121);
    QTest::newRow("only one side larger") << QSize(200, 50) << QSize(136, 121) << QSize(136, 34);
    // At this scale the height would round to 0, so it is kept at 1 pixel. An empty picture stays
    // 0 × 0.
    QTest::newRow("a thin line keeps a pixel") << QSize(10000, 1) << QSize(136, 121) << QSize(136, 1);
    QTest::newRow("empty") << QSize(0, 0) << QSize(136, 121) << QSize(0, 0);
  }

  void APictureIsShrunkToFitAndNeverEnlarged() {
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    QFETCH(QSize, shown);
    QCOMPARE(OptimalPictureSize(picture, view), shown);
  }

  void ALargePictureIsShownShrunk() {
    const test::TUiTestEnvironment environment;
    TCoverView view;
    view.resize(136, 121);
    QImage large(1000, 500, QImage::Format_RGB32);
    large.fill(Qt::green);
    view.SetPicture(large, QStringLiteral("hint"));
    const qreal ratio = view.devicePixelRatioF();
    // The view's size is given in logical pixels, so the expected shown size uses the view size
    // times the device pixel ratio.
    QCOMPARE(view.ShownSize(), OptimalPictureSize(large.size(), QSize(136, 121) * ratio));
    const QImage drawn = view.grab().toImage();
    QCOMPARE(QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), QColor(Qt::green));
    // Above and below the shrunk picture: the background.
    QCOMPARE(QColor(drawn.pixel(drawn.width() / 2, 1)), TCoverView::kBackground);
  }
};

}  // namespace sonalyne

// As in the search tests, QTEST_MAIN runs the slots, and the .moc include provides the meta-object
// code for the class declared in this file.
QTEST_MAIN(sonalyne::TFormMainTagsTest)
#include "form_main_tags_test.moc"
