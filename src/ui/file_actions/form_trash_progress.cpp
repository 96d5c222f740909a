/*
 * Drives a trash job from a zero-interval timer that starts when the dialog is shown. Each tick
 * runs one Step inside GuardSlot, then updates the bar and the label naming the next file. The
 * dialog accepts itself once the job reports finished. Cancel stops the timer before rejecting, so
 * no further step runs.
 */
#include "ui/file_actions/form_trash_progress.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "ui/common/display_text.h"
#include "ui/common/slot_guard.h"
#include "ui/file_actions/trash_job.h"

namespace sonalyne {

TFormTrashProgress::TFormTrashProgress(QWidget* parent, TTrashJob& job) : QDialog(parent), FJob(job) {
  setObjectName(QStringLiteral("FormTrashProgress"));
  setWindowTitle(tr("Moving files to the trash"));
  auto* layout = new QVBoxLayout(this);
  auto* heading =
      new QLabel(tr("Moving %n files to the trash...", nullptr, static_cast<int>(job.Count())), this);
  layout->addWidget(heading);
  LabelFile = new QLabel(this);
  LabelFile->setObjectName(QStringLiteral("LabelFile"));
  LabelFile->setTextFormat(Qt::PlainText);
  // The ignored horizontal size policy lets a long path be cut off instead of widening the dialog.
  LabelFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(LabelFile);
  ProgressBarFiles = new QProgressBar(this);
  ProgressBarFiles->setObjectName(QStringLiteral("ProgressBarFiles"));
  ProgressBarFiles->setRange(0, static_cast<int>(job.Count()));
  ProgressBarFiles->setAccessibleName(tr("Files moved"));
  layout->addWidget(ProgressBarFiles);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &TFormTrashProgress::reject);
  layout->addWidget(buttons);
  resize(480, sizeHint().height());

  FStepTimer.setInterval(0);
  connect(&FStepTimer, &QTimer::timeout, this,
          [this] { GuardSlot(this, "TrashStep", [this] { StepJob(); }); });
  ShowProgress();
}

void TFormTrashProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Starting here rather than in the constructor means no file is moved until the dialog is on
  // screen.
  FStepTimer.start();
}

void TFormTrashProgress::reject() {
  FStepTimer.stop();
  QDialog::reject();
}

void TFormTrashProgress::StepJob() {
  FJob.Step();
  ShowProgress();
  if (FJob.Finished()) {
    FStepTimer.stop();
    accept();
  }
}

void TFormTrashProgress::ShowProgress() {
  ProgressBarFiles->setValue(static_cast<int>(FJob.Done()));
  // Once the job is finished there is no next file, so the label is emptied instead of asking the
  // job for one.
  LabelFile->setText(FJob.Finished() ? QString() : PathToDisplay(FJob.Next()));
}

}  // namespace sonalyne
