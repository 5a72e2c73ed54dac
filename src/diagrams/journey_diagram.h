// The journeys one query found, as rows of legs: each leg a bar in the ink
// of its line's kind, as long as the others allow for its kilometres, with
// the line, the trains over the stretch, its kilometres and time; the
// boarding, change and arrival stations at the ends of the bars; and under
// each row its heading's pattern, the totals and the fare exactly as the
// text answer gives them. An answer without journeys says so.
#pragma once

#include "data/journey.h"
#include "data/railway_tables.h"
#include "diagrams/page_format.h"
#include "pages/canvas.h"

namespace senrok::diagrams {

// Draws `answer`; rows go on as many pages as they need, with a page
// number when pages are bounded. Returns the height the last page uses.
double drawJourneyDiagram(const RailwayTables& tables, const QueryAnswer& answer,
                          pages::Canvas& canvas, PageFormat page);

}  // namespace senrok::diagrams
