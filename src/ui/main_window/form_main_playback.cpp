// The playback panel of the main window: play, pause and stop, the time
// display and the position bar, over the playback channel.
#include <QFont>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "search/text/search_texts.h"
#include "ui/common/display_text.h"
#include "ui/common/icons.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/result_rows.h"
#include "ui/playback/playback_channel.h"
#include "ui/playback/playback_controls.h"
#include "ui/playback/playback_output.h"

namespace sonalyne {
namespace {

// The time display and the bar refresh every 100 ms, ten times a second, while a channel is open.
constexpr int kPositionTimerMs = 100;
// The bar runs from 0 to 1000, so each step is a thousandth of the file's length. For example, a
// value of 500 is the middle of the file.
constexpr int kBarMaximum = 1000;
// Tick spacing in bar steps: 1000 / 13 gives about 77 ticks along the bar.
constexpr int kBarTickSteps = 13;
// Designed sizes at 96 pixels per inch.
constexpr int kPanelWidth = 120;
// The time panel and the bar share this fixed height, so they line up beside the toolbar.
constexpr int kControlHeight = 39;
constexpr int kBarWidth = 314;
constexpr int kBarMinimumWidth = 120;
constexpr int kButtonSide = 38;
constexpr int kPanelPointSize = 10;

// Builds an icon-only button. Its text is not drawn; it stays as the button's text and also serves
// as the tooltip. The 38-pixel minimum keeps the button square.
QToolButton* MakePlaybackButton(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolTip(text);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setMinimumSize(kButtonSide, kButtonSide);
  return button;
}

}  // namespace

void TFormMain::BuildPlaybackControls() {
  // The cast requires the playback area's layout to be a QHBoxLayout.
  auto* layout = static_cast<QHBoxLayout*>(PlaybackArea->layout());
  // The place was held by a stretch.
  while (layout->count() > 0) {
    // Each pass takes the front item and the unique_ptr deletes it, so the loop ends with the
    // layout empty.
    const std::unique_ptr<QLayoutItem> item(layout->takeAt(0));
  }

  ToolBarPlayControl = new QToolBar(PlaybackArea);
  ToolBarPlayControl->setObjectName(QStringLiteral("ToolBarPlayControl"));
  // Uses the same icon size as ToolBar1, so both toolbars look alike.
  ToolBarPlayControl->setIconSize(ToolBar1->iconSize());
  ToolBarPlayControl->setAccessibleName(tr("Playback"));
  //: Plays the selected file.
  ToolButtonPlay = MakePlaybackButton("ToolButtonPlay", tr("Play"), ToolBarPlayControl);
  ToolButtonPause = MakePlaybackButton("ToolButtonPause", tr("Pause"), ToolBarPlayControl);
  //: Stops playing the file (not the search).
  ToolButtonStopPlayback =
      MakePlaybackButton("ToolButtonStopPlayback", tr("Stop", "playback"), ToolBarPlayControl);
  ToolButtonPlay->setIcon(ThemeIcon("media-playback-start", QStyle::SP_MediaPlay));
  ToolButtonPause->setIcon(ThemeIcon("media-playback-pause", QStyle::SP_MediaPause));
  ToolButtonStopPlayback->setIcon(ThemeIcon("media-playback-stop", QStyle::SP_MediaStop));
  for (QToolButton* button : {ToolButtonPlay, ToolButtonPause, ToolButtonStopPlayback})
    ToolBarPlayControl->addWidget(button);

  PanelPlaybackPosition = new TPositionPanel(PlaybackArea);
  PanelPlaybackPosition->setObjectName(QStringLiteral("PanelPlaybackPosition"));
  // Before any file plays, the panel shows a time of zero.
  PanelPlaybackPosition->setText(ShownTime(0));
  PanelPlaybackPosition->setAccessibleName(tr("Playback time"));
  PanelPlaybackPosition->setAccessibleDescription(
      tr("Click it, or press Space, to switch between the time played and the time left."));
  QFont panelFont = PanelPlaybackPosition->font();
  panelFont.setPointSize(kPanelPointSize);
  panelFont.setBold(true);
  PanelPlaybackPosition->setFont(panelFont);
  PanelPlaybackPosition->setFixedHeight(kControlHeight);
  PanelPlaybackPosition->setMinimumWidth(kPanelWidth);

  TrackBarPlaybackPosition = new TPositionTrackBar(PlaybackArea);
  TrackBarPlaybackPosition->setObjectName(QStringLiteral("TrackBarPlaybackPosition"));
  TrackBarPlaybackPosition->setRange(0, kBarMaximum);
  TrackBarPlaybackPosition->setTickPosition(QSlider::TicksBothSides);
  TrackBarPlaybackPosition->setTickInterval(kBarTickSteps);
  TrackBarPlaybackPosition->setFixedHeight(kControlHeight);
  // The designed width where there is room; narrower beside a narrow list.
  TrackBarPlaybackPosition->setMinimumWidth(kBarMinimumWidth);
  TrackBarPlaybackPosition->setMaximumWidth(kBarWidth * 2);
  // The bar stays disabled until PlayFile first enables it. Nothing here disables it again.
  TrackBarPlaybackPosition->setEnabled(false);
  TrackBarPlaybackPosition->setAccessibleName(tr("Playback position"));
  TrackBarPlaybackPosition->setAccessibleDescription(tr("Where in the file playback is; move it to jump."));

  layout->addWidget(ToolBarPlayControl);
  layout->addWidget(PanelPlaybackPosition);
  // Stretch factor 1 gives the bar the spare width. The toolbar and the panel keep their own
  // sizes.
  layout->addWidget(TrackBarPlaybackPosition, 1);

  TimerPlaybackPosition.setObjectName(QStringLiteral("TimerPlaybackPosition"));
  // The timer is only set up here. ConnectPlaybackHandlers starts it, so this method must run
  // first; it also creates every widget connected there.
  TimerPlaybackPosition.setInterval(kPositionTimerMs);
}

void TFormMain::ConnectPlaybackHandlers() {
  // Wraps a handler that takes no arguments, so its slot runs inside GuardSlot under the given
  // name.
  const auto guarded = [this](const char* name, void (TFormMain::*handler)()) {
    return [this, name, handler] { GuardSlot(this, name, [this, handler] { (this->*handler)(); }); };
  };
  connect(ToolButtonPlay, &QToolButton::clicked, this,
          guarded("ToolButtonPlayClick", &TFormMain::ToolButtonPlayClick));
  connect(ToolButtonPause, &QToolButton::clicked, this,
          guarded("ToolButtonPauseClick", &TFormMain::ToolButtonPauseClick));
  connect(ToolButtonStopPlayback, &QToolButton::clicked, this,
          guarded("ToolButtonStopPlaybackClick", &TFormMain::ToolButtonStopPlaybackClick));
  connect(&TimerPlaybackPosition, &QTimer::timeout, this,
          guarded("TimerPlaybackPositionTimer", &TFormMain::TimerPlaybackPositionTimer));
  connect(TrackBarPlaybackPosition, &QSlider::valueChanged, this,
          guarded("TrackBarPlaybackPositionChange", &TFormMain::TrackBarPlaybackPositionChange));
  connect(PanelPlaybackPosition, &TPositionPanel::Clicked, this,
          guarded("PanelPlaybackPositionClick", &TFormMain::PanelPlaybackPositionClick));
  // The double-click handler needs the item, so it cannot use guarded, which only takes handlers
  // without arguments. It gets its own lambda instead.
  connect(ListViewMatches, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    GuardSlot(this, "ListViewMatchesDblClick", [this, item] { ListViewMatchesDblClick(item); });
  });
  // The timer runs for as long as the window does. Its handler returns at once while no channel is
  // open.
  TimerPlaybackPosition.start();
}

