#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

class QLabel;
class QPushButton;

namespace sonalyne {

// The license the program is distributed under, as the About box states it.
inline constexpr const char* kLicenseText =
    "GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.";

// Help > About Sonalyne...: the version, the libraries in use with their
// versions, the license, and where the settings, the cache and the debug
// file live, all as plain text that can be selected and copied.
class TFormAbout : public QDialog {
  Q_OBJECT

 public:
  TFormAbout(QWidget* parent, const std::filesystem::path& debugFileName);

  // The whole text of the box.
  static QString AboutText(const std::filesystem::path& debugFileName);

  QLabel* LabelAbout;
  QPushButton* ButtonOK;
};

}  // namespace sonalyne
