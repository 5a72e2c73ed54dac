#include "text/reading_key.h"

#include <array>

namespace senrok {
namespace {

constexpr char32_t kStation = U'駅';
constexpr char32_t kCombiningVoiced = 0x3099;
constexpr char32_t kCombiningSemiVoiced = 0x309A;

// Full-width katakana for U+FF61 to U+FF9F; the two marks come out as the
// combining ones, which join the kana before them.
constexpr std::array<char16_t, 63> kHalfWidthKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A,
};

// Romaji of the hiragana U+3041 to U+3096 in kunrei spelling; the small
// kana are marked by a leading '_' and treated apart.
constexpr std::array<std::string_view, 86> kKanaRomaji = {
    "_a", "a",  "_i", "i",  "_u", "u",  "_e", "e",  "_o", "o",  "ka", "ga", "ki", "gi", "ku",
    "gu", "ke", "ge", "ko", "go", "sa", "za", "si", "zi", "su", "zu", "se", "ze", "so", "zo",
    "ta", "da", "ti", "zi", "_",  "tu", "zu", "te", "de", "to", "do", "na", "ni", "nu", "ne",
    "no", "ha", "ba", "pa", "hi", "bi", "pi", "hu", "bu", "pu", "he", "be", "pe", "ho", "bo",
    "po", "ma", "mi", "mu", "me", "mo", "_y", "ya", "_y", "yu", "_y", "yo", "ra", "ri", "ru",
    "re", "ro", "_w", "wa", "i",  "e",  "o",  "n",  "vu", "ka", "ke",
};

bool isKatakana(char32_t c) { return c >= 0x30A1 && c <= 0x30F6; }
bool isHiragana(char32_t c) { return c >= 0x3041 && c <= 0x3096; }
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Whether the kana (either script) has a voiced form one code point on,
// and a semi-voiced one two on.
bool takesVoicing(char32_t c) {
  if (isKatakana(c)) c -= 0x60;
  if (c >= 0x304B && c <= 0x3062) return (c - 0x304B) % 2 == 0;  // か to ぢ
  if (c == 0x3064 || c == 0x3066 || c == 0x3068) return true;    // つ て と
  return c >= 0x306F && c <= 0x307D && (c - 0x306F) % 3 == 0;    // は to ほ
}
bool takesSemiVoicing(char32_t c) {
  if (isKatakana(c)) c -= 0x60;
  return c >= 0x306F && c <= 0x307D && (c - 0x306F) % 3 == 0;
}

// Widths, letter case and script folded; blanks and a final 駅 dropped.
// Combining voicing marks (typed on half-width kana, or decomposed) join
// the kana before them.
std::u32string folded(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
    if (c >= 0xFF61 && c <= 0xFF9F) c = kHalfWidthKana[c - 0xFF61];
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (isBlank(c)) continue;
    if (c == kCombiningVoiced || c == 0x309B) {
      if (!out.empty() && out.back() == 0x30A6) {
        out.back() = 0x30F4;  // ヴ
      } else if (!out.empty() && takesVoicing(out.back())) {
        out.back() += 1;
      }
      continue;
    }
    if (c == kCombiningSemiVoiced || c == 0x309C) {
      if (!out.empty() && takesSemiVoicing(out.back())) out.back() += 2;
      continue;
    }
    out.push_back(c);
  }
  if (out.size() > 1 && out.back() == kStation) out.pop_back();
  return out;
}

char32_t toHiragana(char32_t c) { return isKatakana(c) ? c - 0x60 : c; }

bool isVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// One kana added to the romaji built so far.
void addKana(char32_t kana, std::string& romaji) {
  std::string_view r = kKanaRomaji[kana - 0x3041];
  if (r[0] != '_') {
    romaji += r;
    return;
  }
  r.remove_prefix(1);
  if (r.empty()) return;  // っ: the doubled consonant is folded away
  bool afterConsonant = romaji.size() >= 2 && !isVowel(romaji[romaji.size() - 2]);
  if (r == "y") {  // ゃ ゅ ょ: き + ゃ is kya
    char vowel = kKanaRomaji[kana + 1 - 0x3041][1];
    if (afterConsonant && romaji.back() == 'i') {
      romaji.back() = 'y';
    } else {
      romaji += 'y';
    }
    romaji += vowel;
  } else if (r == "w") {
    romaji += "wa";
  } else if (afterConsonant && (romaji.back() == 'u' || romaji.back() == 'e')) {
    romaji.back() = r[0];  // ふぁ is fa, てぃ ti
  } else {
    romaji += r;
  }
}

