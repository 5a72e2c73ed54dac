#include "platform/disk_destinations.h"

#include "common/error.h"
#include "platform/print_job.h"
#include "platform/result_file.h"

namespace senrok {

std::unique_ptr<OpenDestination> DiskDestinations::open(const OutputName& output) {
  if (output.name == kPrinterName) return std::make_unique<PrintJob>(printer_);
  if (output.fileName.empty() || output.fileName.find('\0') != std::string::npos) {
    throw SenrokError(kBadFileName);
  }
  std::string path = output.fileName;
  if (!directory_.empty() && path[0] != '/') path = directory_ + "/" + path;
  return std::make_unique<ResultFile>(path);
}

}  // namespace senrok
