/*
 * Turns network text written in UTF-8 into the bytes of a data file and loads it into tables.
 * Errors are reported as non-fatal test failures, so the caller still gets a result: empty text or
 * tables that may be partly filled.
 */
#include "support/network.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "data/builtin_lists.h"
#include "data/loader.h"
#include "text/sjis.h"

namespace senrok {

const char kTwoLineNetwork[] =
    "'sample network\n"
    "1993年4月1日現在\n"
    "'---- line 1\n"
    "東海道新幹線\n"
    "ひかり・こだま\n"
    "1\n"
    "3,1\n"
    "東京,,0\n"
    "名古屋,*,366.0\n"
    "京都,,513.6\n"
    "大阪,新大阪,552.6\n"
    "E\n"
    "180,170\n"
    "'---- line 2\n"
    "東海道本線\n"
    "新快速\n"
    "4\n"
    "1\n"
    "京都,,0\n"
    "大阪,,42.8\n"
    "E\n"
    "100\n"
    "EOF\n";

std::string sjisFile(std::string_view utf8) {
  std::string crlf;
  for (char c : utf8) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::optional<Text> sjis = utf8ToSjis(crlf);
  EXPECT_TRUE(sjis.has_value()) << "no Shift-JIS form: " << utf8;
  return sjis.value_or("");
}

std::unique_ptr<RailwayTables> loadNetwork(std::string_view utf8RouteData) {
  auto tables = std::make_unique<RailwayTables>();
  fillBuiltinTables(*tables);
  try {
    parseRouteData(*tables, sjisFile(utf8RouteData));
  } catch (const LoadError& e) {
    ADD_FAILURE() << "network does not load: error " << e.number() << " in block " << e.block();
  }
  return tables;
}

}  // namespace senrok
