#include "check/findings.h"

#include <algorithm>

namespace senrok {

void Findings::add(Diagnostic::Severity severity, size_t offset, std::string message,
                   std::optional<LoadError> refusal, std::string hint) {
  Diagnostic d;
  d.severity = severity;
  d.file = file_;
  d.message = std::move(message);
  d.hint = std::move(hint);
  d.refusal = std::move(refusal);
  found_.push_back({offset, std::move(d)});
  if (severity == Diagnostic::Severity::error) ++errors_;
}

void Findings::error(size_t offset, std::string message, std::optional<LoadError> refusal,
                     std::string hint) {
  add(Diagnostic::Severity::error, offset, std::move(message), std::move(refusal), std::move(hint));
}

void Findings::warning(size_t offset, std::string message, std::string hint) {
  add(Diagnostic::Severity::warning, offset, std::move(message), std::nullopt, std::move(hint));
}

Diagnostics Findings::inFileOrder() {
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
  return list;
}

}  // namespace senrok
