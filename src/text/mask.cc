#include "text/mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "base/error.h"
#include "text/short_copy.h"
#include "text/sjis.h"

namespace senrok {
namespace {

using Field = Mask::Field;

// The places of a field the quick way writes, digits before and after the
// point: its numbers stay below 10^18, well within 64 bits.
constexpr int kMaxPlainPlaces = 18;

constexpr uint64_t powerOfTen(int n) { return n == 0 ? 1 : 10 * powerOfTen(n - 1); }

}  // namespace

Mask::Mask(std::string_view mask) {
  size_t i = 0;
  auto startsNumber = [&](size_t at) {
    return at < mask.size() &&
           (mask[at] == '#' || (mask[at] == '.' && at + 1 < mask.size() && mask[at + 1] == '#'));
  };
  while (i < mask.size()) {
    unsigned char c = static_cast<unsigned char>(mask[i]);
    if (isLeadByte(c)) {
      literal_.back().append(mask.substr(i, 2));
      i += 2;
    } else if (c == '_' && i + 1 < mask.size()) {
      size_t width = isLeadByte(static_cast<unsigned char>(mask[i + 1])) ? 2 : 1;
      literal_.back().append(mask.substr(i + 1, width));
      i += 1 + width;
    } else if (c == '@') {
      field_.push_back(Field{.isText = true});
      literal_.emplace_back();
      ++i;
    } else if (startsNumber(i)) {
      Field f;
      while (i < mask.size()) {
        if (mask[i] == '#') {
          ++f.positions;
        } else if (mask[i] == ',' && f.positions > 0 && i + 1 < mask.size() &&
                   (mask[i + 1] == '#' || mask[i + 1] == '.')) {
          ++f.positions;
          f.commas = true;
        } else {
          break;
        }
        ++i;
      }
      if (startsNumber(i) && mask[i] == '.') {
        f.point = true;
        ++i;
        while (i < mask.size() && mask[i] == '#') ++f.decimals, ++i;
      }
      if (i < mask.size() && mask[i] == '-') {
        f.signAfter = true;
        ++i;
      }
      field_.push_back(f);
      literal_.emplace_back();
    } else {
      literal_.back().push_back(static_cast<char>(c));
      ++i;
    }
  }
  bool plain = !field_.empty() && field_.size() <= kMaxPlainFields;
  for (const Field& f : field_) {
    plain = plain && !f.isText && !f.commas && !f.signAfter && f.decimals <= 6 &&
            f.positions + f.decimals <= kMaxPlainPlaces;
  }
  if (plain) {
    blanks_ = literal_[0];
    blanksUtf8_ = sjisToUtf8(literal_[0]);
    for (size_t n = 0; n < field_.size(); ++n) {
      const Field& f = field_[n];
      size_t width = static_cast<size_t>(f.positions + (f.point ? 1 + f.decimals : 0));
      blanks_.append(width, ' ');
      blanksUtf8_.append(width, ' ');
      plain_.push_back({static_cast<double>(powerOfTen(f.decimals)), static_cast<int64_t>(powerOfTen(f.positions + f.decimals)),
                        static_cast<uint8_t>(blanks_.size()), static_cast<uint8_t>(blanksUtf8_.size()),
                        static_cast<uint8_t>(f.decimals), f.positions > 0});
      blanks_ += literal_[n + 1];
      appendSjisAsUtf8(blanksUtf8_, literal_[n + 1]);
    }
    if (blanksUtf8_.size() > UINT8_MAX) {
      blanks_.clear();
      blanksUtf8_.clear();
      plain_.clear();
    }
  }
}

namespace {

// The value's exact decimal expansion, rounded half away from zero at
// `decimals` places: integer digits (no leading zeros, maybe empty) and
// exactly `decimals` fraction digits.
void roundExactly(double magnitude, int decimals, std::string& whole, std::string& fraction) {
  std::string digits;
  static constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  double scaled = decimals <= 6 ? magnitude * kPowersOfTen[decimals] : 0;
  if (decimals <= 6 && scaled < 9007199254740992.0) {
    // A float or a 16-bit integer has at most 24 significant bits and 10^6
    // is 2^6 times a 14-bit number, so `scaled` is exact, and so are its
    // whole part and its fraction.
    double floorPart = std::floor(scaled);
    uint64_t n = static_cast<uint64_t>(floorPart) + (scaled - floorPart >= 0.5 ? 1 : 0);
    digits = std::to_string(n);
    if (digits.size() < static_cast<size_t>(decimals) + 1) {
      digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    }
  } else {
    // The exact expansion: a float or 16-bit integer has at most 149
    // decimal places, so printf does no rounding of its own here.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.160f", magnitude);
    std::string text(buffer);
    size_t point = text.find('.');
    // Places beyond the exact expansion are zeros.
    if (text.size() < point + 2 + decimals) text.resize(point + 2 + decimals, '0');
    digits = text.substr(0, point) + text.substr(point + 1, decimals);
    if (text[point + 1 + decimals] >= '5') {
      int k = static_cast<int>(digits.size()) - 1;
      while (k >= 0 && digits[k] == '9') digits[k--] = '0';
      if (k >= 0) {
        ++digits[k];
      } else {
        digits.insert(digits.begin(), '1');
      }
    }
  }
  whole = digits.substr(0, digits.size() - decimals);
  fraction = digits.substr(digits.size() - decimals);
  size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
}

// What one write through a mask puts together: gathered on the stack and
// appended to the text in one piece, so that the short literals and
// fields of a report's masks cost no append each.
class Assembly {
 public:
  explicit Assembly(Text& out) : out_(out) {}

