// Warnings for route data that loads but is most likely a mistake.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "check/findings.h"
#include "data/railway_tables.h"
#include "data/route_grammar.h"

namespace senrok {

// A line block read without fault, with where its items lie.
struct CheckedLine {
  int block;
  std::unique_ptr<Line> line;
  BlockTrace trace;
  std::string prefix;  // names the block in each message
};

// Kilometres that go back or repeat, a station twice on the line, masks
// that name no section or one the line lacks, sections no train runs on.
void warnAboutLine(const CheckedLine& checked, Findings& findings);

// Lines that share no station with another (when there are two or more),
// and major cities of `builtins` that are on no line.
void warnAcrossLines(const std::vector<CheckedLine>& lines, const RailwayTables& builtins,
                     Findings& findings);

}  // namespace senrok
