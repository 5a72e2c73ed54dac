// Output masks: numbers and texts written into the fields of a mask text.
//
// Literal characters are written until a field begins; each value fills the
// next field, followed at once by the literals up to the next field or the
// mask's end; when values remain at the end, the mask starts again. Field
// characters: "#" a digit position; "." before "#" the decimal point, the
// "#" after it the decimal places; "," inside a numeric field before the
// point one position that groups the integer digits by three; "-" right
// after a numeric field writes the sign after the number; "@" a whole text;
// "_" makes the next character literal. Two-byte characters are literal.
// A number is expanded exactly, cut at its last decimal place and rounded
// half away from zero; one that needs more positions than its field gets
// "%" in front and is written in full.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace senrok {

class MaskValue {
 public:
  MaskValue(float value) : isText_(false), number_(value) {}
  MaskValue(int value) : isText_(false), number_(value) {}
  MaskValue(const Text& text) : isText_(true), text_(&text) {}

  bool isText() const { return isText_; }
  double number() const { return number_; }  // a float or an int, exactly
  const Text& text() const { return *text_; }

 private:
  bool isText_;
  double number_ = 0;
  const Text* text_ = nullptr;
};

// A mask cut once into its literals and fields, to be written through as
// often as needed.
class Mask {
 public:
  explicit Mask(std::string_view mask);

  // Appends the values written through the mask to `out`. A text given to a
  // numeric field, or a number to a text field, throws
  // SenrokError(kTypeMismatch); `out` then holds what came before it.
  void write(Text& out, std::initializer_list<MaskValue> values) const;

  struct Field {
    bool isText = false;
    int positions = 0;  // before the point, a comma counting as one
    int decimals = 0;
    bool point = false;
    bool commas = false;
    bool signAfter = false;
  };

 private:
  // literal[0], field[0], literal[1], ...
  std::vector<Text> literal_{Text()};
  std::vector<Field> field_;
};

// The values written through `mask`, cut anew for this call.
Text writeMask(std::string_view mask, std::initializer_list<MaskValue> values);

// The masks the reports use.
inline constexpr std::string_view kDistanceMask = "####.#km  ";
inline constexpr std::string_view kTimeMask = "##:##";
inline constexpr std::string_view kFareMask = "##,###";
inline constexpr std::string_view kBlockMask = "(##:@)";
inline constexpr std::string_view kStationRowMask = "##_-##:####.#km ";
inline constexpr std::string_view kSpeedMask = "###";

// Those masks, cut on first use.
struct ReportMasks {
  Mask distance{kDistanceMask};
  Mask time{kTimeMask};
  Mask fare{kFareMask};
  Mask stationRow{kStationRowMask};
  Mask speed{kSpeedMask};
};
const ReportMasks& reportMasks();

}  // namespace senrok
