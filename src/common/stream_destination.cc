#include "common/stream_destination.h"

#include "common/sjis.h"

namespace senrok {

void StreamDestination::endLine() {
  if (sjis_) {
    line_ += "\r\n";
    stream_.write(line_);
  } else {
    std::string utf8 = sjisToUtf8(line_);
    utf8 += '\n';
    stream_.write(utf8);
  }
  line_.clear();
}

}  // namespace senrok
