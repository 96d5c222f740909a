/*
 * Builds the album part of the settings dialog: a spin box for the album match share and a line of
 * preferred format names, each with a caption and a wrapped hint, and moves values between those
 * controls and a TSearchSettings. ShowSettings fills the controls from settings. CheckSettings
 * rejects the first comma-separated entry that ParsePreferredFormats refuses. TakeSettings writes
 * the values back and silently skips failing entries and repeats, so CheckSettings has to run
 * first if the user is to hear about a bad name.
 */
#include "ui/albums/album_settings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "search/cleanup/preferred_formats.h"
#include "ui/common/display_text.h"
#include "ui/common/group_box.h"
#include "ui/common/message_service.h"

namespace sonalyne {
namespace {

// A label that wraps its text; the minimum width of 300 stops the hint from being squeezed into a
// column a few words wide.
QLabel* Hint(const QString& text, QWidget* parent) {
  auto* hint = new QLabel(text, parent);
  hint->setWordWrap(true);
  hint->setMinimumWidth(300);
  return hint;
}

}  // namespace

TAlbumSettings::TAlbumSettings(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AlbumSettings"));
  SpinEditAlbumMatch = new QSpinBox(this);
  SpinEditAlbumMatch->setObjectName(QStringLiteral("SpinEditAlbumMatch"));
  SpinEditAlbumMatch->setRange(kAlbumMatchRange.Min, kAlbumMatchRange.Max);
  SpinEditAlbumMatch->setSuffix(tr(" %"));
  // Until ShowSettings runs, the spin box holds the default of a fresh TSearchSettings.
  SpinEditAlbumMatch->setValue(TSearchSettings().AlbumMatchPercent);
  EditPreferredFormats = new QLineEdit(this);
  EditPreferredFormats->setObjectName(QStringLiteral("EditPreferredFormats"));
  EditPreferredFormats->setPlaceholderText(tr("for example flac, opus, mp3"));

  // The captions name their controls for screen readers, which read the
  // hints as the controls' descriptions.
  auto* matchCaption = new QLabel(tr("Album match:"), this);
  matchCaption->setBuddy(SpinEditAlbumMatch);
  const QString matchHint =
      tr("Two folders hold the same album when this share of the smaller one's audio files "
         "have a duplicate in the other. Default is 80 %.");
  // The same text serves twice: as the hint beside the control and as its accessible description.
  SpinEditAlbumMatch->setAccessibleDescription(matchHint);
  auto* formatsCaption = new QLabel(tr("Preferred formats:"), this);
  formatsCaption->setBuddy(EditPreferredFormats);
  const QString formatsHint =
      tr("The formats to keep first, best first, when copies or folders are marked; they "
         "decide before lossless over lossy. Empty: the quality rules alone decide.");
  EditPreferredFormats->setAccessibleDescription(formatsHint);

  // Row 0 holds the caption, the spin box and its hint. Row 1 holds the caption and the edit,
  // which spans columns 1 and 2. Row 2 puts the formats hint under the edit. Only column 2
  // stretches, so the controls keep their width.
  auto* grid = new QGridLayout;
  grid->addWidget(matchCaption, 0, 0);
  grid->addWidget(SpinEditAlbumMatch, 0, 1, Qt::AlignLeft);
  grid->addWidget(Hint(matchHint, this), 0, 2);
  grid->addWidget(formatsCaption, 1, 0);
  grid->addWidget(EditPreferredFormats, 1, 1, 1, 2);
  grid->addWidget(Hint(formatsHint, this), 2, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MakeGroupBox("GroupBoxAlbums", tr("Duplicate albums:"), grid, this));
}

void TAlbumSettings::ShowSettings(const TSearchSettings& settings) {
  SpinEditAlbumMatch->setValue(settings.AlbumMatchPercent);
  QStringList names;
  // Joined with ", " so the text splits back on commas in TakeSettings and CheckSettings; for
  // example {flac, opus} shows as "flac, opus".
  for (const std::string& name : settings.PreferredFormats)
    names << ToQString(name);
  EditPreferredFormats->setText(names.join(QStringLiteral(", ")));
}

void TAlbumSettings::TakeSettings(TSearchSettings& settings) const {
  settings.AlbumMatchPercent = SpinEditAlbumMatch->value();
  settings.PreferredFormats.clear();
  // Each comma part is parsed on its own, so a bad part drops only itself, and only the first name
  // a part yields is taken. A name already taken is not added again, so "flac, mp3, flac" gives
  // {flac, mp3} in that order.
  for (const QString& entry : EditPreferredFormats->text().split(QLatin1Char(','))) {
    std::vector<std::string> one;
    std::string error;
    // A part that fails to parse adds nothing, and so does a part that parses to no name.
    if (!ParsePreferredFormats(ToUtf8(entry), one, error) || one.empty()) continue;
    if (std::find(settings.PreferredFormats.begin(), settings.PreferredFormats.end(), one.front()) ==
        settings.PreferredFormats.end())
      settings.PreferredFormats.push_back(one.front());
  }
}

bool TAlbumSettings::CheckSettings() {
  // Stops at the first part that fails to parse. It shows that part trimmed in the error, moves
  // focus to the edit so it can be corrected, and returns false; with no failing part it returns
  // true.
  for (const QString& entry : EditPreferredFormats->text().split(QLatin1Char(','))) {
    std::vector<std::string> names;
    std::string error;
    if (ParsePreferredFormats(ToUtf8(entry), names, error)) continue;
    TMessageService::Error(this,
                           tr("\"%1\" is no format Sonalyne knows. Preferred formats are named like the file "
                              "types, for example flac, opus or mp3.")
                               .arg(entry.trimmed()));
    EditPreferredFormats->setFocus();
    return false;
  }
  return true;
}

}  // namespace sonalyne
