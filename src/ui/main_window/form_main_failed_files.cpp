// The files a search could not read: a link in the status area that opens
// their list.
#include <QVBoxLayout>

#include "ui/common/display_text.h"
#include "ui/common/link_label.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/failed_files/form_failed_files.h"
#include "ui/main_window/form_main.h"

namespace sonalyne {

// The link starts hidden with empty text and stays so until ShowFailedFiles fills it in. Its click
// runs through GuardSlot under the name "LabelFailedFilesClick".
void TFormMain::BuildFailedFilesLink(QWidget* parent, QVBoxLayout* layout) {
  LabelFailedFiles = new TLinkLabel("LabelFailedFiles", QString(), parent);
  LabelFailedFiles->setToolTip(tr("Show the files and why they could not be read"));
  LabelFailedFiles->hide();
  layout->addWidget(LabelFailedFiles);
  connect(LabelFailedFiles, &TLinkLabel::clicked, this,
          [this] { GuardSlot(this, "LabelFailedFilesClick", [this] { LabelFailedFilesClick(); }); });
}

// The list is moved into FFailedFiles, so the link's text and a later click read the same list. An
// empty list hides the link.
void TFormMain::ShowFailedFiles(TFailedFiles files) {
  FFailedFiles = std::move(files);
  LabelFailedFiles->setText(ShownText(FailedFilesText(FFailedFiles.size())));
  LabelFailedFiles->setVisible(!FFailedFiles.empty());
}

void TFormMain::LabelFailedFilesClick() {
  // A hidden link cannot be clicked, but this still keeps an empty list from opening a dialog.
  if (FFailedFiles.empty()) return;
  TFormFailedFiles list(this, FFailedFiles);
  TMessageService::ExecModal(list);
}

}  // namespace sonalyne
