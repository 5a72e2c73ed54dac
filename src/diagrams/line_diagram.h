// The network as strip diagrams, one block per line: a kilometre axis
// shaded by section speed with the speed written on each section, a tick
// and a name for every station, the section boundaries, a mark on every
// station that other lines also carry (with their numbers), and under the
// axis one bar per train over exactly the sections its mask holds, in the
// ink of the line's kind. A legend with the one speed scale of the whole
// drawing opens every page.
#pragma once

#include "data/railway_tables.h"
#include "diagrams/page_format.h"
#include "pages/canvas.h"

namespace senrok::diagrams {

// Draws every line of `tables` in file order; lines go on as many pages as
// they need, with a page number when pages are bounded. Returns the height
// the last page uses.
double drawLineDiagrams(const RailwayTables& tables, pages::Canvas& canvas, PageFormat page);

}  // namespace senrok::diagrams
