#include "text/item_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "base/error.h"
#include "text/numbers.h"

namespace senrok {
namespace {

constexpr char kCtrlZ = 0x1A;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal text: [+-] (digits [. [digits]] | . digits) [(E|D) [+-] digits].
bool isDecimalText(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

// The C library's reading of decimal text, with D taken as E.
std::string cNumberText(std::string_view s) {
  std::string text(s);
  for (char& c : text) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  return text;
}

// The same nearest value as the C library's reading, through from_chars:
// the C library's reader works in arbitrary precision with tables of its
// own, and a load would bring all that into memory for a few hundred
// distances. What from_chars leaves (a value out of range, a D exponent)
// goes to the C library as before.
template <typename Number, Number (*cRead)(const char*, char**)>
Number readDecimal(std::string_view text) {
  std::string_view withoutPlus = !text.empty() && text[0] == '+' ? text.substr(1) : text;
  if (withoutPlus.find_first_of("Dd") == std::string_view::npos) {
    Number value;
    const char* end = withoutPlus.data() + withoutPlus.size();
    std::from_chars_result read = std::from_chars(withoutPlus.data(), end, value);
    if (read.ec == std::errc() && read.ptr == end) return value;
  }
  return cRead(cNumberText(text).c_str(), nullptr);
}

}  // namespace

ItemReader::ItemReader(std::string_view data, Source source)
    : data_(source == Source::file ? data.substr(0, data.find(kCtrlZ)) : data) {}

void ItemReader::skipBlanks() {
  while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
}

void ItemReader::startItem() {
  skipBlanks();
  itemStart_ = itemEnd_ = pos_;
  if (pos_ >= data_.size()) throw SenrokError(kInputPastEnd);
}

std::string_view ItemReader::itemBytes() const {
  std::string_view raw = data_.substr(itemStart_, itemEnd_ - itemStart_);
  size_t last = raw.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : raw.substr(0, last + 1);
}

bool ItemReader::atLineEnd() const { return data_[pos_] == '\r' || data_[pos_] == '\n'; }

void ItemReader::finishItem() {
  skipBlanks();
  if (pos_ >= data_.size()) return;
  if (data_[pos_] == ',') {
    ++pos_;
  } else if (data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

Text ItemReader::readText() {
  startItem();
  Text item;
  if (data_[pos_] == '"') {
    size_t close = data_.find('"', pos_ + 1);
    size_t end = close == std::string_view::npos ? data_.size() : close;
    item = Text(data_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = close == std::string_view::npos ? data_.size() : close + 1;
    itemEnd_ = pos_;
  } else {
    size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
    itemEnd_ = pos_;
    std::string_view raw = data_.substr(start, pos_ - start);
    size_t last = raw.find_last_not_of(' ');
    item = Text(last == std::string_view::npos ? std::string_view() : raw.substr(0, last + 1));
  }
  finishItem();
  return item;
}

std::string_view ItemReader::readNumberText() {
  startItem();
  size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != ' ' && !atLineEnd()) {
    ++pos_;
  }
  itemEnd_ = pos_;
  std::string_view text = data_.substr(start, pos_ - start);
  finishItem();
  if (!isDecimalText(text)) throw SenrokError(kTypeMismatch);
  return text;
}

float ItemReader::readReal() {
  float value = readDecimal<float, std::strtof>(readNumberText());
  if (std::isinf(value)) throw SenrokError(kOverflow);
  return value;
}

int16_t ItemReader::readWhole() {
  double value = std::nearbyint(readDecimal<double, std::strtod>(readNumberText()));
  if (!(value >= -32768.0 && value <= 32767.0)) throw SenrokError(kOverflow);
  return static_cast<int16_t>(value);
}

std::optional<Text> typedLineItem(std::string_view line) {
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) return std::nullopt;
  }
  if (line.find_first_not_of(' ') == std::string_view::npos) return Text();
  // The line holds no line end of its own; the reader sees one item.
  ItemReader reader(line, ItemReader::Source::typedLine);
  return reader.readText();
}

}  // namespace senrok
