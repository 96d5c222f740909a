#pragma once

#include <QDialog>

#include "search/model/failed_file.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace sonalyne {

// The files of the last search whose sound could not be read, each with the
// reason, in a list the user can select from and copy ("path<TAB>reason" a
// line; every line when nothing is selected).
class TFormFailedFiles : public QDialog {
  Q_OBJECT

 public:
  TFormFailedFiles(QWidget* parent, const TFailedFiles& files);

  // The text Copy puts on the clipboard.
  QString CopyText() const;
  void ButtonCopyClick();

  QLabel* LabelCaption;
  QTreeWidget* ListViewFailedFiles;
  // The dialog's status line: what Copy copied.
  QLabel* LabelStatus;
  QPushButton* ButtonCopy;
  QPushButton* ButtonClose;
};

}  // namespace sonalyne
