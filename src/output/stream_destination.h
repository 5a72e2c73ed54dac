// The output destination of the batch interface: a byte stream, as UTF-8
// with LF line ends, or as the bytes of a result file (Shift-JIS, CR LF).
#pragma once

#include <string>
#include <string_view>

#include "services/byte_stream.h"
#include "services/output_destination.h"

namespace senrok {

class StreamDestination : public OutputDestination {
 public:
  StreamDestination(ByteStream& stream, bool sjis) : stream_(stream), sjis_(sjis) {}
  ~StreamDestination() override;  // hands over the whole lines left
  StreamDestination(const StreamDestination&) = delete;
  StreamDestination& operator=(const StreamDestination&) = delete;

  // Converted as it comes.
  void write(std::string_view sjis) override;
  void endLine() override;
  // Hands the whole lines written so far to the stream; a line still open
  // stays.
  void flush();

 private:
  // Room for `bytes` more at the end of the buffer.
  char* room(size_t bytes) {
    return used_ + bytes <= buffer_.size() ? buffer_.data() + used_ : makeRoom(bytes);
  }
  char* makeRoom(size_t bytes);
  void append(std::string_view bytes);

  ByteStream& stream_;
  bool sjis_;
  // The whole lines not yet handed to the stream, then the open line; its
  // storage is taken once and kept.
  std::string buffer_;
  size_t used_ = 0;
  size_t whole_ = 0;  // where the whole lines end
};

}  // namespace senrok
