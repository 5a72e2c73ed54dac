// A whole interactive session on the memory console: screen, scripted
// keyboard, recording timer and buzzer, destinations and data files in
// memory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/console.h"
#include "shell/program.h"
#include "support/fixed_dictionary.h"
#include "support/memory_destinations.h"
#include "support/memory_files.h"
#include "support/memory_history_store.h"
#include "support/memory_screen.h"
#include "support/recording_timer.h"
#include "support/scripted_keyboard.h"

namespace senrok {

struct ConsoleSession {
  MemoryScreen screen;
  ScriptedKeyboard keyboard{screen};
  RecordingTimer timer{keyboard, screen};
  RecordingBuzzer buzzer;
  MemoryDestinations destinations;
  MemoryFiles files;
  // Where typed lines are kept from one run to the next.
  MemoryHistoryStore history;
  FixedDictionary dictionary{{}};
  Console console{screen, keyboard, timer, buzzer, destinations, dictionary};

  // With the two-line network as SENROK.DAT in the current directory.
  ConsoleSession();

  // The program with these arguments, as typed after its name; it finds the
  // lines typed in the runs before.
  ProgramEnd run(const std::vector<std::string>& args = {},
                 const std::optional<std::string>& dat = std::nullopt);

  // What the printer received, in UTF-8 with LF line ends.
  std::string printed() const;
  std::string fileText(const std::string& utf8Name) const;
};

// Row `r` of a screen, or the text from column `c` on (UTF-8 columns
// counted as on the screen: a full-width character is two).
std::string textFrom(const std::string& row, int column);

// Shift-JIS with CR LF to UTF-8 with LF.
std::string readable(const std::string& sjisCrLf);

}  // namespace senrok
