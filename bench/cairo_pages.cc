// The reference for senrok-print's speed: the least a cairo program does to
// put the same text on the same pages. UTF-8 lines on standard input, a PDF
// in FILE: each row drawn by pango as the one run senrok-print makes of a
// row whose characters all have their natural advance (from its first to
// its last non-blank), at its cell, 60 rows and a header a page, in the
// same font and size, with none of senrok-print's checks of advances,
// squeezing or wrapping.
//
//   cairo_pages FILE.pdf < LINES
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <iostream>
#include <string>

namespace {

constexpr double kWidth = 595.2756, kHeight = 841.8898;
constexpr double kFontSize = 10.5, kCell = 5.25, kRow = 12.25;
constexpr int kRows = 60;

// Cells of the character that begins at `at`, and its length in bytes.
int cellsAt(const std::string& text, size_t at, size_t& length) {
  unsigned char lead = static_cast<unsigned char>(text[at]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (lead < 0x80) return 1;
  // Half-width katakana, U+FF61 to U+FF9F.
  bool halfWidth = length == 3 && lead == 0xEF && at + 2 < text.size() &&
                   ((static_cast<unsigned char>(text[at + 1]) == 0xBD &&
                     static_cast<unsigned char>(text[at + 2]) >= 0xA1) ||
                    static_cast<unsigned char>(text[at + 1]) == 0xBE);
  return halfWidth ? 1 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: cairo_pages FILE.pdf < LINES\n";
    return 2;
  }
  cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("IPAGothic");
  pango_font_description_set_absolute_size(font, kFontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  double left = (kWidth - 80 * kCell) / 2, top = (kHeight - kRows * kRow) / 2 - 5;
  auto draw = [&](double x, double baseline, const std::string& text) {
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    cairo_move_to(cr, x, baseline - pango_units_to_double(pango_layout_get_baseline(layout)));
    pango_cairo_show_layout(cr, layout);
  };
  int row = 0, page = 1;
  draw(left, top - 8, "page 1");
  std::ios::sync_with_stdio(false);
  for (std::string line; std::getline(std::cin, line);) {
    if (row == kRows) {
      cairo_show_page(cr);
      row = 0;
      draw(left, top - 8, "page " + std::to_string(++page));
    }
    double baseline = top + row * kRow + 10.1;
    size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      int column = 0;
      size_t length;
      for (size_t at = 0; at < first; at += length) column += cellsAt(line, at, length);
      size_t last = line.find_last_not_of(' ');
      draw(left + column * kCell, baseline, line.substr(first, last + 1 - first));
    }
    ++row;
  }
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? 0 : 1;
}
