/*
 * Sends each part of a line to the screen at once while gathering the same text in pending_, which
 * goes to the destination in one write when endLine closes the line.
 */
#include "common/sink.h"

namespace senrok {

void Sink::part(const Text& text) {
  if (!text.empty()) screen_.write(text);
  pending_ += text;
}

void Sink::part(const Text& text, int colour) {
  if (colour != lineColour_) {
    screen_.setColour(colour);
    lineColour_ = colour;
  }
  part(text);
}

void Sink::part(const Mask& mask, std::initializer_list<MaskValue> values) {
  masked_.clear();  // its storage serves the next part
  mask.write(masked_, values);
  part(masked_);
}

void Sink::part(const Mask& mask, std::initializer_list<MaskValue> values, int colour) {
  masked_.clear();
  mask.write(masked_, values);
  part(masked_, colour);
}

void Sink::endLine(Bell bell) {
  screen_.newline();
  if (bell == Bell::yes) screen_.beep();
  // White is restored only if the line set a colour; otherwise the screen's current colour stays.
  if (lineColour_ != kNoColour) {
    screen_.setColour(kWhite);
    lineColour_ = kNoColour;
  }
  destination_.write(pending_);
  pending_.clear();  // its storage serves the next line
  destination_.endLine();
}

}  // namespace senrok
