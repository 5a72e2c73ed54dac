// Errors carry the error number of the original platform, by which the
// error handler chooses its message.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace senrok {

// Error numbers. 14, 53 and 76 decide between the load messages; the others
// only appear in the standard error message "(ERR=n)".
enum ErrorNumber : int {
  kNoError = 0,
  kIllegalFunctionCall = 5,  // a request the platform cannot carry out
  kOverflow = 6,             // a number outside its type's range
  kSubscriptOutOfRange = 9,  // a data file beyond a table's capacity
  kDivisionByZero = 11,      // a section speed that is not positive
  kTypeMismatch = 13,        // a number item that is not decimal text
  kOutOfStringSpace = 14,    // no memory left for texts
  kDeviceIoError = 57,       // the printer or a device failed
  kDiskFull = 61,            // a result could not be written in full
  kInputPastEnd = 62,        // a read past the last item of a file
  kBadFileName = 64,         // a name the file system cannot take
  kPermissionDenied = 70,    // a file that may not be opened
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,      // a result file another program is writing
  kPathFileAccessError = 75,  // a directory where a file was expected
  kPathNotFound = 76,
};

// The region of the program in which an error arose; the error handler
// reports by region and number.
enum class ErrorRegion { none, menuCycle, fareTable, routeData };

// A short English description for the standard error message.
const char* describeError(ErrorNumber number);

class SenrokError : public std::runtime_error {
 public:
  explicit SenrokError(ErrorNumber number)
      : std::runtime_error(describeError(number)), number_(number) {}
  ErrorNumber number() const { return number_; }

 private:
  ErrorNumber number_;
};

// An error of the loader, with what its message needs: the region, and for
// the route data the number of the line block being read and the first train
// name that block holds at that moment; and the name of the file being
// read, as it was opened (UTF-8), for the trace left once the message is gone.
class LoadError : public SenrokError {
 public:
  LoadError(ErrorNumber number, ErrorRegion region, int block = 0, std::string firstTrainName = {})
      : SenrokError(number), region_(region), block_(block),
        firstTrainName_(std::move(firstTrainName)) {}
  ErrorRegion region() const { return region_; }
  int block() const { return block_; }
  const std::string& firstTrainName() const { return firstTrainName_; }
  const std::string& file() const { return file_; }
  void setFile(std::string file) { file_ = std::move(file); }

 private:
  ErrorRegion region_;
  int block_;
  std::string firstTrainName_;
  std::string file_;
};

// The standard error message of an error that no handler takes, e.g.
// "senrok: File not found (ERR=53)".
std::string standardErrorMessage(ErrorNumber number);

}  // namespace senrok
