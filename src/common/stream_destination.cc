#include "common/stream_destination.h"

#include "common/sjis.h"

namespace senrok {

void StreamDestination::endLine() {
  if (sjis_) {
    line_ += "\r\n";
    stream_.write(line_);
  } else {
    utf8_.clear();
    appendSjisAsUtf8(utf8_, line_);
    utf8_ += '\n';
    stream_.write(utf8_);
  }
  line_.clear();
}

}  // namespace senrok