bool startsAt(std::string_view s, size_t i, std::string_view part) {
  return s.substr(i, part.size()) == part;
}

// Romaji as typed (small letters) in the kunrei spelling of addKana.
void addLatin(std::string_view s, std::string& romaji) {
  if (s.empty()) return;  // between two kana, the common case
  size_t i = 0;
  auto take = [&](std::string_view part, std::string_view as) {
    if (!startsAt(s, i, part)) return false;
    romaji += as;
    i += part.size();
    return true;
  };
  while (i < s.size()) {
    bool last2 = i + 2 == s.size();
    bool last1 = i + 1 == s.size();
    char c = s[i];
    char next = last1 ? 0 : s[i + 1];
    if (take("tch", "t") || take("cch", "t")) {
      i -= 2;  // the ch is read again
      continue;
    }
    if (take("shi", "si") || take("chi", "ti") || take("tsu", "tu") || take("dzu", "zu") ||
        take("xtsu", "") || take("ltsu", "") || take("xtu", "") || take("ltu", "") ||
        take("ji", "zi") || take("jy", "zy") || take("fu", "hu") || take("du", "zu") ||
        take("di", "zi") || take("dy", "zy") || take("dz", "z") || take("wo", "o")) {
      continue;
    }
    if (take("sh", last2 ? "s" : "sy") || take("ch", last2 ? "t" : "ty") || take("ts", "t"))
      continue;
    if (c == 'j') {
      romaji += last1 ? "z" : "zy";
    } else if (c == 'f') {
      romaji += 'h';
    } else if (c == 'c' || c == 'q') {
      romaji += next == 'i' || next == 'e' ? 's' : 'k';
    } else if (c == 'm' && (next == 'b' || next == 'm' || next == 'p')) {
      romaji += 'n';
    } else if ((c == 'x' || c == 'l') && next != 0) {
      // the small kana of input methods: xa, lya
    } else if (c != '\'' && c != '-') {
      romaji += c;
    }
    ++i;
  }
}

// Long vowels and doubled letters once: ou and ei as o and e.
std::string loosened(const std::string& romaji) {
  std::string out;
  out.reserve(romaji.size());
  for (char c : romaji) {
    if (!out.empty()) {
      char last = out.back();
      if (c == last || (last == 'o' && c == 'u') || (last == 'e' && c == 'i')) continue;
    }
    out += c;
  }
  return out;
}

// The plain vowel of a Latin vowel with a macron or a circumflex.
char32_t plainVowel(char32_t c) {
  switch (c) {
    case 0x0101:
    case 0x0100:
    case 0x00E2:
    case 0x00C2: return 'a';
    case 0x012B:
    case 0x012A:
    case 0x00EE:
    case 0x00CE: return 'i';
    case 0x016B:
    case 0x016A:
    case 0x00FB:
    case 0x00DB: return 'u';
    case 0x0113:
    case 0x0112:
    case 0x00EA:
    case 0x00CA: return 'e';
    case 0x014D:
    case 0x014C:
    case 0x00F4:
    case 0x00D4: return 'o';
    default: return c;
  }
}

}  // namespace

std::u32string nameKey(std::u32string_view text) {
  std::u32string key = folded(text);
  for (char32_t& c : key) {
    if (c == U'髙') c = U'高';
    if (c == 0xFA11) c = U'崎';  // 﨑
    if (c == U'ヶ' || c == U'ケ') c = U'が';
    c = toHiragana(c);
  }
  return key;
}

std::optional<std::string> readingKey(std::u32string_view text) {
  std::string romaji;
  romaji.reserve(3 * text.size());  // no kana spells longer
  std::string latin;
  for (char32_t c : folded(text)) {
    c = plainVowel(toHiragana(c));
    if ((c >= 'a' && c <= 'z') || c == '\'' || c == '-') {
      latin += static_cast<char>(c);
      continue;
    }
    addLatin(latin, romaji);
    latin.clear();
    if (isHiragana(c)) {
      addKana(c, romaji);
    } else if (c != U'ー' && c != U'・' && c != U'〜' && c != U'～') {
      return std::nullopt;
    }
  }
  addLatin(latin, romaji);
  return loosened(romaji);
}

}  // namespace senrok