void TFormMain::UsePlaybackOutput(const TPlaybackFeeder::TMakeOutput& make) {
  // The channel is released before the feeder it was opened with is replaced.
  PlaybackChannel.reset();
  FPlaybackOutput.reset();
  FPlaybackOutput = std::make_unique<TPlaybackFeeder>(make);
  FPlaybackOutput->OnDeviceFailed = [this](const QString& reason) {
    GuardSlot(this, "AudioDeviceFailed", [&] { AudioDeviceFailed(reason); });
  };
}

void TFormMain::PlayFile(const std::filesystem::path& fileName) {
  PlaybackChannel.reset();
  // Without an output, no channel is opened and PlaybackChannel stays empty.
  if (FPlaybackOutput) PlaybackChannel = TPlaybackChannel::Open(fileName, *FPlaybackOutput);
  // A file that cannot be played plays nothing, without a message.
  if (PlaybackChannel) PlaybackChannel->Play(true);
  // The bar is enabled even when opening the file failed.
  TrackBarPlaybackPosition->setEnabled(true);
}

void TFormMain::ToolButtonPlayClick() {
  // A paused channel resumes with Play(false) instead of reopening the selected row.
  if (PlaybackChannel && PlaybackChannel->IsActive() == TChannelActivity::Paused) {
    PlaybackChannel->Play(false);
    return;
  }
  // Otherwise the first selected row is played, and PlayFile drops any channel already open.
  const TMatchRow* row = FirstSelectedRow(*ListViewMatches);
  if (row == nullptr) {
    TMessageService::Information(this, tr("Please select the audio file you want to play first!"));
    return;
  }
  PlayFile(row->Data().FileName);
}

