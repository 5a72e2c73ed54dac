#include "output/sink.h"

namespace senrok {

void Sink::setColour(int colour) {
  if (colour != lineColour_) {
    screen_->setColour(colour);
    lineColour_ = colour;
  }
}

void Sink::partBeside(std::string_view text) {
  if (text.empty()) return;
  screen_->write(text);
  pending_ += text;
  partEnds_.push_back(pending_.size());
}

void Sink::part(const Mask& mask, std::initializer_list<MaskValue> values) {
  masked_.clear();  // its storage serves the next part
  mask.write(masked_, values);
  part(masked_);
}

void Sink::part(const Mask& mask, std::initializer_list<MaskValue> values, int colour) {
  // Written before the colour is set: a value the mask refuses leaves it as it was.
  masked_.clear();
  mask.write(masked_, values);
  part(masked_, colour);
}

void Sink::endLineBeside(Bell bell) {
  screen_->newline();
  if (bell == Bell::yes) screen_->beep();
  if (lineColour_ != kNoColour) {
    screen_->setColour(kWhite);
    lineColour_ = kNoColour;
  }
  std::string_view line = pending_;
  size_t from = 0;
  for (size_t end : partEnds_) {
    destination_.write(line.substr(from, end - from));
    from = end;
  }
  pending_.clear();
  partEnds_.clear();
  destination_.endLine();
}

}  // namespace senrok
