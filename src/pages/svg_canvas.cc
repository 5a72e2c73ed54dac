/*
 * Builds SVG elements as text in body_ and writes the whole document to the stream only in
 * finish(), because the root element in front needs the page count and the final page height.
 * Drawing calls take coordinates on the current page, and pageY() shifts them down by the pages
 * before it. Numbers, colours and text pass through the helpers at the top, which keep the markup
 * short and well formed. Groups may stay open across pages, and finish() closes those left.
 */
#include "pages/svg_canvas.h"

#include <cmath>
#include <cstdio>

#include "pages/pdf_canvas.h"
#include "text/character_cells.h"

namespace senrok::pages {
namespace {

// Coordinates to at most three decimals, without trailing zeros, so that a
// drawing reads back the numbers it was given.
std::string number(double v) {
  // Values that would round to zero become plain 0, since -0.0002 would otherwise come out as
  // "-0".
  if (std::fabs(v) < 0.0005) v = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  // "%.3f" puts in a point, which stops the stripping of zeros: 100 goes from "100.000" to "100."
  // to "100", and 10.5 ends as "10.5".
  if (s.back() == '.') s.pop_back();
  return s;
}

// Each channel is clamped to 0 to 1 before scaling, so two hex digits are enough for it and the
// text fills the buffer exactly with its final null. 0.5 gives 127.5, rounded to 128, or "80".
std::string colour(Rgb c) {
  auto channel = [](double v) {
    long n = std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255);
    return static_cast<unsigned>(n);
  };
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return buffer;
}

// Works byte by byte, which leaves UTF-8 whole: bytes of longer characters are 0x80 or more, and
// the unsigned cast keeps them from looking negative. Quotes are escaped because beginGroup() puts
// the result in an attribute. A line break is dropped like other control characters.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters are not allowed in XML text.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

const char* anchorName(Anchor a) {
  switch (a) {
    case Anchor::start: return "start";
    case Anchor::middle: return "middle";
    case Anchor::end: return "end";
  }
  // Reached only by a value outside the enumerators.
  return "start";
}

}  // namespace

SvgCanvas::SvgCanvas(std::ostream& out, double width, double pageHeight)
    : out_(out), width_(width), pageHeight_(pageHeight) {}

void SvgCanvas::newPage() {
  ++pages_;
  // With pages 100 high, y 5 on the second page is written as 105.
  pageTop_ += pageHeight_;
}

void SvgCanvas::rect(double x, double y, double w, double h, Rgb fill) {
  body_ += "<rect x=\"" + number(x) + "\" y=\"" + number(pageY(y)) + "\" width=\"" + number(w) +
           "\" height=\"" + number(h) + "\" fill=\"" + colour(fill) + "\"/>\n";
}

void SvgCanvas::line(double x1, double y1, double x2, double y2, Rgb stroke, double width) {
  body_ += "<line x1=\"" + number(x1) + "\" y1=\"" + number(pageY(y1)) + "\" x2=\"" + number(x2) +
           "\" y2=\"" + number(pageY(y2)) + "\" stroke=\"" + colour(stroke) + "\" stroke-width=\"" +
           number(width) + "\"/>\n";
}

void SvgCanvas::text(double x, double y, const std::string& utf8, const TextStyle& style) {
  // Kept as strings because the rotation below turns about this same point, already shifted to its
  // page.
  std::string xs = number(x), ys = number(pageY(y));
  body_ += "<text x=\"" + xs + "\" y=\"" + ys + "\" font-size=\"" + number(style.size) +
           "\" fill=\"" + colour(style.colour) + "\"";
  if (style.anchor != Anchor::start)
    body_ += std::string(" text-anchor=\"") + anchorName(style.anchor) + "\"";
  if (style.bold) body_ += " font-weight=\"bold\"";
  // Squeezed to its room as the PDF canvas squeezes it.
  if (style.maxWidth > 0 && textWidth(utf8, style.size) > style.maxWidth) {
    body_ += " textLength=\"" + number(style.maxWidth) + "\" lengthAdjust=\"spacingAndGlyphs\"";
  }
  // SVG turns clockwise, the canvas counter-clockwise.
  if (style.rotateDegrees != 0) {
    body_ += " transform=\"rotate(" + number(-style.rotateDegrees) + " " + xs + " " + ys + ")\"";
  }
  body_ += ">" + escaped(utf8) + "</text>\n";
}

// Counts cells instead of measuring a font: two full-width characters at size 10 are 4 * 10 / 2 =
// 20 wide.
double SvgCanvas::textWidth(const std::string& utf8, double size) {
  return fixedCellsOfUtf8(utf8) * size / 2;
}

void SvgCanvas::beginGroup(const std::string& role) {
  ++openGroups_;
  body_ += "<g class=\"" + escaped(role) + "\">\n";
}

void SvgCanvas::endGroup() {
  // With no group open this does nothing, so an extra call cannot write an end tag without its
  // start.
  if (openGroups_ == 0) return;
  --openGroups_;
  body_ += "</g>\n";
}

bool SvgCanvas::finish() {
  while (openGroups_ > 0) endGroup();
  std::string w = number(width_), h = number(pageHeight_ * pages_);
  out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
       << "\" viewBox=\"0 0 " << w << " " << h << "\" font-family=\"'" << kFontFamily
       << "', monospace\">\n"
       << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
       << body_ << "</svg>\n";
  // Flushes before the state is tested, so that an error in writing out buffered bytes shows in
  // the result.
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace senrok::pages
