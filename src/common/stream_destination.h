// The output destination of the batch interface: a byte stream, as UTF-8
// with LF line ends, or as the bytes of a result file (Shift-JIS, CR LF).
#pragma once

#include "common/byte_stream.h"
#include "common/output_destination.h"

namespace senrok {

class StreamDestination : public OutputDestination {
 public:
  StreamDestination(ByteStream& stream, bool sjis) : stream_(stream), sjis_(sjis) {}

  void write(const Text& text) override { line_ += text; }
  void endLine() override;

 private:
  ByteStream& stream_;
  bool sjis_;
  Text line_;         // storage kept from line to line
  std::string utf8_;
};

}  // namespace senrok
