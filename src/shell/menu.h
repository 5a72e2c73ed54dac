// The menu: the three modes, the output destination, and quitting.
#pragma once

#include "services/destinations.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "shell/print_notices.h"

namespace senrok {

// What the menu returns.
inline constexpr int kQuit = 0;
inline constexpr int kDirectInput = 1;
inline constexpr int kMajorCitySweep = 2;
inline constexpr int kAllLines = 3;

// Draws the menu and waits for 1, 2 or 3 (screen cleared, the mode
// returned), F (a file name asked for, the menu drawn again) or Q (0, the
// menu left on the screen). Other keys are ignored.
// With `notices`, the wait for a key tells what becomes known of the print
// jobs.
int showMenu(Screen& screen, Keyboard& keyboard, const Text& asOfText, OutputName& output,
             const Destinations& destinations, PrintNotices* notices = nullptr);

// Draws the menu screen as it stands, for `outputName`.
void drawMenu(Screen& screen, const Text& asOfText, const Text& outputName);

// Asks on row 21 for the result file (see outputNameOf). A name that is one
// of the data files is refused with a message on a line of its own, and the
// prompt is written again below it, as for a comma.
void askFileName(Screen& screen, Keyboard& keyboard, OutputName& output,
                 const Destinations& destinations);

// The output destination for a file name typed on the menu: an empty name
// is the printer; any other is cut or padded with blanks to 8 Shift-JIS
// bytes and given ".DAT", and the file is named by the typed characters
// those bytes hold.
OutputName outputNameOf(const TypedLine& item);

}  // namespace senrok
