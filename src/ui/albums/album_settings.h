#pragma once

#include <QWidget>

#include "search/settings/search_settings.h"

class QLineEdit;
class QSpinBox;

namespace sonalyne {

// The settings of the clean-up of albums, as a part of the settings dialog:
// "Album match" (the share of the smaller folder's audio files with a
// duplicate in the other that makes two folders one album) and "Preferred
// formats" (the formats to keep first, best first).
class TAlbumSettings : public QWidget {
  Q_OBJECT

 public:
  explicit TAlbumSettings(QWidget* parent);

  void ShowSettings(const TSearchSettings& settings);
  // Puts what the controls hold into `settings`; a name that is no format
  // is left out.
  void TakeSettings(TSearchSettings& settings) const;
  // Whether every preferred format is one; says which is not when not.
  bool CheckSettings();

  QSpinBox* SpinEditAlbumMatch;
  QLineEdit* EditPreferredFormats;
};

}  // namespace sonalyne