void TFormMain::ListViewMatchesDblClick(QTreeWidgetItem* item) {
  // The row double-clicked plays, even while another file is paused.
  if (const TMatchRow* row = AsMatchRow(item)) PlayFile(row->Data().FileName);
}

void TFormMain::ToolButtonPauseClick() {
  // Pause works as a toggle: it resumes a paused channel and pauses any other.
  if (!PlaybackChannel) return;
  if (PlaybackChannel->IsActive() == TChannelActivity::Paused)
    PlaybackChannel->Play(false);
  else
    PlaybackChannel->Pause();
}

void TFormMain::ToolButtonStopPlaybackClick() {
  if (!PlaybackChannel) return;
  PlaybackChannel->Stop();
  // Play starts a stopped file from its beginning, and the time display and
  // the bar say so.
  PlaybackChannel->SetPosition(0);
}

// Length and position come in bytes and are shown in seconds. For example, with 200 s long and 50
// s played, Tag 1 shows "- " plus the time of 150 s, Tag 0 shows 50 s, and the bar goes to
// round(50 / 200 * 1000) = 250.
void TFormMain::TimerPlaybackPositionTimer() {
  if (!PlaybackChannel) return;
  const int64_t lengthBytes = PlaybackChannel->GetLength();
  const double length = PlaybackChannel->BytesToSeconds(lengthBytes);
  const double position = PlaybackChannel->BytesToSeconds(PlaybackChannel->GetPosition());
  // A negative position leaves the display and the bar as they were.
  if (position < 0) return;
  const QString time = PanelPlaybackPosition->Tag == 1 ? QStringLiteral("- ") + ShownTime(length - position)
                                                       : ShownTime(position);
  PanelPlaybackPosition->setText(time);
  // A stream without length stands at the start.
  const int value = length > 0 ? static_cast<int>(std::lround(position / length * kBarMaximum)) : 0;
  // The bar the user is dragging stays under the pointer.
  if (TrackBarPlaybackPosition->isSliderDown()) return;
  // Tag 1 marks this change as coming from the timer, so TrackBarPlaybackPositionChange does not
  // seek. Resetting Tag to 0 afterwards lets the user's own moves seek again.
  TrackBarPlaybackPosition->Tag = 1;
  TrackBarPlaybackPosition->setValue(value);
  TrackBarPlaybackPosition->Tag = 0;
}

void TFormMain::TrackBarPlaybackPositionChange() {
  // Only moves made by the user seek, and only while a channel is open.
  if (TrackBarPlaybackPosition->Tag == 1 || !PlaybackChannel) return;
  const int64_t length = PlaybackChannel->GetLength();
  // Turns the bar value back into bytes. For example, a length of 4,000,000 bytes at value 250
  // gives 4,000,000 * 250 / 1000 = 1,000,000. Multiplying in 64 bits before dividing keeps the
  // precision.
  PlaybackChannel->SetPosition(length * TrackBarPlaybackPosition->value() / kBarMaximum);
}

void TFormMain::PanelPlaybackPositionClick() {
  // Tag 0 shows the time played and Tag 1 the time left. The timer reads it, so the display
  // changes at the next tick.
  PanelPlaybackPosition->Tag = PanelPlaybackPosition->Tag == 0 ? 1 : 0;
}

}  // namespace sonalyne
