// Keys by which a typed text meets a station's name or its reading. Both
// sides go through the same folding, so that what people type in any of
// the usual ways (hiragana, katakana in either width, romaji in Hepburn,
// kunrei or the spellings of input methods, with or without long vowels)
// gives the same key as the reading itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace senrok {

// The text with the differences that do not tell names apart taken out:
// full-width letters and digits as ASCII, half-width katakana as full
// width, capitals as small letters, katakana as hiragana, 髙 as 高, 﨑 as
// 崎, ヶ and ケ as が; blanks anywhere and a 駅 at the end dropped.
std::u32string nameKey(std::u32string_view text);

// The reading of a text of kana and Latin letters as loose romaji: kunrei
// spellings (si, ti, tu, hu, zi, sya), long vowels as short ones, a doubled
// letter once, ん as n; what is typed in Hepburn or by an input method
// meets the same key. Nothing when the text holds anything else, such as a
// kanji. A syllable begun at the very end (sh, ch, ts, j) keeps what it
// has for sure, so that a key of an unfinished text is a prefix of the
// key of the finished one.
std::optional<std::string> readingKey(std::u32string_view text);

}  // namespace senrok
