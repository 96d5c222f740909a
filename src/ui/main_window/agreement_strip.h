#pragma once

#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "search/cleanup/copy_agreement.h"

class QLabel;

namespace sonalyne {

// A strip the width of its panel, drawn over the selected file's playtime:
// where the file sounds like the one it is measured against (its group's
// kept file) and where it differs or has no counterpart, with the offset of
// their best alignment as text. Worked out from the fingerprints the search
// kept, on a thread of its own; the files are never read again. Only the
// latest request counts.
class TAgreementStrip : public QWidget {
  Q_OBJECT

 public:
  using TFingerprint = std::shared_ptr<const std::vector<uint32_t>>;

  explicit TAgreementStrip(QWidget* parent);
  // Waits for a comparison under way.
  ~TAgreementStrip() override;

  // Compares `copy` with `other`, which `otherName` names in the text.
  void Request(TFingerprint copy, TFingerprint other, const QString& otherName);
  // Shows `text` instead of a strip (no file, no other copy, no fingerprint).
  void ShowText(const QString& text);

  const TCopyAgreement& Agreement() const { return FAgreement; }
  bool Busy() const { return FBusy; }
  QLabel* Text() const { return FText; }

 signals:
  // A requested comparison is on screen.
  void AgreementShown();

 private:
  class TBar;
  void Show(TCopyAgreement agreement, const QString& otherName);

  TBar* FBar;
  QLabel* FText;
  TCopyAgreement FAgreement;
  bool FBusy = false;
  std::shared_ptr<std::atomic<uint64_t>> FLatest = std::make_shared<std::atomic<uint64_t>>(0);
  QThreadPool FPool;  // last: waited for before the rest goes
};

}  // namespace sonalyne
