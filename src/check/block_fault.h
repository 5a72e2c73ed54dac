// What went wrong in a line block that the loader refuses, in words.
#pragma once

#include <string>

#include "base/error.h"
#include "data/route_grammar.h"
#include "text/item_reader.h"

namespace senrok {

struct BlockFault {
  std::string message;
  std::string hint;  // the likeliest cause where one is plain, else empty
};

// The fault `number` at which readBlock stopped: the item at fault (the
// reader's last) and the part of the block it stands for, and the counts of
// what overflowed a table.
BlockFault blockFault(ErrorNumber number, const Line& line, const BlockTrace& trace,
                      const ItemReader& reader);

}  // namespace senrok
