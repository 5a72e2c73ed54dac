// What opens and closes every page of a network drawing: the title, the
// speed scale, the kind inks and the marks explained; the page number.
#pragma once

#include "data/railway_tables.h"
#include "diagrams/page_format.h"
#include "diagrams/paper_colours.h"
#include "pages/canvas.h"

namespace senrok::diagrams {

// Draws the legend from `top` across `width`; returns its height.
double drawLegend(const RailwayTables& tables, const SpeedScale& scale, pages::Canvas& canvas,
                  double width, double top);

// "- n -" centred at the foot of a bounded page.
void drawPageNumber(pages::Canvas& canvas, PageFormat page, int number);

}  // namespace senrok::diagrams
