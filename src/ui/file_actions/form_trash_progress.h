#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace sonalyne {

class TTrashJob;

// Shows a trash job working through many files: one file per turn of the
// event loop, so the window stays drawn and Cancel is seen between two
// files. Accepted when the job finished, rejected when cancelled.
class TFormTrashProgress : public QDialog {
  Q_OBJECT

 public:
  TFormTrashProgress(QWidget* parent, TTrashJob& job);

  TTrashJob& Job() { return FJob; }

  void reject() override;

  QLabel* LabelFile;
  QProgressBar* ProgressBarFiles;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void StepJob();
  void ShowProgress();

  TTrashJob& FJob;
  QTimer FStepTimer;
};

}  // namespace sonalyne
