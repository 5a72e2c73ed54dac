// A canvas that writes one SVG document: rectangles, lines and real <text>
// elements in the monospaced Japanese font, groups as <g class="...">.
// Pages stack downward, each of the canvas's page size; the document is
// written to the stream by finish().
#pragma once

#include <ostream>
#include <string>

#include "pages/canvas.h"

namespace senrok::pages {

class SvgCanvas : public Canvas {
 public:
  SvgCanvas(std::ostream& out, double width, double pageHeight);

  // Changes the height of every page before finish(), for a drawing that
  // learns how tall it is only by drawing.
  void setPageHeight(double height) { pageHeight_ = height; }

  void newPage() override;
  void rect(double x, double y, double w, double h, Rgb fill) override;
  void line(double x1, double y1, double x2, double y2, Rgb stroke, double width) override;
  void text(double x, double y, const std::string& utf8, const TextStyle& style) override;
  // Half the size for each half-width cell of the text.
  double textWidth(const std::string& utf8, double size) override;
  void beginGroup(const std::string& role) override;
  void endGroup() override;
  bool finish() override;

 private:
  double pageY(double y) const { return y + pageTop_; }

  std::ostream& out_;
  std::string body_;
  double width_, pageHeight_;
  int pages_ = 1;
  double pageTop_ = 0;
  int openGroups_ = 0;
};

}  // namespace senrok::pages
