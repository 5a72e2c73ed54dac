#include "platform/system_paper.h"

#include <paper.h>
#include <unistd.h>

#include <cstdlib>

namespace senrok {
namespace {

const PaperSize kA4{"a4", 595.2756, 841.8898};

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

PaperSize systemPaper() {
  // Without a setting the library falls back on Letter; here it is A4.
  if (!isSet("PAPERSIZE") && !isSet("PAPERCONF") && ::access("/etc/papersize", R_OK) != 0)
    return kA4;
  paperinit();
  PaperSize size = kA4;
  if (char* name = systempapername()) {
    if (const struct paper* paper = paperinfo(name)) {
      size = {papername(paper), paperpswidth(paper), paperpsheight(paper)};
    }
    std::free(name);
  }
  paperdone();
  return size;
}

}  // namespace senrok
