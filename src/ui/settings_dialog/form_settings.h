#pragma once

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "search/model/search_options.h"
#include "search/settings/search_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QGroupBox;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace sonalyne {

class TAlbumSettings;
class TIniFile;

// The settings dialog: the compare options, the file types and the walk
// options a search uses, and the two addresses of the update check.
// Created hidden at start and kept for the whole run; a search reads it each
// time it starts, so values changed and closed with the close box are used
// without being stored.
class TFormSettings : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSettings(QWidget* parent);

  // The rows of the file-type list, check-marked, in sorted order.
  void FillFileFormats();
  // The dialog's keys from and to the settings file. SaveSettings reports a
  // failed write in an error box and returns false.
  void LoadSettings();
  bool SaveSettings();

  // What the controls hold now, as the settings file stores it.
  TSearchSettings CurrentSettings() const;
  void ShowSettings(const TSearchSettings& settings);
  // The options a search starts with (debug mode is the location window's).
  TSearchOptions SearchOptions() const;
  // One extension per check-marked row, in list order: ".MP3".
  std::vector<std::string> CheckedExtensions() const;
  // The protected folders the list holds now, in its order.
  std::vector<std::filesystem::path> ProtectedFolders() const;
  void ShowProtectedFolders(const std::vector<std::filesystem::path>& folders);
  // Adds a folder to the list (once).
  void AddProtectedFolder(const std::filesystem::path& folder);
  void ButtonAddProtectedFolderClick();
  void ButtonRemoveProtectedFolderClick();

  void TrackBarAllowedFrequencyVariationChange();
  void TrackBarAllowedFrameVariationChange();
  void TrackBarDifferenceToleranceChange();
  void CheckBoxPlaytimeLimitClick();
  void CheckBoxAcousticMatchClick();
  // The text under each of these boxes says what its state does.
  void CheckBoxFollowSymbolicLinksClick();
  void CheckBoxKeepFingerprintsClick();
  void Button1Click();
  // Asks, then empties the fingerprint cache at once (not on OK: there is
  // nothing to take back) and says how much space that freed.
  void ButtonClearCacheClick();
  // The label beside the button: how much clearing would free now; read
  // each time the dialog opens.
  void ShowCacheSize();
  void ButtonOKClick();
  void ButtonCancelClick();

  // Where the protected folders' "Add..." opens; the main window sets it.
  std::filesystem::path BrowseFolder;

  QTabWidget* TabsSettings;
  QComboBox* ComboBoxFFTSize;
  QSlider* TrackBarAllowedFrequencyVariation;
  QLabel* LabelAllowedFrequencyVariationValue;
  QSlider* TrackBarAllowedFrameVariation;
  QLabel* LabelAllowedFrameVariationValue;
  QSlider* TrackBarDifferenceTolerance;
  QLabel* LabelAllowedAmplitudeToleranceValue;
  QCheckBox* CheckBoxPlaytimeLimit;
  QSpinBox* SpinEditLimitSeconds;
  QLabel* LabelLimitSeconds;
  QSpinBox* SpinEditMinPlaytime;
  QCheckBox* CheckBoxTrimSilence;
  QCheckBox* CheckBoxAcousticMatch;
  QSpinBox* SpinEditAcousticSimilarity;
  QCheckBox* CheckBoxFastCompare;
  QLabel* LabelAcousticSimilarity;
  QPushButton* Button1;
  QTreeWidget* ListViewFileTypes;
  QCheckBox* CheckBoxFollowSymbolicLinks;
  QLabel* LabelFollowSymbolicLinksHint;
  QCheckBox* CheckBoxKeepFingerprints;
  QLabel* LabelKeepFingerprintsHint;
  QPushButton* ButtonClearCache;
  QLabel* LabelCacheSize;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;
  // "Check for updates": the version file's and the download page's address;
  // either empty switches the check off. Used from the next start on.
  QLineEdit* EditVersionFileURL;
  QLineEdit* EditDownloadURL;
  // "Protected folders": files there are never marked or moved to the trash.
  QListWidget* ListBoxProtectedFolders;
  QPushButton* ButtonAddProtectedFolder;
  QPushButton* ButtonRemoveProtectedFolder;
  // "Album match" and "Preferred formats".
  TAlbumSettings* AlbumSettings;

 protected:
  // Escape is the Cancel button; the close box closes without either.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void Connect();
  QGroupBox* BuildUpdateGroup();
  QGroupBox* BuildProtectedGroup();
  void LoadUpdateAddresses(const TIniFile& ini);
  void SaveUpdateAddresses(TIniFile& ini) const;
};

}  // namespace sonalyne
