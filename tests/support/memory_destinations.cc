/*
 * Keeps what is written to each output name in a map of strings and fails on demand. open hands
 * out a Memory that writes straight into the map's string and counts its closes in the owner, so
 * the MemoryDestinations must outlive it. Failures are looked up at opening, so one set later does
 * not reach a destination already open. Print news gathers at close and is collected by printNews.
 */
#include "support/memory_destinations.h"

#include <algorithm>
#include <new>

namespace senrok {

namespace {

ErrorNumber failureFor(const std::map<Text, ErrorNumber>& failures, const Text& name) {
  auto it = failures.find(name);
  return it == failures.end() ? kNoError : it->second;
}

}  // namespace

class MemoryDestinations::Memory : public OpenDestination {
 public:
  // `news`, when given, hears of the print job once it is closed.
  Memory(std::string& bytes, int& closes, ErrorNumber writeFailure, ErrorNumber closeFailure,
         PrintNews* news, std::optional<Text> printFailure, bool noPrinter)
      : bytes_(bytes), closes_(closes), writeFailure_(writeFailure), closeFailure_(closeFailure),
        news_(news), printFailure_(std::move(printFailure)), noPrinter_(noPrinter) {}
  void write(std::string_view sjis) override { keep(sjis); }
  void endLine() override { keep("\r\n"); }
  void close() override {
    // Counted before the failure is thrown, so failed closes count too; they leave no print news.
    ++closes_;
    if (closeFailure_ != 0) throw SenrokError(closeFailure_);
    if (!news_) return;
    if (printFailure_) news_->failures.push_back(*printFailure_);
    news_->noPrinter = news_->noPrinter || noPrinter_;
  }

 private:
  void keep(std::string_view text) {
    if (writeFailure_ == kOutOfStringSpace) throw std::bad_alloc();
    if (writeFailure_ != 0) throw SenrokError(writeFailure_);
    bytes_ += text;
  }

  std::string& bytes_;
  int& closes_;
  ErrorNumber writeFailure_, closeFailure_;
  PrintNews* news_;
  std::optional<Text> printFailure_;
  bool noPrinter_;
};

std::unique_ptr<OpenDestination> MemoryDestinations::open(const OutputName& output) {
  const Text& name = output.name;
  // Recorded before any refusal, so failed attempts show up in opened(). A refused opening also
  // leaves the earlier contents alone.
  opened_.push_back(name);
  if (name != kPrinterName) {
    fileNames_.push_back(output.fileName);
    if (output.fileName.empty()) throw SenrokError(kBadFileName);
  }
  auto refused = refused_.find(name);
  if (refused != refused_.end()) throw SenrokError(refused->second);
  std::string& bytes = contents_[name];
  bytes.clear();  // a file is created or emptied
  bool printer = name == kPrinterName;
  if (printer) looksLeft_ = newsDelay_;
  return std::make_unique<Memory>(bytes, closes_, failureFor(failingWrites_, name),
                                  failureFor(failingCloses_, name), printer ? &news_ : nullptr,
                                  printFailure_, noPrinter_);
}

PrintNews MemoryDestinations::printNews() {
  // With a delay of 3 the count goes 3, 2, 1, 0: two calls return nothing and the third delivers.
  // With 0 the news comes at once.
  if (looksLeft_ > 0 && --looksLeft_ > 0) return {};
  PrintNews news = std::move(news_);
  // Moving leaves the noPrinter flag set, so the reset keeps it out of the next news.
  news_ = {};
  return news;
}

std::string MemoryDestinations::contents(const Text& name) const {
  auto it = contents_.find(name);
  return it == contents_.end() ? std::string() : it->second;
}

bool MemoryDestinations::isDataFile(const OutputName& output) const {
  return !output.fileName.empty() &&
         std::find(dataFiles_.begin(), dataFiles_.end(), output.fileName) != dataFiles_.end();
}

}  // namespace senrok
