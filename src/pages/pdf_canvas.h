// A canvas that writes a PDF through cairo, with text laid out by pango in
// the monospaced Japanese font: real text, the font embedded, so it can be
// searched and copied.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "pages/canvas.h"
#include "pages/page_size.h"

namespace senrok::pages {

// A monospaced Japanese font: its half-width and full-width advances are
// exactly 1:2, and the Debian package that holds it.
struct FontChoice {
  const char* family;
  const char* package;
};

// The font of the drawings, which come in a regular and a bold weight.
inline constexpr FontChoice kDrawingFont{"Noto Sans Mono CJK JP", "fonts-noto-cjk"};
// The font of printed pages: a TrueType font, which cairo subsets to the
// characters a page uses, so that a page of an answer weighs kilobytes (its
// subsetter gives up on the OpenType font of the drawings for some sets of
// characters and embeds the whole of it).
inline constexpr FontChoice kPageFont{"IPAGothic", "fonts-ipafont-gothic"};
inline constexpr const char* kFontFamily = kDrawingFont.family;

// Empty when fontconfig knows the font; otherwise a message that names the
// font and the Debian package to install. Without the font, text would come
// out in whatever fontconfig offers instead and the columns would not hold.
std::string missingFontMessage(FontChoice font = kDrawingFont);

// Frees pango's fonts, kept for the whole process, so that a leak checker at
// exit sees only real leaks (what cairo and fontconfig keep stays
// reachable). Call it at the end, once no canvas is left.
void releaseFontCaches();

class PdfCanvas : public Canvas {
 public:
  // A document of pages of `size`, written to `out` while it is drawn and
  // complete after finish(). `out` must outlive the canvas.
  PdfCanvas(std::ostream& out, PageSize size, FontChoice font = kDrawingFont);
  ~PdfCanvas() override;
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;

  void newPage() override;
  void rect(double x, double y, double w, double h, Rgb fill) override;
  void line(double x1, double y1, double x2, double y2, Rgb stroke, double width) override;
  void text(double x, double y, const std::string& utf8, const TextStyle& style) override;
  double textWidth(const std::string& utf8, double size) override;
  // False when cairo failed or `out` refused a write.
  bool finish() override;

 private:
  struct Cairo;
  std::unique_ptr<Cairo> cairo_;
};

}  // namespace senrok::pages
