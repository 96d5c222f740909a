/*
 * Builds the fixed-size notice that asks whether to go on with a large search. Beside an
 * information icon it shows a heading, a text made from the file count and the number of workers,
 * and the question. Yes accepts the dialog and Cancel rejects it; neither button has a handler of
 * its own.
 */
#include "ui/location/form_dialog_lot_of_files.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "search/run/search_notices.h"
#include "ui/common/display_scaling.h"
#include "ui/common/display_text.h"
#include "ui/common/group_box.h"
#include "ui/common/text_label.h"

namespace sonalyne {
namespace {

// Designed size; the constructor scales it for the display, then fixes it.
constexpr int kDesignedWidth = 402;
constexpr int kDesignedHeight = 238;

}  // namespace

TFormDialogLotOfFiles::TFormDialogLotOfFiles(QWidget* parent, int64_t fileCount, int32_t workers)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormDialogLotOfFiles"));
  setWindowTitle(tr("Hint"));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  const int iconSize = 48;
  Image1->setPixmap(
      QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
  Image1->setFixedSize(iconSize, iconSize);
  Image1->setAccessibleName(tr("Information"));
  LabelDays = MakeTextLabel("LabelDays", Translated(kLotOfFilesHeading), this);
  // Unlike the heading and the question, which are translated constants, this text depends on the
  // counts and goes through ShownText.
  Label3 = MakeTextLabel("Label3", ShownText(LotOfFilesText(fileCount, workers)), this);
  Label2 = MakeTextLabel("Label2", Translated(kLotOfFilesQuestion), this);

  auto* texts = new QVBoxLayout;
  texts->addWidget(LabelDays);
  texts->addWidget(Label3);
  texts->addWidget(Label2);
  auto* information = new QHBoxLayout;
  information->addWidget(Image1, 0, Qt::AlignTop);
  information->addLayout(texts, 1);

  Button1 = new QPushButton(tr("Yes"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // The question becomes Yes's accessible description, since "Yes" alone does not say what it
  // agrees to.
  Button1->setAccessibleDescription(Label2->text());
  // ButtonOK carries Cancel and rejects the dialog.
  ButtonOK = new QPushButton(tr("Cancel"), this);
  ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
  // A large library is what the program is for: going on is the default.
  Button1->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(ButtonOK);
  // Both buttons close the dialog directly, without GuardSlot.
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::reject);

  auto* dialog = new QVBoxLayout(this);
  dialog->addWidget(MakeGroupBox("GroupBoxInformation", tr("Information:"), information, this));
  dialog->addLayout(buttons);

  resize(kDesignedWidth, kDesignedHeight);
  ScaleFormForDisplay(*this, QSize(kDesignedWidth, kDesignedHeight), DisplayScaling());
  FixDialogSize(*this);
}

}  // namespace sonalyne
