#include "pages/pdf_canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <numbers>
#include <ostream>

#include "text/utf8.h"

namespace senrok::pages {
namespace {

cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<std::ostream*>(closure);
  out.write(reinterpret_cast<const char*>(data), length);
  return out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

std::string missingFontMessage(FontChoice font) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = config ? FcFontList(config, pattern, objects) : nullptr;
  bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (config) FcConfigDestroy(config);
  if (found) return {};
  return std::string("the font \"") + font.family + "\" is not installed (Debian package " +
         font.package + ")";
}

void releaseFontCaches() {
  // Pango reads the font configuration on a thread of its own, which a
  // canvas that drew no text never waited for: tearing the caches down
  // while it runs loses what it reads, or trips cairo's own checks.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  if (PANGO_IS_FC_FONT_MAP(map))
    pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(map));  // waits for it
  pango_cairo_font_map_set_default(nullptr);
  // Cairo's font tables and fontconfig's caches stay, reachable, as they
  // are: after a PDF with a TrueType subset cairo 1.16 keeps a font face of
  // its own, which cairo_debug_reset_static_data and FcFini assert on.
}

struct PdfCanvas::Cairo {
  std::ostream* out = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;
  PangoFontDescription* font = nullptr;
  bool finished = false;
  bool ok = true;

  // Sets the layout to `utf8` in the font at `size` points.
  void prepare(const std::string& utf8, double size, bool bold) {
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    // Pango refuses malformed UTF-8 with a warning; each bad byte shows as U+FFFD.
    std::string text = wellFormedUtf8(utf8);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  }

  double width() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return pango_units_to_double(logical.width);
  }
};

PdfCanvas::PdfCanvas(std::ostream& out, PageSize size, FontChoice font)
    : cairo_(std::make_unique<Cairo>()) {
  Cairo& c = *cairo_;
  c.out = &out;
  c.surface = cairo_pdf_surface_create_for_stream(writeToStream, &out, size.width, size.height);
  cairo_pdf_surface_set_metadata(c.surface, CAIRO_PDF_METADATA_CREATOR, "senrok");
  c.cr = cairo_create(c.surface);
  c.layout = pango_cairo_create_layout(c.cr);
  // Advances exactly as the font designs them: no hinting, no rounding to
  // whole device units, so a half-width character is half a full-width one.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  PangoContext* context = pango_layout_get_context(c.layout);
  pango_cairo_context_set_font_options(context, options);
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_layout_context_changed(c.layout);
  cairo_font_options_destroy(options);
  c.font = pango_font_description_from_string(font.family);
}

PdfCanvas::~PdfCanvas() {
  Cairo& c = *cairo_;
  if (!c.finished) finish();
  pango_font_description_free(c.font);
  g_object_unref(c.layout);
  cairo_destroy(c.cr);
  cairo_surface_destroy(c.surface);
}

void PdfCanvas::newPage() { cairo_show_page(cairo_->cr); }

void PdfCanvas::rect(double x, double y, double w, double h, Rgb fill) {
  cairo_t* cr = cairo_->cr;
  cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void PdfCanvas::line(double x1, double y1, double x2, double y2, Rgb stroke, double width) {
  cairo_t* cr = cairo_->cr;
  cairo_set_source_rgb(cr, stroke.r, stroke.g, stroke.b);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void PdfCanvas::text(double x, double y, const std::string& utf8, const TextStyle& style) {
  Cairo& c = *cairo_;
  c.prepare(utf8, style.size, style.bold);
  double width = c.width();
  double squeeze = style.maxWidth > 0 && width > style.maxWidth ? style.maxWidth / width : 1;
  width *= squeeze;
  double shift = style.anchor == Anchor::start    ? 0
                 : style.anchor == Anchor::middle ? -width / 2
                                                  : -width;
  double baseline = pango_units_to_double(pango_layout_get_baseline(c.layout));
  cairo_save(c.cr);
  cairo_translate(c.cr, x, y);
  // y grows downwards, so counter-clockwise on the page is a negative angle.
  cairo_rotate(c.cr, -style.rotateDegrees * std::numbers::pi / 180);
  cairo_translate(c.cr, shift, 0);
  cairo_scale(c.cr, squeeze, 1);
  cairo_move_to(c.cr, 0, -baseline);
  cairo_set_source_rgb(c.cr, style.colour.r, style.colour.g, style.colour.b);
  pango_cairo_show_layout(c.cr, c.layout);
  cairo_restore(c.cr);
}

double PdfCanvas::textWidth(const std::string& utf8, double size) {
  cairo_->prepare(utf8, size, false);
  return cairo_->width();
}

bool PdfCanvas::finish() {
  Cairo& c = *cairo_;
  if (!c.finished) {
    c.finished = true;
    cairo_surface_finish(c.surface);
    c.out->flush();
    c.ok = cairo_status(c.cr) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_status(c.surface) == CAIRO_STATUS_SUCCESS && c.out->good();
  }
  return c.ok;
}

}  // namespace senrok::pages
