/*
 * Stores diagnostics with their byte offsets and hands them over as a sorted list. Errors and
 * warnings are counted in full but stored only up to kMostKept of each. inFileOrder moves the
 * stored ones out, so it belongs after the last fault has been added.
 */
#include "check/findings.h"

#include <algorithm>

namespace senrok {

std::optional<size_t> Findings::add(Diagnostic::Severity severity, size_t offset,
                                    std::string message, std::optional<LoadError> refusal,
                                    std::string hint) {
  int& found = severity == Diagnostic::Severity::error ? errors_ : warnings_;
  // Dropped faults are counted too: of 130 errors 100 are stored, and the closing line stands for
  // 30.
  if (++found > kMostKept) return std::nullopt;
  Diagnostic d;
  d.severity = severity;
  d.file = file_;
  d.message = std::move(message);
  d.hint = std::move(hint);
  d.refusal = std::move(refusal);
  found_.push_back({offset, std::move(d)});
  // The index holds until inFileOrder, which sorts and empties found_.
  return found_.size() - 1;
}

std::optional<size_t> Findings::error(size_t offset, std::string message,
                                      std::optional<LoadError> refusal, std::string hint) {
  return add(Diagnostic::Severity::error, offset, std::move(message), std::move(refusal),
             std::move(hint));
}

std::optional<size_t> Findings::warning(size_t offset, std::string message, std::string hint) {
  return add(Diagnostic::Severity::warning, offset, std::move(message), std::nullopt,
             std::move(hint));
}

Diagnostics Findings::inFileOrder() {
  // Faults at the same offset stay in the order they were added; kWholeFile, the largest size_t,
  // sorts last.
  std::stable_sort(found_.begin(), found_.end(),
                   [](const Found& a, const Found& b) { return a.offset < b.offset; });
  Diagnostics list;
  for (Found& f : found_) {
    if (f.offset != kWholeFile) {
      TextPosition p = f.offset >= data_.size() ? positions_.end() : positions_.at(f.offset);
      f.diagnostic.line = p.line;
      f.diagnostic.column = p.column;
    }
    list.push_back(std::move(f.diagnostic));
  }
  found_.clear();
  for (auto [severity, found] : {std::pair{Diagnostic::Severity::error, errors_},
                                 std::pair{Diagnostic::Severity::warning, warnings_}}) {
    if (found <= kMostKept) continue;
    Diagnostic more;
    more.severity = severity;
    more.file = file_;
    // With this count, errorCount and warningCount still add up to the full number.
    more.count = found - kMostKept;
    more.message = std::string(severity == Diagnostic::Severity::error ? "エラー" : "警告") +
                   "がほかに " + std::to_string(more.count) + " 件あります（最初の " +
                   std::to_string(kMostKept) + " 件だけを示しました）";
    list.push_back(std::move(more));
  }
  return list;
}

}  // namespace senrok
