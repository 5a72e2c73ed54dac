// A page to draw on, in points (1/72 inch) from the top left corner:
// rectangles, lines and real text in one monospaced Japanese font. The PDF
// canvas draws through cairo and pango, the SVG canvas writes elements; both
// serve the printed pages and the network drawings, so text is laid out one
// way only.
#pragma once

#include <string>

namespace senrok::pages {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1
};

enum class Anchor { start, middle, end };

struct TextStyle {
  double size = 10;  // points
  Rgb colour;
  Anchor anchor = Anchor::start;
  double rotateDegrees = 0;  // counter-clockwise about the anchor point
  bool bold = false;
  // When above 0, text whose advance is wider than this is squeezed
  // horizontally to this width (a glyph from a fallback font must not run
  // into the next cell); narrower text is left as it is.
  double maxWidth = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // A new page of the canvas's size; drawing before the first call goes to
  // page 1.
  virtual void newPage() = 0;
  virtual void rect(double x, double y, double w, double h, Rgb fill) = 0;
  virtual void line(double x1, double y1, double x2, double y2, Rgb stroke, double width) = 0;
  // UTF-8 text whose baseline starts (or is centred or ends) at x, y.
  virtual void text(double x, double y, const std::string& utf8, const TextStyle& style) = 0;
  // The advance of the text in points; in the monospaced font a full-width
  // character is exactly twice a half-width one, as on the screen.
  virtual double textWidth(const std::string& utf8, double size) = 0;
  // Names what the elements drawn until the matching endGroup show (a
  // station tick, a train bar), so that a drawing can be styled or checked
  // by its parts; groups nest. A canvas without such structure ignores them.
  virtual void beginGroup(const std::string& /*role*/) {}
  virtual void endGroup() {}
  // Ends the document; false when it could not be written.
  virtual bool finish() = 0;
};

}  // namespace senrok::pages
