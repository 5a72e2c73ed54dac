// What opens and closes every page of a network drawing: the title, the
// speed scale, the kind inks and the marks explained; the page number.
#pragma once

#include "data/railway_tables.h"
#include "diagrams/page_format.h"
#include "diagrams/paper_colours.h"
#include "pages/canvas.h"

namespace senrok::draw {

// Draws the legend from `top` across `width`; returns its height.
double drawLegend(const RailwayTables& tables, const SpeedScale& scale, render::Canvas& canvas,
                  double width, double top);

// "- n -" centred at the foot of a bounded page.
void drawPageNumber(render::Canvas& canvas, PageFormat page, int number);

}  // namespace senrok::draw
