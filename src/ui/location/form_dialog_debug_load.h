#pragma once

#include <QDialog>
#include <filesystem>

class QLabel;
class QPushButton;

namespace sonalyne {

class TLinkLabel;

// The crash report: names the file that was being decoded when debug mode
// last ended in a crash, and offers to open, locate or delete it.
class TFormDialogDebugLoad : public QDialog {
  Q_OBJECT

 public:
  // Reads the debug file's last entry: the file whose decoding did not end.
  TFormDialogDebugLoad(QWidget* parent, std::filesystem::path debugFile);

  // Empty when the debug file names no file; the report is then not shown.
  const std::filesystem::path& FileName() const { return FFileName; }

  void LabelLinkOpenFileClick();
  void LabelOpenFolderClick();
  void LabelDeleteClick();
  void ButtonOKClick();

  QLabel* Image1;
  QLabel* LabelDays;
  QLabel* LabelFileName;
  QLabel* Label2;
  TLinkLabel* LabelLinkOpenFile;
  TLinkLabel* LabelOpenFolder;
  TLinkLabel* LabelDelete;
  QPushButton* ButtonOK;

 private:
  std::filesystem::path FDebugFile;
  std::filesystem::path FFileName;
};

}  // namespace sonalyne
