#include "platform/disk_destinations.h"

#include "platform/result_file.h"

namespace senrok {

std::unique_ptr<OpenDestination> DiskDestinations::open(const Text& name) {
  if (name == kPrinterName) return std::make_unique<PrintJob>(printCommand_);
  std::string path = resultFilePath(name);
  if (!directory_.empty() && path[0] != '/') path = directory_ + "/" + path;
  return std::make_unique<ResultFile>(path);
}

}  // namespace senrok
