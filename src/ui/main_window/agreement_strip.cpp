#include "ui/main_window/agreement_strip.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/fingerprint/acoustic_fingerprinter.h"

namespace sonalyne {

// The strip itself: one coloured stretch per span, scaled to the width.
class TAgreementStrip::TBar : public QWidget {
 public:
  explicit TBar(const TAgreementStrip& strip, QWidget* parent) : QWidget(parent), FStrip(strip) {
    setObjectName(QStringLiteral("AgreementBar"));
    setMinimumHeight(14);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(area, palette().color(QPalette::Window).darker(110));
    const TCopyAgreement& agreement = FStrip.Agreement();
    if (agreement.Aligned && agreement.Duration > 0) {
      for (const TAgreementSpan& span : agreement.Spans) {
        const int left = area.left() + static_cast<int>(span.Start / agreement.Duration * area.width());
        const int right = area.left() + static_cast<int>(span.End / agreement.Duration * area.width());
        const QColor colour = span.State == TAgreementState::Agree    ? QColor(76, 160, 76)
                              : span.State == TAgreementState::Differ ? QColor(204, 72, 60)
                                                                      : QColor(160, 160, 160);
        painter.fillRect(QRect(left, area.top(), std::max(1, right - left), area.height()), colour);
      }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area);
  }

 private:
  const TAgreementStrip& FStrip;
};

TAgreementStrip::TAgreementStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AgreementStrip"));
  FBar = new TBar(*this, this);
  FText = new QLabel(this);
  FText->setObjectName(QStringLiteral("LabelAgreement"));
  FText->setTextFormat(Qt::PlainText);
  FText->setWordWrap(true);
  FText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(FBar);
  layout->addWidget(FText);
  FPool.setMaxThreadCount(1);
  ShowText(QString());
}

TAgreementStrip::~TAgreementStrip() {
  ++*FLatest;
  FPool.waitForDone();
}

void TAgreementStrip::ShowText(const QString& text) {
  ++*FLatest;
  FBusy = false;
  FAgreement = TCopyAgreement();
  FText->setText(text.isEmpty() ? QStringLiteral("Select a file to see where it agrees with the kept copy.")
                                : text);
  FBar->update();
}

void TAgreementStrip::Request(TFingerprint copy, TFingerprint other, const QString& otherName) {
  if (!copy || !other) {
    ShowText(QStringLiteral("No acoustic fingerprint to compare with \"%1\".").arg(otherName));
    emit AgreementShown();
    return;
  }
  const uint64_t request = ++*FLatest;
  FBusy = true;
  FText->setText(QStringLiteral("Comparing with \"%1\"...").arg(otherName));
  FPool.start([this, latest = FLatest, request, copy, other, otherName] {
    if (latest->load() != request) return;
    auto agreement = std::make_shared<TCopyAgreement>();
    try {
      *agreement = CompareCopies(*copy, *other, TAcousticFingerprinter::ItemSeconds());
    } catch (...) {
      // Out of memory: the strip stays empty.
    }
    QMetaObject::invokeMethod(
        this,
        [this, latest, request, agreement, otherName] {
          if (latest->load() != request) return;
          Show(std::move(*agreement), otherName);
        },
        Qt::QueuedConnection);
  });
}

void TAgreementStrip::Show(TCopyAgreement agreement, const QString& otherName) {
  FBusy = false;
  FAgreement = std::move(agreement);
  if (!FAgreement.Aligned) {
    FText->setText(QStringLiteral("No alignment with \"%1\" found.").arg(otherName));
  } else {
    // Both sides: a cut copy agrees over all of its own playtime, yet
    // covers little of the other.
    FText->setText(tr("Agrees with \"%1\" over %2 % of its playtime and covers %3 % of \"%1\"; offset %4 s.")
                       .arg(otherName)
                       .arg(FAgreement.AgreePercent)
                       .arg(FAgreement.OtherAgreePercent)
                       .arg(FAgreement.OffsetSeconds, 0, 'f', 2));
  }
  FBar->update();
  emit AgreementShown();
}

}  // namespace sonalyne