  void put(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(end() - at_)) {
      putLong(bytes);
      return;
    }
    copyShort(at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }
  // What does not fit in what is left of the buffer.
  [[gnu::noinline]] void putLong(std::string_view bytes) {
    flush();
    if (bytes.size() > sizeof buffer_) {
      out_ += bytes;
      return;
    }
    copyShort(at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }
  void fill(size_t count, char c) {
    if (count > static_cast<size_t>(end() - at_)) {
      flush();
      if (count > sizeof buffer_) {
        out_.append(count, c);
        return;
      }
    }
    for (size_t i = 0; i < count; ++i) *at_++ = c;
  }
  void flush() {
    out_.append(buffer_, static_cast<size_t>(at_ - buffer_));
    at_ = buffer_;
  }

 private:
  char* end() { return buffer_ + sizeof buffer_; }

  Text& out_;
  char buffer_[192];
  char* at_ = buffer_;
};

// Puts the number as field `f` writes it, from the digits of its rounded
// magnitude: `whole` without leading zeros (maybe empty) and `fraction`
// with exactly the field's decimal places.
void putDigits(Assembly& out, const Field& f, bool negative, std::string_view whole, std::string_view fraction) {
  bool sign = negative && !f.signAfter;
  // The integer part 0 is written as "0" only where a position is left.
  if (whole.empty() && (sign ? 1 : 0) < f.positions) whole = "0";
  size_t commas = f.commas && !whole.empty() ? (whole.size() - 1) / 3 : 0;
  int body = static_cast<int>(whole.size() + commas) + (sign ? 1 : 0);
  if (body > f.positions) {
    out.put("%");
  } else {
    out.fill(static_cast<size_t>(f.positions - body), ' ');
  }
  if (sign) out.put("-");
  if (commas == 0) {
    out.put(whole);
  } else {
    size_t first = whole.size() - 3 * commas;  // the digits before the first comma
    out.put(whole.substr(0, first));
    for (size_t i = first; i < whole.size(); i += 3) {
      out.put(",");
      out.put(whole.substr(i, 3));
    }
  }
  if (f.point) {
    out.put(".");
    out.put(fraction);
  }
  if (f.signAfter) out.put(negative ? "-" : " ");
}

// Puts the number as field `f` writes it, where that is the plain way:
// not negative, no grouping, no sign after it, few places. False, having put
// nothing, for any other.
bool putPlainNumber(Assembly& out, const Field& f, double value) {
  static constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (f.commas || f.signAfter || f.decimals > 6 || f.positions > 32 || !(value >= 0)) return false;
  double scaled = value * kPowersOfTen[f.decimals];
  if (!(scaled < 1e15)) return false;
  // Right to left: the decimal places, the point, the integer digits (a
  // 0 where a position is left for it), the blanks or the "%" in front.
  uint64_t whole = static_cast<uint64_t>(scaled);
  uint64_t n = whole + (scaled - static_cast<double>(whole) >= 0.5 ? 1 : 0);
  char field[64];
  char* end = field + sizeof field;
  char* at = end;
  for (int i = 0; i < f.decimals; ++i, n /= 10) *--at = static_cast<char>('0' + n % 10);
  if (f.point) *--at = '.';
  char* digits = at;
  for (; n > 0; n /= 10) *--at = static_cast<char>('0' + n % 10);
  if (at == digits && f.positions > 0) *--at = '0';
  int body = static_cast<int>(digits - at);
  if (body > f.positions) {
    *--at = '%';
  } else {
    for (int i = body; i < f.positions; ++i) *--at = ' ';
  }
  out.put(std::string_view(at, static_cast<size_t>(end - at)));
  return true;
}

// Puts the number as field `f` writes it.
void putNumber(Assembly& out, const Field& f, double value) {
  if (putPlainNumber(out, f, value)) return;
  if (!std::isfinite(value)) {
    out.put(std::isnan(value) ? "%NaN" : value < 0 ? "%-Inf" : "%Inf");
    return;
  }
  bool negative = value < 0;
  double magnitude = negative ? -value : value;
  static constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  double scaled = f.decimals <= 6 ? magnitude * kPowersOfTen[f.decimals] : 0;
  if (f.decimals <= 6 && scaled < 9007199254740992.0) {
    // As roundExactly does it, without building strings: every report's
    // numbers come this way. `scaled` is not negative, so the conversion
    // is its floor.
    uint64_t floorPart = static_cast<uint64_t>(scaled);
    uint64_t n = floorPart + (scaled - static_cast<double>(floorPart) >= 0.5 ? 1 : 0);
    char digits[32];  // the decimal places, then the integer part, right to left
    char* end = digits + sizeof digits;
    char* at = end;
    for (int i = 0; i < f.decimals; ++i, n /= 10) *--at = static_cast<char>('0' + n % 10);
    char* point = at;
    for (; n > 0; n /= 10) *--at = static_cast<char>('0' + n % 10);
    putDigits(out, f, negative, std::string_view(at, static_cast<size_t>(point - at)),
              std::string_view(point, static_cast<size_t>(end - point)));
    return;
  }
  std::string whole, fraction;
  roundExactly(magnitude, f.decimals, whole, fraction);
  putDigits(out, f, negative, whole, fraction);
}

}  // namespace

namespace {

// "00" to "99", for two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The digits of `r` right to left, from the decimal places to the integer
// part, ending at `a` and at `b` alike (which may be the same).
template <typename Number>
void putRightToLeft(char* a, char* b, Number r, int decimals, bool zero) {
  if (decimals > 0) {
    for (int i = 0; i < decimals; ++i, r /= 10) *--a = *--b = static_cast<char>('0' + r % 10);
    *--a = *--b = '.';
  }
  for (; r >= 100; r /= 100) {
    const char* pair = &kDigitPairs[static_cast<size_t>(2 * (r % 100))];
    a -= 2, b -= 2;
    std::memcpy(a, pair, 2);
    std::memcpy(b, pair, 2);
  }
  if (r >= 10) {
    const char* pair = &kDigitPairs[static_cast<size_t>(2 * r)];
    std::memcpy(a - 2, pair, 2);
    std::memcpy(b - 2, pair, 2);
  } else if (r > 0 || zero) {  // the integer part 0 is written as "0" where a position is left
    a[-1] = b[-1] = static_cast<char>('0' + r);
  }
}

}  // namespace

bool Mask::roundPlainly(std::initializer_list<MaskValue> values, int64_t* rounded) const {
  if (values.size() != plain_.size() || plain_.empty()) return false;
  const PlainField* f = plain_.data();
  size_t n = 0;
  for (const MaskValue& v : values) {
    double value = v.number();
    if (v.isText() || !(value >= 0)) return false;
    double scaled = value * f[n].scale;
    if (!(scaled < 1e18)) return false;
    // `scaled` is exact (see roundExactly), and not negative, so the
    // conversion is its floor.
    int64_t whole = static_cast<int64_t>(scaled);
    int64_t r = whole + (scaled - static_cast<double>(whole) >= 0.5 ? 1 : 0);
    if (r >= f[n].bound) return false;  // wider than its field
    rounded[n++] = r;
  }
  return true;
}

void Mask::putPlainly(const int64_t* rounded, char* sjis, char* utf8) const {
  // In locals: a store to a character could be a store to any member.
  const PlainField* fields = plain_.data();
  const size_t count = plain_.size();
  for (size_t n = 0; n < count; ++n) {
    const PlainField f = fields[n];
    char* a = sjis + f.sjisEnd;
    char* b = utf8 ? utf8 + f.utf8End : a;
    // Most numbers are small, and 32-bit division is the quicker.
    if (rounded[n] <= UINT32_MAX) {
      putRightToLeft(a, b, static_cast<uint32_t>(rounded[n]), f.decimals, f.zero);
    } else {
      putRightToLeft(a, b, static_cast<uint64_t>(rounded[n]), f.decimals, f.zero);
    }
  }
}

char* Mask::writeInPlace(char* at, size_t room, std::initializer_list<MaskValue> values) const {
  int64_t rounded[kMaxPlainFields];
  if (room < blanks_.size() || !roundPlainly(values, rounded)) return nullptr;
  copyShort(at, blanks_.data(), blanks_.size());
  putPlainly(rounded, at, nullptr);
  return at + blanks_.size();
}

void Mask::write(Text& out, std::initializer_list<MaskValue> values) const {
  char quick[64];
  if (char* end = writeInPlace(quick, sizeof quick, values)) {
    out.append(quick, static_cast<size_t>(end - quick));
    return;
  }
  Assembly assembly(out);
  assembly.put(literal_[0]);
  if (field_.empty()) {
    assembly.flush();
    return;
  }
  size_t next = 0;
  for (const MaskValue& v : values) {
    if (next == field_.size()) {  // the mask is used up: start again
      assembly.put(literal_[0]);
      next = 0;
    }
    const Field& f = field_[next];
    if (f.isText != v.isText()) {
      assembly.flush();
      throw SenrokError(kTypeMismatch);
    }
    if (f.isText) {
      assembly.put(v.text());
    } else {
      putNumber(assembly, f, v.number());
    }
    assembly.put(literal_[++next]);
  }
  assembly.flush();
}

Text writeMask(std::string_view mask, std::initializer_list<MaskValue> values) {
  Text out;
  Mask(mask).write(out, values);
  return out;
}

const ReportMasks& reportMasks() {
  static const ReportMasks masks;
  return masks;
}

}  // namespace senrok
