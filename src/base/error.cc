/*
 * Turns error numbers into fixed English texts, which serve both as what() of a SenrokError and
 * inside the line that standardErrorMessage builds.
 */
#include "base/error.h"

namespace senrok {

const char* describeError(ErrorNumber number) {
  switch (number) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kTypeMismatch: return "Type mismatch";
    case kOutOfStringSpace: return "Out of string space";
    case kDeviceIoError: return "Device I/O error";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end";
    case kBadFileName: return "Bad file name";
    case kPermissionDenied: return "Permission denied";
    case kFileNotFound: return "File not found";
    case kFileAlreadyOpen: return "File already open";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    // kNoError shares the text for numbers outside the enumeration. Without a default label, a
    // compiler's switch warning can name an enumerator that has no case yet.
    case kNoError: break;
  }
  return "Unprintable error";
}

std::string standardErrorMessage(ErrorNumber number) {
  return std::string("senrok: ") + describeError(number) + " (ERR=" + std::to_string(number) + ")";
}

}  // namespace senrok
