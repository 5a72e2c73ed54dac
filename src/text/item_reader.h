// Reads the items of the data files, the built-in lists and typed lines.
//
// An item ends at a comma or at the end of a line (a carriage return with an
// optional line feed, or a lone line feed). Blanks in front of an item are
// skipped; an unquoted text loses its trailing blanks; a text that begins
// with a double quote runs to the next double quote, commas included. A
// number item ends also at a blank. After an item, blanks up to a comma or
// a line end are consumed together with that comma or line end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/text.h"

namespace senrok {

class ItemReader {
 public:
  // `data` must outlive the reader. In a file a Ctrl-Z byte ends the data,
  // as it ends a text file on the original system.
  enum class Source { file, typedLine };
  explicit ItemReader(std::string_view data, Source source = Source::file);

  // Each read takes the next item; reading past the last one throws
  // SenrokError(kInputPastEnd).
  Text readText();
  // A decimal number: optional sign, digits with an optional point, an
  // optional exponent with E or D. Anything else, or an empty item, throws
  // SenrokError(kTypeMismatch); a value beyond single precision kOverflow.
  float readReal();
  // A whole number: a decimal number rounded to the nearest integer (halves
  // to even) that must lie in -32768..32767, else SenrokError(kOverflow).
  int16_t readWhole();

  // Byte offset of the next unread byte, for messages and tests.
  size_t offset() const { return pos_; }
  // Where the item read last (or the one whose read failed) begins, after
  // the blanks in front of it: the end of the data for a read past the end.
  size_t itemStart() const { return itemStart_; }
  // The bytes of that item as written, quotes included, trailing blanks not.
  std::string_view itemBytes() const;
  // Continues reading at byte `offset`, as if everything before it had been
  // read; the checker uses it to resume after a fault.
  void restartAt(size_t offset) { pos_ = offset < data_.size() ? offset : data_.size(); }
  // The data the items are read from (cut at a Ctrl-Z in a file).
  std::string_view data() const { return data_; }

 private:
  void skipBlanks();
  void startItem();  // skips blanks, throws at the end of the data
  bool atLineEnd() const;
  void finishItem();  // consumes blanks and one comma or line end
  std::string_view readNumberText();

  std::string_view data_;
  size_t pos_ = 0;
  size_t itemStart_ = 0, itemEnd_ = 0;
};

// A typed line taken as one text item; nothing when it holds a comma outside
// double quotes (the caller asks again).
std::optional<Text> typedLineItem(std::string_view line);

}  // namespace senrok
