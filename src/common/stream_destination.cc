/*
 * Gathers a line's text in line_, converted if needed, and hands it to the stream together with
 * its line end.
 */
#include "common/stream_destination.h"

#include "common/sjis.h"

namespace senrok {

void StreamDestination::write(const Text& text) {
  if (sjis_) {
    line_ += text;
  } else {
    appendSjisAsUtf8(line_, text);
  }
}

void StreamDestination::endLine() {
  line_ += sjis_ ? "\r\n" : "\n";
  stream_.write(line_);
  line_.clear();
}

}  // namespace senrok
