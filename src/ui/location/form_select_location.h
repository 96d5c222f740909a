#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sonalyne {

// Where to search, and whether in debug mode. Created hidden at start and
// kept for the whole run, so the choice stays between searches; the main
// window loads and stores the choice (the debug-mode check is never stored).
class TFormSelectLocation : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSelectLocation(QWidget* parent);

  // The click handler of all four radio buttons: the folder box and its
  // button are enabled exactly when the folder choice is selected.
  void RadioButtonMyDocumentsClick();
  void ButtonSelectFolderClick();
  // Where the folder picker opens: the folder in the box, or the nearest
  // existing folder above it, else the folder last picked, else home.
  QString FolderToStartIn() const;

  QLabel* ImageIcon;
  QLabel* Label1;
  QRadioButton* RadioButtonMyMusic;
  QRadioButton* RadioButtonMyDocuments;
  QRadioButton* RadioButtonWholeComputer;
  QRadioButton* RadioButtonFolder;
  QLineEdit* EditFolder;
  QPushButton* ButtonSelectFolder;
  QCheckBox* CheckBoxDebugMode;
  QLabel* Label2;
  QPushButton* Button2;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString FLastChosenFolder;
};

}  // namespace sonalyne
