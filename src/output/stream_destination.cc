#include "output/stream_destination.h"

#include <algorithm>
#include <cstring>

#include "text/sjis.h"

namespace senrok {
namespace {

// Whole lines go to the stream in pieces of about this size.
constexpr size_t kBufferBytes = 1 << 15;

}  // namespace

char* StreamDestination::makeRoom(size_t bytes) {
  flush();
  // Only a line longer than the buffer makes it grow.
  if (used_ + bytes > buffer_.size()) buffer_.resize(std::max(kBufferBytes, used_ + bytes));
  return buffer_.data() + used_;
}

void StreamDestination::append(std::string_view bytes) {
  std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
  used_ += bytes.size();
}

void StreamDestination::write(std::string_view sjis) {
  if (sjis_) {
    append(sjis);
    return;
  }
  char* at = room(utf8Room(sjis));
  used_ = static_cast<size_t>(putSjisAsUtf8(at, sjis) - buffer_.data());
}

void StreamDestination::endLine() {
  char* at = room(2);
  if (sjis_) *at++ = '\r';
  *at++ = '\n';
  used_ = static_cast<size_t>(at - buffer_.data());
  whole_ = used_;
}

void StreamDestination::flush() {
  if (whole_ == 0) return;
  size_t whole = whole_;
  // The lines leave the buffer even when the stream throws, so that none
  // is written twice.
  auto drop = [&] {
    std::memmove(buffer_.data(), buffer_.data() + whole, used_ - whole);
    used_ -= whole;
    whole_ = 0;
  };
  try {
    stream_.write(std::string_view(buffer_.data(), whole));
  } catch (...) {
    drop();
    throw;
  }
  drop();
}

StreamDestination::~StreamDestination() {
  try {
    flush();
  } catch (...) {  // storage ran out: what is lost is lost, the run is ending anyway
  }
}

}  // namespace senrok
