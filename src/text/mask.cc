#include "text/mask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/error.h"

namespace senrok {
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

using Field = Mask::Field;

// The exact decimal expansion of `magnitude` (finite, not negative),
// rounded half away from zero at `decimals` places: its digits without the
// point, exactly `decimals` of them after it and at least one before it.
void roundExactly(double magnitude, int decimals, std::string& digits) {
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
    return;
  }
  // The exact expansion: a float or 16-bit integer has at most 149 decimal
  // places, so printf does no rounding of its own here.
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.160f", magnitude);
  std::string text(buffer);
  size_t point = text.find('.');
  // Places beyond the exact expansion are zeros.
  size_t places = static_cast<size_t>(decimals);
  if (text.size() < point + 2 + places) text.resize(point + 2 + places, '0');
  digits = text.substr(0, point) + text.substr(point + 1, places);
  if (text[point + 1 + places] >= '5') {
    size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k > 0) {
      ++digits[k - 1];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
}

// Puts the number as field `f` writes it, from the digits of its rounded
// magnitude: `whole` without leading zeros (maybe empty) and `fraction`
// with exactly the field's decimal places.
void putDigits(Text& out, const Field& f, bool negative, std::string_view whole,
               std::string_view fraction) {
  bool sign = negative && !f.signAfter;
  // The integer part 0 is written as "0" only where a position is left.
  if (whole.empty() && (sign ? 1 : 0) < f.positions) whole = "0";
  size_t commas = f.commas && !whole.empty() ? (whole.size() - 1) / 3 : 0;
  int body = static_cast<int>(whole.size() + commas) + (sign ? 1 : 0);
  if (body > f.positions) {
    out += '%';
  } else {
    out.append(static_cast<size_t>(f.positions - body), ' ');
  }
  if (sign) out += '-';
  size_t first = whole.size() - 3 * commas;  // the digits before the first comma
  out += whole.substr(0, first);
  for (size_t i = first; i < whole.size(); i += 3) {
    out += ',';
    out += whole.substr(i, 3);
  }
  if (f.point) {
    out += '.';
    out += fraction;
  }
  if (f.signAfter) out += negative ? '-' : ' ';
}

// Puts the number as field `f` writes it.
void putNumber(Text& out, const Field& f, double value) {
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "%NaN" : value < 0 ? "%-Inf" : "%Inf";
    return;
  }
  bool negative = value < 0;
  std::string digits;
  roundExactly(negative ? -value : value, f.decimals, digits);
  std::string_view all = digits;
  size_t point = all.size() - static_cast<size_t>(f.decimals);
  std::string_view whole = all.substr(0, point);
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  putDigits(out, f, negative, whole, all.substr(point));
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
      putNumber(out, f, v.number());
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
