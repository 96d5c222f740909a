#include "ui/main_window/agreement_strip.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/fingerprint/acoustic_fingerprinter.h"
#include "ui/common/display_text.h"
#include "ui/common/focus_frame.h"

namespace sonalyne {
namespace {

// Each state has its colour and a pattern of its own, so the strip reads
// the same without colours: agreeing stretches are solid, differing ones
// hatched, stretches without a counterpart dotted.
struct TStateLook {
  QColor Colour;
  Qt::BrushStyle Pattern;
};

TStateLook LookOf(TAgreementState state) {
  switch (state) {
    case TAgreementState::Agree:
      return {QColor(76, 160, 76), Qt::NoBrush};
    case TAgreementState::Differ:
      return {QColor(204, 72, 60), Qt::BDiagPattern};
    case TAgreementState::Missing:
      break;
  }
  return {QColor(160, 160, 160), Qt::Dense5Pattern};
}

// The shares of the copy's playtime in each state, in whole percent.
std::array<int, 3> StateShares(const TCopyAgreement& agreement) {
  std::array<double, 3> seconds{};
  for (const TAgreementSpan& span : agreement.Spans)
    seconds[static_cast<size_t>(span.State)] += std::max(0.0, span.End - span.Start);
  std::array<int, 3> shares{};
  for (size_t i = 0; i < shares.size(); ++i)
    shares[i] =
        agreement.Duration > 0 ? static_cast<int>(std::lround(seconds[i] / agreement.Duration * 100)) : 0;
  return shares;
}

}  // namespace

// The strip itself: one stretch per span, scaled to the width. Keyboard and
// screen-reader users reach it with Tab; its description says in words what
// it draws.
class TAgreementStrip::TBar : public QWidget {
 public:
  explicit TBar(const TAgreementStrip& strip, QWidget* parent) : QWidget(parent), FStrip(strip) {
    setObjectName(QStringLiteral("AgreementBar"));
    setMinimumHeight(14);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(TAgreementStrip::tr("Agreement with the kept copy"));
    setToolTip(
        TAgreementStrip::tr("Solid green: the copies sound the same. Hatched red: they differ. Dotted "
                            "grey: the other copy has nothing there."));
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
        const QRect stretch(left, area.top(), std::max(1, right - left), area.height());
        const TStateLook look = LookOf(span.State);
        painter.fillRect(stretch, look.Colour);
        if (look.Pattern != Qt::NoBrush)
          painter.fillRect(stretch, QBrush(look.Colour.darker(170), look.Pattern));
      }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area);
    DrawFocusFrame(*this, painter);
  }

 private:
  const TAgreementStrip& FStrip;
};

TAgreementStrip::TAgreementStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AgreementStrip"));
  FBar = new TBar(*this, this);
  setFocusProxy(FBar);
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
  FText->setText(text.isEmpty() ? tr("Select a file to see where it agrees with the kept copy.") : text);
  FBar->setAccessibleDescription(FText->text());
  FBar->update();
}

void TAgreementStrip::Request(TFingerprint copy, TFingerprint other, const QString& otherName) {
  if (!copy || !other) {
    //: %1 is the name of the other file.
    ShowText(tr("No acoustic fingerprint to compare with \"%1\".").arg(otherName));
    emit AgreementShown();
    return;
  }
  const uint64_t request = ++*FLatest;
  FBusy = true;
  FText->setText(tr("Comparing with \"%1\"...").arg(otherName));
  FBar->setAccessibleDescription(FText->text());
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
    FText->setText(tr("No alignment with \"%1\" found.").arg(otherName));
    FBar->setAccessibleDescription(FText->text());
  } else {
    // Both sides: a cut copy agrees over all of its own playtime, yet
    // covers little of the other.
    //: %1 is the other file's name, %2 and %3 whole percent, %4 seconds.
    FText->setText(tr("Agrees with \"%1\" over %2 % of its playtime and covers %3 % of \"%1\"; offset %4 s.")
                       .arg(otherName, ShownNumber(FAgreement.AgreePercent),
                            ShownNumber(FAgreement.OtherAgreePercent),
                            ShownLocale().toString(FAgreement.OffsetSeconds, 'f', 2)));
    // What the strip draws, in words: how much of the playtime is in each state.
    const std::array<int, 3> shares = StateShares(FAgreement);
    //: What a screen reader says of the strip; %1, %2 and %3 are whole percent of the file's playtime.
    FBar->setAccessibleDescription(
        tr("Sounds the same over %1 % of the playtime, differs over %2 %, and has "
           "nothing to compare with over %3 %.")
            .arg(ShownNumber(shares[0]), ShownNumber(shares[1]), ShownNumber(shares[2])) +
        QLatin1Char(' ') + FText->text());
  }
  FBar->update();
  emit AgreementShown();
}

}  // namespace sonalyne
