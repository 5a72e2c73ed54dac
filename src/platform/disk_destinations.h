// The output destinations of the real program: the printer through a print
// command, result files on the disk.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/destinations.h"
#include "platform/print_job.h"

namespace senrok {

class DiskDestinations : public Destinations {
 public:
  // Result files are made in `directory` ("" for the current one). A print
  // job calls `beforeWaiting` before it waits for its programs.
  DiskDestinations(PrintCommand printCommand, std::string directory = "",
                   std::function<void()> beforeWaiting = {})
      : printCommand_(std::move(printCommand)),
        directory_(std::move(directory)),
        beforeWaiting_(std::move(beforeWaiting)) {}

  std::unique_ptr<OpenDestination> open(const OutputName& output) override;
  void keepDataFiles(std::vector<std::string> dataFiles) override { dataFiles_ = std::move(dataFiles); }
  // Compared as files, not as names (see sameFile).
  bool isDataFile(const OutputName& output) const override;

 private:
  std::string pathOf(const std::string& fileName) const;

  PrintCommand printCommand_;
  std::string directory_;
  std::function<void()> beforeWaiting_;
  std::vector<std::string> dataFiles_;
};

}  // namespace senrok
