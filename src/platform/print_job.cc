#include "platform/print_job.h"

#include <new>

#include "text/sjis.h"

namespace senrok {

PrintJob::~PrintJob() {
  // Storage can run out here as well, as when running out of it ended the
  // cycle: the job then goes with the lines it holds.
  try {
    handOver();
  } catch (const std::bad_alloc&) {
  }
}

void PrintJob::write(std::string_view sjis) { appendSjisAsUtf8(waiting_, sjis); }

void PrintJob::endLine() {
  waiting_ += '\n';
  if (waiting_.size() >= kSpoolBytes) spoolWaiting();
}

void PrintJob::noteAsOf(const Text& asOfText) {
  heading_.asOf.clear();
  appendSjisAsUtf8(heading_.asOf, asOfText);
}

void PrintJob::noteQuery(const Text& departure, const Text& arrival) {
  std::string pair;
  appendSjisAsUtf8(pair, departure + sj("－") + arrival);
  heading_.queries.push_back(pair);
}

void PrintJob::spoolWaiting() {
  if (waiting_.empty()) return;
  if (!spool_) spool_.emplace();
  spool_->append(waiting_);
  waiting_.clear();
}

void PrintJob::handOver() {
  if (handed_) return;
  spoolWaiting();
  handed_ = true;
  if (spool_) printer_.hand(std::move(*spool_), heading_);
}

}  // namespace senrok
