// The playback panel of the main window, playing through the silent output
// that consumes samples at the pace of a real device.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QLabel>
#include <QMediaDevices>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/audio/playback_stream.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/playback/null_playback_output.h"
#include "ui/playback/playback_channel.h"
#include "ui/playback/playback_controls.h"
#include "ui/playback/playback_output.h"
#include "ui/playback/sample_format.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

using std::filesystem::path;

// 500000 stereo frames: 4 000 000 bytes of decoded float data.
path FourMillionBytes() {
  return test::EncodeFixture("playback-4000000.wav",
                             {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=12", "-ac",
                              "2", "-af", "atrim=end_sample=500000", "-c:a", "pcm_s16le"});
}

path ThreeMinutes() {
  return test::EncodeFixture("playback-3min.wav",
                             {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=180", "-ac",
                              "1", "-c:a", "pcm_s16le"});
}

path ShortTone() {
  return test::EncodeFixture("playback-short.wav",
                             {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=0.3", "-ac",
                              "1", "-c:a", "pcm_s16le"});
}

// A WAV file whose data chunk is empty.
void WriteEmptyWav(const path& file) {
  const unsigned char header[44] = {
      'R', 'I', 'F',  'F',  36, 0, 0,    0,    'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
      1,   0,   0x40, 0x1F, 0,  0, 0x80, 0x3E, 0,   0,   2,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0};
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof(header));
}

// A shown window with one group of `files`, playing through the silent output.
std::unique_ptr<TFormMain> PlayerWith(const std::vector<path>& files) {
  auto window = std::make_unique<TFormMain>();
  window->UsePlaybackOutput([] { return std::make_unique<TNullPlaybackOutput>(); });
  // A machine without an audio device says so when the window is made.
  TMessageService::ClearScript();
  window->show();
  window->AddMatchGroupToList(files);
  return window;
}

QTreeWidgetItem* Row(const TFormMain& window, int index) {
  return window.ListViewMatches->topLevelItem(0)->child(index);
}

void DoubleClick(TFormMain& window, QTreeWidgetItem* row) {
  QWidget* viewport = window.ListViewMatches->viewport();
  // On the row's folder cell, inside what the list shows of it.
  const QPoint point(viewport->width() / 3, window.ListViewMatches->visualItemRect(row).center().y());
  // What a mouse sends: press, release, press, double-click, release.
  QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
  QTest::mousePress(viewport, Qt::LeftButton, {}, point);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
}

// Lets the position timer run `ticks` times.
void WaitForTicks(TFormMain& window, int ticks) {
  QSignalSpy spy(&window.TimerPlaybackPosition, &QTimer::timeout);
  while (spy.count() < ticks)
    QVERIFY(spy.wait(2000));
}

// An audio device that is there but refuses to play.
class TFailingOutput : public TPlaybackOutput {
 public:
  uint32_t SampleRate() const override { return 0; }
  void Attach(TPlaybackSource*) override {}
  void StateChanged() override {}
  void PositionChanged() override {}
  QString Failure() const override { return QStringLiteral("the device refused"); }
};

}  // namespace

class TPlaybackTest : public QObject {
  Q_OBJECT

