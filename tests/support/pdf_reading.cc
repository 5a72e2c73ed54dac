/*
 * Runs pdftotext through the shell, picks words and page starts out of its bounding-box HTML, and
 * sorts the words into page, row and column to rebuild text lines. gridText takes words in the
 * coordinates pdfWords gives, and its rows can be compared with expected lines once asPrinted has
 * reduced those to the same blanks. A failed command yields no words rather than an error, so
 * popplerMissing is what tells an absent tool from an empty document.
 */
#include "support/pdf_reading.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include "text/character_cells.h"
#include "text/utf8.h"

namespace senrok {
namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

std::string unescaped(std::string text) {
  // &amp; comes last so that text is decoded only once: &amp;lt; becomes &lt; and not <.
  static const std::pair<std::string, std::string> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, entity.size(), plain);
    }
  }
  return text;
}

}  // namespace

std::string popplerMissing() {
  for (const char* tool : {"pdftotext", "pdffonts"}) {
    std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    if (std::system(probe.c_str()) != 0)
      return std::string(tool) + " not installed (Debian poppler-utils)";
  }
  return {};
}

std::optional<std::string> commandOutput(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  int status = ::pclose(pipe);
  // A command ended by a signal has no exit status, so WIFEXITED is tested first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

std::vector<PdfWord> pdfWords(const std::string& pdfPath) {
  std::vector<PdfWord> words;
  std::optional<std::string> html = commandOutput("pdftotext -bbox " + quoted(pdfPath) + " -");
  if (!html) return words;
  static const std::regex tag(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  int page = -1;
  for (std::sregex_iterator it(html->begin(), html->end(), tag), end; it != end; ++it) {
    const std::smatch& m = *it;
    // The page alternative has no capture groups, so an unmatched first group marks a new page;
    // counting from -1 gives the first page 0.
    if (!m[1].matched) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                     unescaped(m[5])});
  }
  return words;
}

GridText gridText(const std::vector<PdfWord>& words, const CellGrid& grid) {
  // page -> row -> column -> word
  std::map<int, std::map<int, std::map<int, std::string>>> pages;
  std::map<int, std::string> above;
  GridText out;
  int lastPage = 0;
  for (const PdfWord& w : words) {
    lastPage = std::max(lastPage, w.page);
    double middle = (w.yMin + w.yMax) / 2;
    // The middle decides the row: top 50, rowHeight 12 and a middle of 68 give 1.5, so row 1.
    // floor keeps a middle just above the top negative, where the cast alone would give row 0.
    int row = static_cast<int>(std::floor((middle - grid.top) / grid.rowHeight));
    double at = (w.xMin - grid.left) / grid.cellWidth;
    int column = static_cast<int>(std::lround(at));
    if (row < 0) {
      std::string& text = above[w.page];
      text += (text.empty() ? "" : " ") + w.text;
      continue;
    }
    double width = fixedCellsOfUtf8(w.text) * grid.cellWidth;
    bool several = codePointsOf(w.text).size() > 1;
    bool off = std::abs(at - column) * grid.cellWidth > 0.05 ||
               (several && std::abs(w.xMax - w.xMin - width) > 0.05);
    if (off) ++out.offGrid;
    pages[w.page][row][column] = w.text;
  }
  for (int page = 0; page <= lastPage; ++page) {
    // pages[page] creates an empty entry for a page without words, so one before the last still
    // gets rowsPerPage blank rows.
    const auto& rows = pages[page];
    int count = page < lastPage ? grid.rowsPerPage : rows.empty() ? 0 : rows.rbegin()->first + 1;
    for (int row = 0; row < count; ++row) {
      std::string line;
      int cells = 0;
      auto found = rows.find(row);
      if (found != rows.end()) {
        for (const auto& [column, text] : found->second) {
          // Counts cells, not bytes: after a four-cell word at column 0, a word at column 6 gets
          // two blanks.
          if (column > cells) line.append(column - cells, ' '), cells = column;
          line += text;
          cells += fixedCellsOfUtf8(text);
        }
      }
      out.rows.push_back(line);
    }
    out.aboveGrid.push_back(above[page]);
  }
  return out;
}

std::string asPrinted(const std::string& utf8) {
  std::string out;
  for (size_t at = 0; at < utf8.size();) {
    if (utf8.compare(at, 3, "\u3000") == 0) {
      out += "  ";
      at += 3;
    } else {
      out += utf8[at++];
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace senrok
