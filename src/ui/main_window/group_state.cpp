#include "ui/main_window/group_state.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/common/display_text.h"
#include "ui/common/icons.h"
#include "ui/export/results_export.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/result_rows.h"
#include "ui/main_window/results_columns.h"

namespace sonalyne {
namespace {

bool LowAgreement(const TMatchReason& reason) {
  const bool fingerprint = reason.Rule == TMatchRule::Fingerprint || reason.Rule == TMatchRule::Acoustic;
  return fingerprint && reason.Similarity >= 0 && reason.Similarity < kLowAgreementPercent;
}

// Why the rules leave a file for a person, for its review sign.
QString ReviewText(const TFileData& data) {
  if (!data.UnreadReason.Empty())
    //: %1 is why, such as "decoded only to 00:05".
    return TFormMain::tr("Its sound was not read in full (%1), so it is never marked for you.")
        .arg(ShownText(data.UnreadReason));
  return TFormMain::tr(
      "Matched by its tags only: its sound was not compared with the other files, so it is never "
      "marked for you.");
}

QString SummaryText(int64_t files, int64_t bytes) {
  if (files == 0) return TFormMain::tr("nothing can be freed");
  //: %1 is a size, such as 8.12 MB.
  return (files == 1 ? TFormMain::tr("1 file, %1 can be freed")
                     : TFormMain::tr("%n files, %1 can be freed", nullptr, static_cast<int>(files)))
      .arg(FileSizeText(bytes));
}

}  // namespace

std::vector<TCopyFacts> CopyFactsOfRows(const std::vector<TMatchRow*>& rows) {
  std::vector<TCopyFacts> copies;
  copies.reserve(rows.size());
  for (const TMatchRow* row : rows) {
    // As the row shows it: its protection was asked when it was made or the
    // protected folders last changed.
    TCopyFacts facts = CopyFactsOf(ResultRowOf(row->Data()), TProtectedFolders());
    facts.Protected = row->Data().Protected;
    copies.push_back(std::move(facts));
  }
  return copies;
}

std::vector<TCopyRole> PlanRows(const std::vector<TMatchRow*>& rows, const std::vector<TQualityRule>& rules) {
  return PlanCopies(CopyFactsOfRows(rows), rules);
}

void ShowGroupState(TMatchGroupItem& group, const std::vector<TQualityRule>& rules) {
  const std::vector<TMatchRow*> rows = RowsOfGroup(&group);
  const std::vector<TCopyRole> roles = PlanRows(rows, rules);
  int64_t files = 0, bytes = 0;
  bool needsReview = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    TMatchRow& row = *rows[i];
    const TFileData& data = row.Data();
    if (roles[i] == TCopyRole::Mark) {
      ++files;
      // A file with another name frees nothing when this one goes.
      if (data.LinkCount <= 1) bytes += std::max<int64_t>(0, data.FileSize);
    }
    const bool review = roles[i] == TCopyRole::Review;
    needsReview = needsReview || review || LowAgreement(data.Reason);
    // Touched only when it changes: every change of a row is a change of
    // the list, which brings this here again.
    const QString hint = review ? ReviewText(data) : QString();
    if (row.toolTip(kCellMatchReason) != hint) {
      row.setIcon(kCellMatchReason, review ? ReviewIcon() : QIcon());
      row.setToolTip(kCellMatchReason, hint);
    }
  }
  group.SetRulesReview(needsReview);
  ShowGroupReview(group);
  group.SetSummary(SummaryText(files, bytes));
}

void ShowGroupReview(TMatchGroupItem& group) {
  const bool needsReview = group.RulesReview() || EveryRowMarked(group);
  if (group.NeedsReview() == needsReview && group.icon(0).isNull() != needsReview) return;
  group.SetNeedsReview(needsReview);
  group.setIcon(0, needsReview ? ReviewIcon() : QIcon());
  group.setToolTip(0, needsReview ? TFormMain::tr("This group needs a look before a clean-up.") : QString());
}

bool EveryRowMarked(const TMatchGroupItem& group) {
  const std::vector<TMatchRow*> rows = RowsOfGroup(&group);
  return !rows.empty() && std::all_of(rows.begin(), rows.end(),
                                      [](const TMatchRow* row) { return row->checkState(0) == Qt::Checked; });
}

}  // namespace sonalyne
