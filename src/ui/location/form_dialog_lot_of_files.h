#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace sonalyne {

// The notice shown before a search of more than 5000 files: how long a first
// search of them takes on `workers` processors. Closes with Accepted for
// "Yes" (go on, the default) and Rejected for "Cancel" (stop the search).
class TFormDialogLotOfFiles : public QDialog {
  Q_OBJECT

 public:
  TFormDialogLotOfFiles(QWidget* parent, int64_t fileCount, int32_t workers);

  QLabel* Image1;
  QLabel* LabelDays;
  QLabel* Label3;
  QLabel* Label2;
  QPushButton* Button1;
  QPushButton* ButtonOK;
};

}  // namespace sonalyne
