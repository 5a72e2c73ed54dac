#include "output/sink.h"

#include "text/sjis.h"

namespace senrok {

void Sink::setColour(int colour) {
  if (colour != lineColour_) {
    screen_->setColour(colour);
    lineColour_ = colour;
  }
}

void Sink::partBeside(const Text& text) {
  if (!text.empty()) screen_->write(text);
  pending_ += text;
  if (gatherUtf8_) appendSjisAsUtf8(pendingUtf8_, text);
}

void Sink::partBeside(std::string_view sjis, std::string_view utf8) {
  if (!sjis.empty()) screen_->write(sjis);
  pending_ += sjis;
  if (gatherUtf8_) pendingUtf8_ += utf8;
}

void Sink::partBeside(const BothForms& text) { partBeside(text.sjis, text.utf8); }

void Sink::line(const BothForms& text, int colour) {
  if (screen_) {
    setColour(colour);
    partBeside(text);
  } else {
    destination_.writeBoth(text.sjis, text.utf8);
  }
  endLine();
}

void Sink::line(const Mask& mask, std::initializer_list<MaskValue> values, int colour) {
  // Where the mask goes the quick way, the line is put together in both
  // forms at once and goes out whole.
  char sjis[256], utf8[256];
  Mask::Lengths written = mask.writeInPlace(sjis, utf8, sizeof sjis, values);
  if (written.utf8 != 0) {
    line(BothForms{{sjis, written.sjis}, {utf8, written.utf8}}, colour);
    return;
  }
  part(mask, values, colour);
  endLine();
}

void Sink::part(const Mask& mask, std::initializer_list<MaskValue> values) {
  if (masked(mask, values)) part(masked_);
}

void Sink::part(const Mask& mask, std::initializer_list<MaskValue> values, int colour) {
  // Written before the colour is set: a value the mask refuses leaves it as it was.
  if (masked(mask, values)) part(masked_, colour);
}

bool Sink::masked(const Mask& mask, std::initializer_list<MaskValue> values) {
  masked_.clear();  // its storage serves the next part
  mask.write(masked_, values);
  if (screen_) return true;
  if (mask.writesAscii()) {
    destination_.writeBoth(masked_, masked_);  // ASCII is the same in both
  } else {
    destination_.write(masked_);
  }
  return false;
}

void Sink::endLineBeside(Bell bell) {
  screen_->newline();
  if (bell == Bell::yes) screen_->beep();
  if (lineColour_ != kNoColour) {
    screen_->setColour(kWhite);
    lineColour_ = kNoColour;
  }
  if (gatherUtf8_) {
    destination_.writeBoth(pending_, pendingUtf8_);
    pendingUtf8_.clear();
  } else {
    destination_.write(pending_);
  }
  pending_.clear();  // its storage serves the next line
  destination_.endLine();
}

}  // namespace senrok
