// The output destination of the batch interface: a byte stream, as UTF-8
// with LF line ends, or as the bytes of a result file (Shift-JIS, CR LF).
#pragma once

#include "common/byte_stream.h"
#include "common/output_destination.h"

namespace senrok {

class StreamDestination : public OutputDestination {
 public:
  StreamDestination(ByteStream& stream, bool sjis) : stream_(stream), sjis_(sjis) {}

  // Converted as it comes, so a character must not be split between two
  // writes (the sink writes each line's text in one).
  void write(const Text& text) override;
  void endLine() override;

 private:
  ByteStream& stream_;
  bool sjis_;
  std::string line_;  // the open line as it will leave; storage kept from line to line
};

}  // namespace senrok
