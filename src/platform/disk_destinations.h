// The output destinations of the real program: the printer through a print
// command, result files on the disk.
#pragma once

#include <functional>
#include <string>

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

 private:
  PrintCommand printCommand_;
  std::string directory_;
  std::function<void()> beforeWaiting_;
};

}  // namespace senrok
