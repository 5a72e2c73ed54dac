/*
 * Submits a PDF through CUPS in the order the library needs: destination, its info, job, document
 * start, data, finish. Each step is a condition of one else-if chain, so the first failure skips
 * the later steps and control still reaches the releases at the end.
 */
#include "platform/cups_spooler.h"

#include <cups/cups.h>

namespace senrok {
namespace {

// The default destination, or null; the caller frees it.
cups_dest_t* defaultDestination() { return cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr); }

Submission failure() { return {Submission::failed, cupsLastErrorString()}; }

}  // namespace

bool hasDefaultDestination() {
  cups_dest_t* dest = defaultDestination();
  if (!dest) return false;
  cupsFreeDests(1, dest);
  return true;
}

Submission submitToDefaultDestination(std::string_view pdf, const std::string& title) {
  cups_dest_t* dest = defaultDestination();
  // Checked again here, since the destination may have gone after hasDefaultDestination was asked.
  if (!dest) return {Submission::noPrinter, {}};
  // Starts as printed; only a failing branch overwrites it.
  Submission result;
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  int job = 0;
  if (!info) {
    result = failure();
  } else if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &job, title.c_str(), 0, nullptr) !=
             IPP_STATUS_OK) {
    result = failure();
  } else if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, job, title.c_str(),
                                   CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
             cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) !=
                 HTTP_STATUS_CONTINUE) {
    cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info);
    result = failure();
  } else if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info) != IPP_STATUS_OK) {
    result = failure();
  }
  // Null when cupsCopyDestInfo failed, while dest is always held by now.
  if (info) cupsFreeDestInfo(info);
  cupsFreeDests(1, dest);
  return result;
}

}  // namespace senrok
