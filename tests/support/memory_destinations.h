// Output destinations held in memory, for tests: what each name received in
// the last cycle that opened it, and every opening in order.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "services/destinations.h"

namespace senrok {

class MemoryDestinations : public Destinations {
 public:
  // Opening `name` fails with SenrokError(number), as a name the file
  // system refuses does.
  void refuse(const Text& name, ErrorNumber number = kBadFileName) { refused_[name] = number; }
  // Writing to `name` fails with SenrokError(number), as on a full disk;
  // with kOutOfStringSpace it throws std::bad_alloc, as storage that runs
  // out does.
  void failWrites(const Text& name, ErrorNumber number = kDiskFull) {
    failingWrites_[name] = number;
  }
  // Closing `name` fails, as when the last buffer cannot be written.
  void failClose(const Text& name, ErrorNumber number = kDiskFull) {
    failingCloses_[name] = number;
  }

  // Every print job fails once handed over, as one the spooler refuses
  // does after taking all its lines: printNews tells `reason` after its
  // close.
  void failPrintJobs(const Text& reason) { printFailure_ = reason; }
  // Every print job finds no printer set up.
  void findNoPrinter() { noPrinter_ = true; }
  // What a print job tells is heard only at the `looks`-th printNews after
  // its opening, as of a job that takes its time; printing() until then.
  void delayPrintNews(int looks) { newsDelay_ = looks; }

  // Opening a result file without a file name fails with kBadFileName, as
  // on the disk.
  std::unique_ptr<OpenDestination> open(const OutputName& output) override;
  PrintNews printNews() override;
  bool printing() const override { return looksLeft_ > 0; }
  // A result file is a data file when its file name is one of them.
  void keepDataFiles(std::vector<std::string> dataFiles) override {
    dataFiles_ = std::move(dataFiles);
  }
  bool isDataFile(const OutputName& output) const override;
  const std::vector<std::string>& dataFiles() const { return dataFiles_; }

  // The bytes `name` holds (Shift-JIS, CR LF); empty when never opened.
  std::string contents(const Text& name) const;
  const std::vector<Text>& opened() const { return opened_; }
  // The file names of the result files opened, in order.
  const std::vector<std::string>& fileNames() const { return fileNames_; }
  int closes() const { return closes_; }

 private:
  class Memory;
  std::map<Text, std::string> contents_;
  std::map<Text, ErrorNumber> refused_;
  std::map<Text, ErrorNumber> failingWrites_;
  std::map<Text, ErrorNumber> failingCloses_;
  std::optional<Text> printFailure_;
  bool noPrinter_ = false;
  PrintNews news_;  // of the jobs closed since the last printNews
  int newsDelay_ = 0;
  int looksLeft_ = 0;  // printNews calls that find nothing yet
  std::vector<Text> opened_;
  std::vector<std::string> fileNames_;
  std::vector<std::string> dataFiles_;
  int closes_ = 0;
};

}  // namespace senrok
