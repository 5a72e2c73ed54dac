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
  // The quick way, for a mask whose fields are all plain numbers (no
  // grouping, no sign after them, few places) given one number for each
  // field, none negative and each within its field: the digits go into
  // the blanks of the mask's whole output. Into `room` bytes at `at`, the
  // end of what it wrote, which is what write() appends; null, having
  // written nothing, where that is not the way or the room is too small.
  char* writeInPlace(char* at, size_t room, std::initializer_list<MaskValue> values) const;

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
  // For the quick way: the whole output with every field blank, and for
  // each field where it ends in it and the bound its rounded number stays
  // below; empty for a mask that does not go that way.
  struct PlainField {
    double scale = 1;    // 10 to the power of its decimal places
    int64_t bound = 0;   // 10 to the power of all its places
    uint8_t sjisEnd = 0;  // where it ends in the whole output, in either form
    uint8_t utf8End = 0;
    uint8_t decimals = 0;  // and a point before them where there are any
    bool zero = false;   // a position left for the 0 of an integer part 0
  };
  static constexpr size_t kMaxPlainFields = 4;
  // Each value rounded at its field's last place; false where the mask or
  // a value does not go the quick way.
  bool roundPlainly(std::initializer_list<MaskValue> values, int64_t* rounded) const;
  // The rounded values into the blanks of the whole output at `sjis` and,
  // unless null, at `utf8`.
  void putPlainly(const int64_t* rounded, char* sjis, char* utf8) const;

  Text blanks_;
  std::string blanksUtf8_;
  std::vector<PlainField> plain_;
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
