// A screen and an output destination that record what they are given, as
// readable UTF-8: the screen with its colour changes and cursor effects.
#pragma once

#include <string>

#include "services/output_destination.h"
#include "services/screen.h"
#include "services/timer.h"
#include "text/sjis.h"

namespace senrok {

// Screen calls as text: "<c>" a colour change, "<bell>", "<up>" for the
// cursor-up character, "<r,c>" a cursor move, "<clear>", "\n" a newline.
class RecordingScreen : public Screen {
 public:
  void write(std::string_view text) override {
    for (char c : text) {
      if (c == kCursorUp) {
        flushText();
        log_ += "<up>";
      } else {
        pending_ += c;
      }
    }
    flushText();
  }
  void newline() override { log_ += "\n"; }
  void setColour(int colour) override { log_ += "<" + std::to_string(colour) + ">"; }
  void moveTo(int row, int column) override {
    log_ += "<" + std::to_string(row) + "," + std::to_string(column) + ">";
  }
  void clear() override { log_ += "<clear>"; }
  void beep() override { log_ += "<bell>"; }

  const std::string& log() const { return log_; }

 private:
  void flushText() {
    log_ += sjisToUtf8(pending_);
    pending_.clear();
  }
  std::string log_;
  Text pending_;
};

class RecordingDestination : public OutputDestination {
 public:
  void write(std::string_view sjis) override { bytes_ += sjis; }
  void endLine() override { bytes_ += "\r\n"; }

  const std::string& bytes() const { return bytes_; }
  // The text in UTF-8 with LF line ends.
  std::string text() const {
    std::string out;
    for (char c : sjisToUtf8(bytes_)) {
      if (c != '\r') out += c;
    }
    return out;
  }

 private:
  std::string bytes_;
};

class CountingBuzzer : public Buzzer {
 public:
  void tone(int16_t length) override {
    ++tones;
    lastLength = length;
  }
  void silence() override {}
  int tones = 0;
  int lastLength = 0;
};

}  // namespace senrok
