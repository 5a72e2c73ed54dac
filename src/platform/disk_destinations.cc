/*
 * Chooses between a print job and a result file for an output name, and tells whether a result
 * file would be one of the data files. Both go through pathOf, so the file compared is the file
 * opened.
 */
#include "platform/disk_destinations.h"

#include "base/error.h"
#include "platform/print_job.h"
#include "platform/result_file.h"
#include "platform/same_file.h"

namespace senrok {

std::unique_ptr<OpenDestination> DiskDestinations::open(const OutputName& output) {
  if (output.name == kPrinterName) return std::make_unique<PrintJob>(printer_);
  // A NUL would end the path early in a system call and name another file.
  if (output.fileName.empty() || output.fileName.find('\0') != std::string::npos) {
    throw SenrokError(kBadFileName);
  }
  return std::make_unique<ResultFile>(pathOf(output.fileName));
}

bool DiskDestinations::isDataFile(const OutputName& output) const {
  if (output.name == kPrinterName || output.fileName.empty()) return false;
  std::string path = pathOf(output.fileName);
  for (const std::string& dataFile : dataFiles_) {
    if (sameFile(path, dataFile)) return true;
  }
  return false;
}

std::string DiskDestinations::pathOf(const std::string& fileName) const {
  // With directory_ "out", "a.txt" becomes "out/a.txt" and "/tmp/a.txt" stays.
  if (directory_.empty() || fileName[0] == '/') return fileName;
  return directory_ + "/" + fileName;
}

}  // namespace senrok
