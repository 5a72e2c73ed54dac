// The output destinations of the real program: the printer through a print
// command, result files on the disk.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"
#include "services/destinations.h"

namespace senrok {

class DiskDestinations : public Destinations {
 public:
  // Result files are made in `directory` ("" for the current one).
  explicit DiskDestinations(Printer& printer, std::string directory = "")
      : printer_(printer), directory_(std::move(directory)) {}

  std::unique_ptr<OpenDestination> open(const OutputName& output) override;
  void keepDataFiles(std::vector<std::string> dataFiles) override {
    dataFiles_ = std::move(dataFiles);
  }
  // Compared as files, not as names (see sameFile).
  bool isDataFile(const OutputName& output) const override;
  PrintNews printNews() override { return printer_.news(); }
  bool printing() const override { return printer_.printing(); }

 private:
  std::string pathOf(const std::string& fileName) const;

  Printer& printer_;
  std::string directory_;
  std::vector<std::string> dataFiles_;
};

}  // namespace senrok
