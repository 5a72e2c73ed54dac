// The one way results leave the searches and reports: every line goes to
// the screen, where colours, the bell and screen-only text apply, and then,
// once it is whole on the screen, with the same text to the output
// destination. Whatever colour a line is written in, the screen is back at
// white when the line ends. Without a screen (nobody is watching, as in the
// batch interface) each part goes to the destination as it comes.
#pragma once

#include <initializer_list>

#include "common/mask.h"
#include "common/output_destination.h"
#include "common/phrase.h"
#include "common/screen.h"

namespace senrok {

enum class Bell { no, yes };

class Sink {
 public:
  Sink(Screen& screen, OutputDestination& destination)
      : screen_(&screen), destination_(destination), gatherUtf8_(destination.takesUtf8()) {}
  explicit Sink(OutputDestination& destination) : screen_(nullptr), destination_(destination) {}

  // A whole line on both sides: in the screen's current colour, or in
  // `colour` with white again after it. A line opened by part() ends here.
  // With the bell, it rings once the screen line is written.
  void line(const Text& text) { part(text); endLine(); }
  void line(const Text& text, int colour, Bell bell = Bell::no) {
    part(text, colour);
    endLine(bell);
  }
  void line(const Phrase& phrase) { part(phrase); endLine(); }
  // A whole line given in both forms (put together by the caller), in
  // `colour`.
  void line(const BothForms& text, int colour);
  void line(const Phrase& phrase, int colour, Bell bell = Bell::no) {
    part(phrase, colour);
    endLine(bell);
  }

  // A part of a line on both sides; the colour holds until its end.
  void part(const Text& text) {
    if (screen_) {
      partBeside(text);
    } else {
      destination_.write(text);
    }
  }
  void part(const Text& text, int colour) {
    if (screen_) setColour(colour);
    part(text);
  }
  void part(const Phrase& phrase) {
    if (screen_) {
      partBeside(phrase.sjis, phrase.utf8);
    } else {
      destination_.writeBoth(phrase.sjis, phrase.utf8);
    }
  }
  void part(const Phrase& phrase, int colour) {
    if (screen_) setColour(colour);
    part(phrase);
  }
  // A part given in both forms.
  void part(BothForms text) {
    if (screen_) {
      partBeside(text);
    } else {
      destination_.writeBoth(text.sjis, text.utf8);
    }
  }
  // A whole line of the values written through `mask`, in `colour`.
  void line(const Mask& mask, std::initializer_list<MaskValue> values, int colour);
  // The values written through `mask`, as a part of the line.
  void part(const Mask& mask, std::initializer_list<MaskValue> values);
  void part(const Mask& mask, std::initializer_list<MaskValue> values, int colour);
  // Text on the screen alone, within the open line.
  void screenPart(const Text& text) {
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
  void screenLine(const Text& text) {
    if (!screen_) return;
    if (!text.empty()) screen_->write(text);
    screen_->newline();
  }
  // The same in `colour`, with white again after it.
  void screenLine(const Text& text, int colour) {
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
  void partBeside(const Text& text);
  void partBeside(std::string_view sjis, std::string_view utf8);
  void partBeside(const BothForms& text);
  void endLineBeside(Bell bell);
  // Writes the values through `mask` into masked_; without a screen it
  // goes to the destination here, and false says it is done with.
  bool masked(const Mask& mask, std::initializer_list<MaskValue> values);

  Screen* screen_;  // none: parts go straight to the destination
  OutputDestination& destination_;
  int lineColour_ = kNoColour;  // the colour the open line set, if any
  Text pending_;                // the open line's text for the destination
  // With a screen, for a destination that takes UTF-8: the open line in
  // that form too.
  bool gatherUtf8_ = false;
  std::string pendingUtf8_;
  Text masked_;                 // a part written through a mask
};

}  // namespace senrok
