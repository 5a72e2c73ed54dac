// Readings in hiragana written as people type them in Latin letters, for
// measuring how well typed romaji finds stations.
#pragma once

#include <string>
#include <string_view>

namespace senrok {

// Hepburn as station signs write it: shi, chi, tsu, fu, ji; long o and u
// with a macron (ō, ū); n' before a vowel or y, m before b, m and p.
std::string hepburnOf(std::string_view hiragana);

// As typed into an input method: every kana as its keys (shi, chi, tsu,
// fu, ji, du for づ), long vowels as their kana (ou, uu), nn for ん.
std::string wordProcessorOf(std::string_view hiragana);

}  // namespace senrok
