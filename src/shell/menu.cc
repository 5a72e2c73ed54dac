/*
 * Draws the menu, reads its keys and turns a typed file name into the output destination. showMenu
 * loops until a mode or quitting is chosen; F leads through askFileName to outputNameOf, and the
 * menu is drawn again with the result. A destination carries two names, the padded one that the
 * menu shows and the one the file gets, and both come from the same typed item.
 */
#include "shell/menu.h"

#include <algorithm>

#include "services/destinations.h"
#include "shell/prompt.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

// The ornament of the original character set, two columns wide.
const Text kOrnament = "\x86\xA2";
const Text kIdeographicSpace = "\x81\x40";

// Thirteen characters of two columns each, 26 in all: drawn at column 21, the banner ends in
// column 46.
Text banner() {
  Text three = kOrnament + kOrnament + kOrnament;
  return three + kIdeographicSpace + sj("センロック") + kIdeographicSpace + three;
}

// Leaves the colour set and the cursor right behind the text, which drawMenu relies on for its
// last line.
void writeAt(Screen& screen, int colour, int row, int column, const Text& text) {
  screen.setColour(colour);
  screen.moveTo(row, column);
  screen.write(text);
}

void lineAt(Screen& screen, int colour, int row, int column, const Text& text) {
  writeAt(screen, colour, row, column, text);
  screen.newline();
}

}  // namespace

void drawMenu(Screen& screen, const Text& asOfText, const Text& outputName) {
  screen.clear();
  lineAt(screen, kMagenta, 3, 21, banner());
  lineAt(screen, kWhite, 4, 67, asOfText);
  lineAt(screen, kWhite, 6, 29, sj("１．ダイレクト入力"));
  lineAt(screen, kWhite, 9, 29, sj("２．主要都市間逐次サーチ"));
  lineAt(screen, kWhite, 12, 29, sj("３．全ルート表示"));
  if (outputName == kPrinterName) {
    lineAt(screen, kYellow, 21, 17, sj("プリンタの電源を入れると、プリンタに印字されます"));
  } else {
    lineAt(screen, kYellow, 21, 19,
           sj("結果はファイル") + "\"" + outputName + "\"" + sj("に記録されます"));
  }
  lineAt(screen, kYellow, 23, 26, sj("[S]で画面表示が一時停止します"));
  writeAt(screen, kGreen, 25, 60, "[F]:File");
  writeAt(screen, kMagenta, 25, 70, "[Q]:Quit");
  // Written last and without a newline, so that the cursor waits behind the question and the
  // colour is white again.
  writeAt(screen, kWhite, 15, 29, sj("どれにしますか？ "));
}

int showMenu(Screen& screen, Keyboard& keyboard, const Text& asOfText, OutputName& output,
             const Destinations& destinations, PrintNotices* notices) {
  drawMenu(screen, asOfText, output.name);
  while (true) {
    Text key = notices ? notices->waitKey(keyboard) : keyboard.waitKey();
    if (key == "1" || key == "2" || key == "3") {
      screen.clear();
      // The digit is the mode's constant: "3" gives 3, which is kAllLines.
      return key[0] - '0';
    }
    Text capital = toCapitals(key);
    if (capital == "F") {
      askFileName(screen, keyboard, output, destinations);
      drawMenu(screen, asOfText, output.name);
    } else if (capital == "Q") {
      return kQuit;
    }
  }
}

void askFileName(Screen& screen, Keyboard& keyboard, OutputName& output,
                 const Destinations& destinations) {
  // The prompt takes 38 columns from column 17 and ends in column 54. Either notice reaches beyond
  // that, the printer's to column 64 and the file's to 60 for an eight-byte name, so the rest is
  // blanked where the typing begins.
  screen.moveTo(21, 55);
  screen.write(Text(20, ' '));
  screen.setColour(kGreen);
  screen.moveTo(21, 17);
  // Only a data file's name goes round again; the escape key and an accepted name both leave
  // through the break, so white is restored either way.
  while (true) {
    TypedLine line =
        promptForTypedItem(screen, keyboard, sj("書き込むファイル名を入力してください："),
                           {LineKind::fileName, nullptr, true});
    if (line.cancelled) break;  // the escape key: the destination stays as it was
    OutputName typed = outputNameOf(line);
    // Results written there would destroy the data the next start reads.
    if (!destinations.isDataFile(typed)) {
      output = typed;
      break;
    }
    screen.write(sj("データファイルには書き込めません。別の名前を入力してください"));
    screen.newline();
  }
  screen.setColour(kWhite);
}

OutputName outputNameOf(const TypedLine& item) {
  static constexpr size_t kNameBytes = 8;
  static constexpr char kExtension[] = ".DAT";
  if (item.sjis.empty()) return {};
  // The item has at least one byte here. Six blanks bring two bytes to eight; a single "k" ends as
  // "k" and six blanks. The cut counts bytes and may split a two-byte character.
  Text name = (item.sjis + Text(6, ' ')).substr(0, kNameBytes);
  // The typed characters whose Shift-JIS bytes the name holds in full.
  size_t held = std::min(item.sjis.size(), kNameBytes), bytes = 0;
  std::string typed;
  for (std::string_view rest = item.typed; !rest.empty();) {
    // A byte that begins no character stands alone.
    std::string_view character = rest.substr(0, std::max<size_t>(decodeUtf8(rest).length, 1));
    rest.remove_prefix(character.size());
    // A character without a Shift-JIS form counts as no bytes.
    size_t size = utf8ToSjis(character).value_or(Text()).size();
    if (bytes + size > held) break;
    bytes += size;
    typed += character;
  }
  size_t kept = typed.find_last_not_of(' ');
  // The sum falls short of the held bytes when the cut went through a character; the file name
  // then stays empty, as it does for blanks alone. Trailing blanks are dropped from the file name,
  // though the shown name keeps its padding.
  bool whole = bytes == held && kept != std::string::npos;
  return {name + kExtension, whole ? typed.substr(0, kept + 1) + kExtension : std::string()};
}

}  // namespace senrok