 private slots:
  void TheControlsWaitForTheFirstPlay() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    window.show();
    QCOMPARE(window.ToolButtonPlay->text(), QStringLiteral("Play"));
    QCOMPARE(window.ToolButtonPause->text(), QStringLiteral("Pause"));
    QCOMPARE(window.ToolButtonStopPlayback->text(), QStringLiteral("Stop"));
    for (const QToolButton* button :
         {window.ToolButtonPlay, window.ToolButtonPause, window.ToolButtonStopPlayback}) {
      QVERIFY(!button->icon().isNull());
      QVERIFY(button->isVisible());
      QCOMPARE(button->parentWidget(), window.ToolBarPlayControl);
    }
    QCOMPARE(window.PanelPlaybackPosition->text(), QStringLiteral("00:00:00.00"));
    QVERIFY(window.PanelPlaybackPosition->font().bold());
    QCOMPARE(window.PanelPlaybackPosition->Tag, 0);
    QCOMPARE(window.TrackBarPlaybackPosition->minimum(), 0);
    QCOMPARE(window.TrackBarPlaybackPosition->maximum(), 1000);
    QCOMPARE(window.TrackBarPlaybackPosition->tickInterval(), 13);
    QCOMPARE(window.TrackBarPlaybackPosition->tickPosition(), QSlider::TicksBothSides);
    QVERIFY(!window.TrackBarPlaybackPosition->isEnabled());
    QCOMPARE(window.TimerPlaybackPosition.interval(), 100);
    QVERIFY(window.TimerPlaybackPosition.isActive());
    QVERIFY(!window.PlaybackChannel);
    // Play with nothing selected and nothing paused plays nothing, and says why.
    window.ToolButtonPlay->click();
    QVERIFY(!window.PlaybackChannel);
    QVERIFY(!window.TrackBarPlaybackPosition->isEnabled());
    QCOMPARE(test::ShownTexts(TMessageKind::Information),
             QStringList{QStringLiteral("Please select the audio file you want to play first!")});
  }

  void PauseAndPlayResumeWherePlaybackWas() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({ThreeMinutes()});
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(window->PlaybackChannel);
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Playing);
    QVERIFY(window->TrackBarPlaybackPosition->isEnabled());
    QTRY_VERIFY(window->PlaybackChannel->GetPosition() > 0);

    window->ToolButtonPause->click();
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Paused);
    const int64_t paused = window->PlaybackChannel->GetPosition();
    WaitForTicks(*window, 2);
    QCOMPARE(window->PlaybackChannel->GetPosition(), paused);
    window->ToolButtonPlay->click();
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Playing);
    QCOMPARE(window->PlaybackChannel->GetPosition(), paused);
    QTRY_VERIFY(window->PlaybackChannel->GetPosition() > paused);

    // Pause twice: the second click resumes.
    window->ToolButtonPause->click();
    const int64_t again = window->PlaybackChannel->GetPosition();
    window->ToolButtonPause->click();
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Playing);
    QCOMPARE(window->PlaybackChannel->GetPosition(), again);
    QTRY_VERIFY(window->PlaybackChannel->GetPosition() > again);

    // Stop goes back to the start, where Play starts, and the display says
    // so; Pause then has nothing to pause.
    window->ToolButtonStopPlayback->click();
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Stopped);
    window->ToolButtonPause->click();
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Stopped);
    WaitForTicks(*window, 2);
    QCOMPARE(window->PlaybackChannel->GetPosition(), 0);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:00:00.00"));
    QCOMPARE(window->TrackBarPlaybackPosition->value(), 0);
  }

  void DraggingTheBarSeeksButTheProgramMovingItDoesNot() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({FourMillionBytes()});
    window->ListViewMatches->setCurrentItem(Row(*window, 0));
    window->ToolButtonPlay->click();
    QVERIFY(window->PlaybackChannel);
    QCOMPARE(window->PlaybackChannel->GetLength(), 4000000);
    window->ToolButtonPause->click();

    window->TrackBarPlaybackPosition->setValue(250);
    QCOMPARE(window->PlaybackChannel->GetPosition(), 1000000);
    window->TrackBarPlaybackPosition->Tag = 1;
    window->TrackBarPlaybackPosition->setValue(500);
    window->TrackBarPlaybackPosition->Tag = 0;
    QCOMPARE(window->PlaybackChannel->GetPosition(), 1000000);

    // The timer puts the bar where the stream is, without moving the stream.
    WaitForTicks(*window, 1);
    QCOMPARE(window->TrackBarPlaybackPosition->value(), 250);
    QCOMPARE(window->PlaybackChannel->GetPosition(), 1000000);
    QCOMPARE(window->TrackBarPlaybackPosition->Tag, 0);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:00:02.83"));
  }

  void PlaybackGoesOnWhileTheWindowsThreadIsBlocked() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({ThreeMinutes()});
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(window->PlaybackChannel);
    QTRY_VERIFY(window->PlaybackChannel->GetPosition() > 0);
    const double before = window->PlaybackChannel->BytesToSeconds(window->PlaybackChannel->GetPosition());
    // As a large cover picture or a slow disk would: the window's thread does
    // nothing else for a second.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double after = window->PlaybackChannel->BytesToSeconds(window->PlaybackChannel->GetPosition());
    // The output went on taking samples in real time all the while (with
    // room for a busy machine; fed from the window's thread it would be 0).
    QVERIFY2(after - before > 0.5, qPrintable(QString::number(after - before)));
  }

  void AClickOnTheBarJumpsToThePointClicked() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({FourMillionBytes()});
    window->ListViewMatches->setCurrentItem(Row(*window, 0));
    window->ToolButtonPlay->click();
    window->ToolButtonPause->click();
    TPositionTrackBar& bar = *window->TrackBarPlaybackPosition;
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    const QRect groove =
        bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &bar);
    const QRect handle =
        bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
    // The point of 750, far from the handle at the start: the handle's
    // middle goes there, not a page step towards it.
    const int x = groove.x() + handle.width() / 2 +
                  QStyle::sliderPositionFromValue(0, 1000, 750, groove.width() - handle.width());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(x, bar.height() / 2));
    QVERIFY2(std::abs(bar.value() - 750) <= 5, qPrintable(QString::number(bar.value())));
    // Moved to that point of the stream, to a whole frame (stereo floats).
    QTRY_COMPARE(window->PlaybackChannel->GetPosition(), 4000000 * int64_t{bar.value()} / 1000 / 8 * 8);
  }

  void WithoutADeviceTheStatusBarSaysSoOnceAndNoBoxIsShown() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    window.show();
    const bool device = !QMediaDevices::defaultAudioOutput().isNull();
    QCOMPARE(window.StatusBarAudioNote->isVisible(), !device);
    if (!device)
      QCOMPARE(window.StatusBarAudioNote->text(), QStringLiteral("No audio device: playback is silent"));
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
    QCOMPARE(window.StatusBarPanel0->text(), QStringLiteral("Ready."));
  }

  void ADeviceThatFailsIsReportedOnceAndPlaybackGoesOnSilently() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({ThreeMinutes(), ShortTone()});
    window->UsePlaybackOutput([] { return std::make_unique<TFailingOutput>(); });
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(window->PlaybackChannel);
    // At its real pace, without sound.
    QTRY_VERIFY(window->PlaybackChannel->GetPosition() > 0);
    QTRY_COMPARE(test::ShownTexts(TMessageKind::Error),
                 QStringList{QStringLiteral("Error initializing audio!\r\n(the device refused)")});
    QCOMPARE(window->StatusBarAudioNote->text(),
             QStringLiteral("The audio device failed: playback is silent"));
    DoubleClick(*window, Row(*window, 1));
    QTRY_COMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Stopped);
    QCOMPARE(test::ShownTexts(TMessageKind::Error).size(), 1);
  }

  void TheTimeDisplayTogglesToTheRemainingTime() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({ThreeMinutes()});
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(window->PlaybackChannel);
    window->ToolButtonPause->click();
    // 1:00 of a 3-minute file at 8000 Hz mono.
    QVERIFY(window->PlaybackChannel->SetPosition(60 * 8000 * 4));
    WaitForTicks(*window, 1);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:01:00.00"));
    QCOMPARE(window->TrackBarPlaybackPosition->value(), 333);

    QTest::mouseClick(window->PanelPlaybackPosition, Qt::LeftButton);
    QCOMPARE(window->PanelPlaybackPosition->Tag, 1);
    WaitForTicks(*window, 1);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("- 00:02:00.00"));
    QTest::mouseClick(window->PanelPlaybackPosition, Qt::LeftButton);
    WaitForTicks(*window, 1);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:01:00.00"));
  }

  void AStreamPlayedToItsEndStaysThereUntilPlayedAgain() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({ShortTone()});
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(window->PlaybackChannel);
    QTRY_COMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Stopped);
    WaitForTicks(*window, 1);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:00:00.30"));
    QCOMPARE(window->TrackBarPlaybackPosition->value(), 1000);
    window->ToolButtonPlay->click();
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Playing);
    QVERIFY(window->PlaybackChannel->GetPosition() < window->PlaybackChannel->GetLength());
  }

  void AnotherRowPlaysOnlyWhenAskedTo() {
    const test::TUiTestEnvironment environment;
    auto window = PlayerWith({ThreeMinutes(), FourMillionBytes()});
    DoubleClick(*window, Row(*window, 0));
    const TPlaybackChannel* first = window->PlaybackChannel.get();
    QVERIFY(first != nullptr);
    window->ToolButtonPause->click();

    window->ListViewMatches->setCurrentItem(Row(*window, 1));
    QCOMPARE(window->PlaybackChannel.get(), first);
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Paused);
    // Play resumes what is paused...
    window->ToolButtonPlay->click();
    QCOMPARE(window->PlaybackChannel.get(), first);
    // ...and while it plays, starts the selected row.
    window->ToolButtonPlay->click();
    QCOMPARE(window->PlaybackChannel->GetLength(), 4000000);
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Playing);

    // A double-click plays its own row, even with another one paused.
    window->ToolButtonPause->click();
    DoubleClick(*window, Row(*window, 0));
    QCOMPARE(window->PlaybackChannel->GetLength(), 180 * 8000 * 4);
    QCOMPARE(window->PlaybackChannel->IsActive(), TChannelActivity::Playing);

    // So does "Play" of a row's context menu.
    window->SetContextMenuChooser([](QMenu& menu, const QPoint&) -> QAction* {
      for (QAction* action : menu.actions())
        if (action->text() == QLatin1String("Play")) return action;
      return nullptr;
    });
    window->ListViewMatchesMouseDown(Qt::RightButton, {}, 5,
                                     window->ListViewMatches->visualItemRect(Row(*window, 1)).center().y());
    QCOMPARE(window->PlaybackChannel->GetLength(), 4000000);
  }

  void AFileThatCannotBePlayedPlaysNothingAndSaysNothing() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    test::WriteFile(folder / "notes.mp3", "not audio");
    auto window = PlayerWith({folder / "notes.mp3", ShortTone()});
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(!window->PlaybackChannel);
    QVERIFY(window->TrackBarPlaybackPosition->isEnabled());
    WaitForTicks(*window, 1);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:00:00.00"));
    QVERIFY(TMessageService::Shown().isEmpty());

    // The stream before goes; the display keeps what it showed.
    DoubleClick(*window, Row(*window, 1));
    QTRY_COMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:00:00.30"));
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(!window->PlaybackChannel);
    WaitForTicks(*window, 1);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:00:00.30"));
    QVERIFY(TMessageService::Shown().isEmpty());
  }

  void AStreamWithoutLengthLeavesTheBarAtTheStart() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteEmptyWav(folder / "empty.wav");
    auto window = PlayerWith({folder / "empty.wav"});
    window->TrackBarPlaybackPosition->setValue(500);
    DoubleClick(*window, Row(*window, 0));
    QVERIFY(window->PlaybackChannel);
    QCOMPARE(window->PlaybackChannel->GetLength(), 0);
    WaitForTicks(*window, 1);
    QCOMPARE(window->TrackBarPlaybackPosition->value(), 0);
    QCOMPARE(window->PanelPlaybackPosition->text(), QStringLiteral("00:00:00.00"));
  }

  void FramesAreFittedToTheDevicesFormat_data() {
    QTest::addColumn<int>("inChannels");
    QTest::addColumn<QList<float>>("in");
    QTest::addColumn<int>("outChannels");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<double>>("expected");
    using F = QList<float>;
    using D = QList<double>;
    QTest::newRow("mono to stereo, 16 bit")
        << 1 << F{0.5f, -1.0f} << 2 << int(QAudioFormat::Int16) << D{16384, 16384, -32767, -32767};
    QTest::newRow("stereo to mono, float")
        << 2 << F{0.5f, -0.25f} << 1 << int(QAudioFormat::Float) << D{0.125};
    QTest::newRow("six channels to stereo")
        << 6 << F{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f} << 2 << int(QAudioFormat::Float) << D{0.1f, 0.2f};
    QTest::newRow("stereo to four, silent rest")
        << 2 << F{0.5f, 0.25f} << 4 << int(QAudioFormat::Float) << D{0.5, 0.25, 0, 0};
    QTest::newRow("clipped, 8 bit") << 1 << F{2.0f, -2.0f, 0.0f} << 1 << int(QAudioFormat::UInt8)
                                    << D{255, 1, 128};
    QTest::newRow("32 bit") << 1 << F{1.0f, -0.5f} << 1 << int(QAudioFormat::Int32)
                            << D{2147483647.0, -1073741824.0};
  }

  void FramesAreFittedToTheDevicesFormat() {
    QFETCH(int, inChannels);
    QFETCH(QList<float>, in);
    QFETCH(int, outChannels);
    QFETCH(int, format);
    QFETCH(QList<double>, expected);
    QAudioFormat audio;
    audio.setSampleRate(48000);
    audio.setChannelCount(outChannels);
    audio.setSampleFormat(static_cast<QAudioFormat::SampleFormat>(format));
    const int64_t frames = in.size() / inChannels;
    QByteArray out(static_cast<qsizetype>(frames * audio.bytesPerFrame()), '\0');
    ConvertForOutput(in.constData(), frames, inChannels, audio, out.data());
    QList<double> got;
    for (qsizetype i = 0; i < out.size(); i += audio.bytesPerSample()) {
      const char* sample = out.constData() + i;
      switch (audio.sampleFormat()) {
        case QAudioFormat::UInt8:
          got << static_cast<uint8_t>(*sample);
          break;
        case QAudioFormat::Int16: {
          int16_t value;
          std::memcpy(&value, sample, sizeof(value));
          got << value;
          break;
        }
        case QAudioFormat::Int32: {
          int32_t value;
          std::memcpy(&value, sample, sizeof(value));
          got << value;
          break;
        }
        default: {
          float value;
          std::memcpy(&value, sample, sizeof(value));
          got << value;
          break;
        }
      }
    }
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
      QVERIFY2(std::abs(got[i] - expected[i]) < 1e-6, qPrintable(QString::number(got[i])));
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TPlaybackTest)
#include "playback_test.moc"
