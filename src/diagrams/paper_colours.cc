/*
 * Maps screen colours to fixed inks, picks black or white text by the weighted brightness of its
 * background, and shades a speed by blending two neighbouring colours of a five-step ramp.
 */
#include "diagrams/paper_colours.h"

#include <algorithm>
#include <array>

namespace senrok::diagrams {
namespace {

constexpr pages::Rgb hex(unsigned v) {
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// Yellow-green-blue: pale for slow, dark for fast, ordered for every reader.
constexpr std::array<pages::Rgb, 5> kRamp = {hex(0xFFFFCC), hex(0xA1DAB4), hex(0x41B6C4),
                                             hex(0x2C7FB8), hex(0x253494)};

}  // namespace

pages::Rgb inkOf(int screenColour) {
  static constexpr std::array<unsigned, 8> kInk = {0x000000, 0x1F4FBF, 0xC62828, 0xA0309A,
                                                   0x2E7D32, 0x00838F, 0xB8860B, 0x666666};
  return screenColour >= 0 && screenColour < 8 ? hex(kInk[screenColour]) : hex(0);
}

pages::Rgb textOn(pages::Rgb background) {
  double luminance = 0.299 * background.r + 0.587 * background.g + 0.114 * background.b;
  return luminance > 0.55 ? hex(0x000000) : hex(0xFFFFFF);
}

SpeedScale::SpeedScale(int slowest, int fastest)
    : slowest_(std::min(slowest, fastest)), fastest_(std::max(slowest, fastest)) {}

pages::Rgb SpeedScale::colourOf(int speed) const {
  // With a single speed the division would be by zero, so that speed takes the middle of the ramp.
  double t = fastest_ == slowest_ ? 0.5 : double(speed - slowest_) / (fastest_ - slowest_);
  t = std::clamp(t, 0.0, 1.0) * (kRamp.size() - 1);
  // At the fastest speed t is 4; holding i at 3 makes f 1, which yields the last colour without
  // reading past the ramp.
  size_t i = std::min(static_cast<size_t>(t), kRamp.size() - 2);
  double f = t - i;
  const pages::Rgb &a = kRamp[i], &b = kRamp[i + 1];
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}

}  // namespace senrok::diagrams
