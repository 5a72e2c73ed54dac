#include "support/romaji.h"

#include <array>
#include <vector>

#include "text/utf8.h"

namespace senrok {
namespace {

// Hepburn of the hiragana U+3041 to U+3096; "" for the small kana, which
// are written with the kana before them.
constexpr std::array<const char*, 86> kHepburn = {
    "a",  "a",  "i",   "i",  "u",  "u",   "e",  "e",   "o",  "o",  "ka", "ga", "ki", "gi", "ku",
    "gu", "ke", "ge",  "ko", "go", "sa",  "za", "shi", "ji", "su", "zu", "se", "ze", "so", "zo",
    "ta", "da", "chi", "ji", "",   "tsu", "zu", "te",  "de", "to", "do", "na", "ni", "nu", "ne",
    "no", "ha", "ba",  "pa", "hi", "bi",  "pi", "fu",  "bu", "pu", "he", "be", "pe", "ho", "bo",
    "po", "ma", "mi",  "mu", "me", "mo",  "ya", "ya",  "yu", "yu", "yo", "yo", "ra", "ri", "ru",
    "re", "ro", "wa",  "wa", "i",  "e",   "o",  "n",   "vu", "ka", "ke",
};

bool isSmallY(char32_t c) { return c == U'ゃ' || c == U'ゅ' || c == U'ょ'; }

// The syllables of a reading: a kana with its small ゃ, ゅ or ょ, as romaji;
// っ and ん stay marks ("q" and "N") for the writer to spell.
// `keys`: づ, ぢ and を as an input method takes them (du, di, wo).
std::vector<std::string> syllablesOf(std::string_view hiragana, bool keys) {
  std::vector<std::string> out;
  for (char32_t c : codePointsOf(hiragana)) {
    if (keys && (c == U'づ' || c == U'ぢ' || c == U'を')) {
      out.push_back(c == U'づ' ? "du" : c == U'ぢ' ? "di" : "wo");
    } else if (c == U'っ') {
      out.push_back("q");
    } else if (c == U'ん') {
      out.push_back("N");
    } else if (c == U'ー') {
      out.push_back("-");
    } else if (isSmallY(c) && !out.empty() && out.back().size() >= 2 && out.back().back() == 'i') {
      std::string& s = out.back();
      std::string y = kHepburn[c - 0x3041];
      s.pop_back();
      // shi + ゃ is sha, chi + ゃ cha, ji + ゃ ja; ki + ゃ kya.
      if (s == "sh" || s == "ch" || s == "j") {
        s += y.substr(1);
      } else {
        s += y;
      }
    } else if (c >= 0x3041 && c <= 0x3096) {
      out.push_back(kHepburn[c - 0x3041]);
    }
  }
  return out;
}

bool startsWithVowelOrY(const std::string& s) {
  return !s.empty() && std::string_view("aiueoy").find(s[0]) != std::string_view::npos;
}

}  // namespace

std::string hepburnOf(std::string_view hiragana) {
  std::vector<std::string> syllables = syllablesOf(hiragana, false);
  std::string out;
  for (size_t i = 0; i < syllables.size(); ++i) {
    const std::string& s = syllables[i];
    std::string next = i + 1 < syllables.size() ? syllables[i + 1] : "";
    if (s == "q") {
      if (next.starts_with("ch")) {
        out += 't';
      } else if (!next.empty()) {
        out += next[0];
      }
    } else if (s == "N") {
      bool labial =
          !next.empty() && std::string_view("bmp").find(next[0]) != std::string_view::npos;
      out += startsWithVowelOrY(next) ? "n'" : labial ? "m" : "n";
    } else if (s == "-") {
    } else if (!out.empty() &&
               ((out.back() == 'o' && (s == "u" || s == "o")) || (out.back() == 'u' && s == "u"))) {
      // ou and oo as ō, uu as ū
      char last = out.back();
      out.pop_back();
      out += last == 'o' ? "ō" : "ū";
    } else {
      out += s;
    }
  }
  return out;
}

std::string wordProcessorOf(std::string_view hiragana) {
  std::vector<std::string> syllables = syllablesOf(hiragana, true);
  std::string out;
  for (size_t i = 0; i < syllables.size(); ++i) {
    const std::string& s = syllables[i];
    std::string next = i + 1 < syllables.size() ? syllables[i + 1] : "";
    if (s == "q") {
      if (!next.empty()) out += next[0];
    } else if (s == "N") {
      out += "nn";
    } else if (s == "-") {
      out += '-';
    } else {
      out += s;
    }
  }
  return out;
}

}  // namespace senrok
