#include "common/mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/error.h"

namespace senrok {
namespace {

using Field = Mask::Field;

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

std::string groupByThree(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Appends the number as field `f` writes it.
void writeNumber(Text& out, const Field& f, double value) {
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "%NaN" : value < 0 ? "%-Inf" : "%Inf";
    return;
  }
  bool negative = value < 0;
  double magnitude = negative ? -value : value;
  // The digits of the rounded value, the last `decimals` of them after the
  // point; at least one before it.
  char digits[32];
  std::string_view whole, fraction;
  std::string slowWhole, slowFraction;
  static constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  double scaled = f.decimals <= 6 ? magnitude * kPowersOfTen[f.decimals] : 0;
  if (f.decimals <= 6 && scaled < 9007199254740992.0) {
    // As roundExactly does it, without building strings: every report's
    // numbers come this way. `scaled` is not negative, so the conversion
    // is its floor.
    uint64_t floorPart = static_cast<uint64_t>(scaled);
    uint64_t n = floorPart + (scaled - static_cast<double>(floorPart) >= 0.5 ? 1 : 0);
    size_t width = static_cast<size_t>(f.decimals) + 1;
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    size_t length = static_cast<size_t>(end - digits);
    if (length < width) {
      std::memmove(digits + (width - length), digits, length);
      std::memset(digits, '0', width - length);
      length = width;
    }
    std::string_view all(digits, length);
    whole = all.substr(0, length - static_cast<size_t>(f.decimals));
    fraction = all.substr(length - static_cast<size_t>(f.decimals));
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  } else {
    roundExactly(magnitude, f.decimals, slowWhole, slowFraction);
    whole = slowWhole;
    fraction = slowFraction;
  }
  std::string grouped;
  if (f.commas) {
    grouped = groupByThree(std::string(whole));
    whole = grouped;
  }
  bool sign = negative && !f.signAfter;
  // The integer part 0 is written as "0" only where a position is left.
  if (whole.empty() && (sign ? 1 : 0) < f.positions) whole = "0";
  int body = static_cast<int>(whole.size()) + (sign ? 1 : 0);
  if (body > f.positions) {
    out += '%';
  } else {
    out.append(static_cast<size_t>(f.positions - body), ' ');
  }
  if (sign) out += '-';
  out += whole;
  if (f.point) {
    out += '.';
    out += fraction;
  }
  if (f.signAfter) out += negative ? '-' : ' ';
}

}  // namespace

void Mask::write(Text& out, std::initializer_list<MaskValue> values) const {
  out += literal_[0];
  if (field_.empty()) return;
  size_t next = 0;
  for (const MaskValue& v : values) {
    if (next == field_.size()) {  // the mask is used up: start again
      out += literal_[0];
      next = 0;
    }
    const Field& f = field_[next];
    if (f.isText != v.isText()) throw SenrokError(kTypeMismatch);
    if (f.isText) {
      out += v.text();
    } else {
      writeNumber(out, f, v.number());
    }
    out += literal_[++next];
  }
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
