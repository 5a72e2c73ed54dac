/*
 * Fills the train kinds and major cities by reading one built-in text from front to back.
 */
#include "data/builtin_lists.h"

#include "text/item_reader.h"
#include "text/sjis.h"

namespace senrok {

void fillBuiltinTables(RailwayTables& tables) {
  static const Text kBuiltinText =
      sj("新幹線,1,特急,4,急行,2,快速,3,普通,6\r\n"
         "東京,大阪,名古屋,京都,横浜,神戸,札幌,仙台,広島,博多\r\n"
         "函館,青森,新潟,長野,宇都宮,千葉,大宮,川崎,八王子,金沢\r\n"
         "静岡,岐阜,和歌山,姫路,岡山,高松,松山,長崎,熊本,鹿児島\r\n");
  ItemReader reader(kBuiltinText);
  // Each kind takes a name and then a number; the cities follow in the same text, so this loop
  // must run first.
  for (int t = 1; t <= kKindCount; ++t) {
    tables.kindName[t] = reader.readText();
    tables.kindColor[t] = reader.readWhole();
  }
  for (int n = 1; n <= kMajorCityCount; ++n) tables.majorCity[n] = reader.readText();
}

}  // namespace senrok
