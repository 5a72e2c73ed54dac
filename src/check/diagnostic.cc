/*
 * Turns a diagnostic into one line of UTF-8 text: file, position, severity and message, then the
 * hint and, in brackets, the refusal text, each of these two only when it is not empty.
 */
#include "check/diagnostic.h"

#include "data/load_error_message.h"
#include "text/sjis.h"
#include "text/visible_controls.h"

namespace senrok {

std::string refusalText(const Diagnostic& d) {
  if (!d.refusal || d.refusal->region() == ErrorRegion::none) return "";
  return sjisToUtf8(loadErrorMessage(*d.refusal));
}

const char* severityName(Diagnostic::Severity severity) {
  switch (severity) {
    case Diagnostic::Severity::error: return "error";
    case Diagnostic::Severity::warning: return "warning";
    case Diagnostic::Severity::note: return "note";
  }
  return "";
}

std::string formatDiagnostic(const Diagnostic& d) {
  std::string line = d.file + ":";
  if (d.line > 0) line += std::to_string(d.line) + ":" + std::to_string(d.column) + ":";
  line += std::string(" ") + severityName(d.severity) + ": ";
  line += d.message;
  if (!d.hint.empty()) line += "。" + d.hint;
  std::string refusal = refusalText(d);
  if (!refusal.empty()) line += "［" + refusal + "］";
  return visibleControls(line);  // the data quoted must not act on a terminal
}

}  // namespace senrok
