// The one way results leave the searches and reports: a screen side with
// colours and cursor effects, and an output-destination side with the same
// text and no colours.
#pragma once

#include "common/output_destination.h"
#include "common/screen.h"

namespace senrok {

class Sink {
 public:
  Sink(Screen& screen, OutputDestination& destination)
      : screen_(screen), destination_(destination) {}

  Screen& screen() { return screen_; }
  OutputDestination& destination() { return destination_; }

  void screenLine(const Text& text) {
    screen_.write(text);
    screen_.newline();
  }
  void destinationLine(const Text& text) {
    destination_.write(text);
    destination_.endLine();
  }
  // The line on the screen in the current colour, then on the destination.
  void line(const Text& text) {
    screenLine(text);
    destinationLine(text);
  }
  // The line on the screen in `colour`, back to white, then the destination.
  void colouredLine(int colour, const Text& text) {
    screen_.setColour(colour);
    screenLine(text);
    screen_.setColour(kWhite);
    destinationLine(text);
  }

 private:
  Screen& screen_;
  OutputDestination& destination_;
};

}  // namespace senrok
