// Paper sizes in points (1/72 inch).
#pragma once

namespace senrok::pages {

struct PageSize {
  double width = 0, height = 0;
};

inline constexpr PageSize kA4Portrait{595.2756, 841.8898};
inline constexpr PageSize kA4Landscape{841.8898, 595.2756};

}  // namespace senrok::pages
