// The one way results leave the searches and reports: every line goes to
// the screen, where colours, the bell and screen-only text apply, and then,
// once it is whole on the screen, with the same text to the output
// destination. Whatever colour a line is written in, the screen is back at
// white when the line ends. Without a screen (nobody is watching, as in the
// batch interface) each part goes to the destination as it comes.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "services/output_destination.h"
#include "services/screen.h"
#include "text/mask.h"
#include "text/text.h"

namespace senrok {

enum class Bell { no, yes };

class Sink {
 public:
  Sink(Screen& screen, OutputDestination& destination)
      : screen_(&screen), destination_(destination) {}
  explicit Sink(OutputDestination& destination) : screen_(nullptr), destination_(destination) {}

  // A whole line on both sides: in the screen's current colour, or in
  // `colour` with white again after it. A line opened by part() ends here.
  // With the bell, it rings once the screen line is written.
  void line(std::string_view text) {
    part(text);
    endLine();
  }
  void line(std::string_view text, int colour, Bell bell = Bell::no) {
    part(text, colour);
    endLine(bell);
  }

  // A part of a line on both sides; the colour holds until its end.
  void part(std::string_view text) {
    if (screen_) {
      partBeside(text);
    } else {
      destination_.write(text);
    }
  }
  void part(std::string_view text, int colour) {
    if (screen_) setColour(colour);
    part(text);
  }
  // A whole line of the values written through `mask`, in `colour`.
  void line(const Mask& mask, std::initializer_list<MaskValue> values, int colour) {
    part(mask, values, colour);
    endLine();
  }
  // The values written through `mask`, as a part of the line.
  void part(const Mask& mask, std::initializer_list<MaskValue> values);
  void part(const Mask& mask, std::initializer_list<MaskValue> values, int colour);
  // Text on the screen alone, within the open line.
  void screenPart(std::string_view text) {
    if (screen_) screen_->write(text);
  }
  void endLine(Bell bell = Bell::no) {
    if (screen_) {
      endLineBeside(bell);
    } else {
      destination_.endLine();
    }
  }

  // A line on the screen alone (a notice or a refusal), in the current
  // colour.
  void screenLine(std::string_view text) {
    if (!screen_) return;
    if (!text.empty()) screen_->write(text);
    screen_->newline();
  }
  // The same in `colour`, with white again after it.
  void screenLine(std::string_view text, int colour) {
    if (!screen_) return;
    screen_->setColour(colour);
    screenLine(text);
    screen_->setColour(kWhite);
  }
  void bell() {
    if (screen_) screen_->beep();
  }

 private:
  static constexpr int kNoColour = -1;

  void setColour(int colour);
  // With a screen: the part on the screen, kept for the destination.
  void partBeside(std::string_view text);
  void endLineBeside(Bell bell);

  Screen* screen_;  // none: parts go straight to the destination
  OutputDestination& destination_;
  int lineColour_ = kNoColour;  // the colour the open line set, if any
  // The open line's text for the destination, and where each of its parts
  // ends: the destination is given the parts one by one, as it would be
  // without a screen. Their storage serves the next line.
  Text pending_;
  std::vector<size_t> partEnds_;
  Text masked_;  // a part written through a mask
};

}  // namespace senrok
