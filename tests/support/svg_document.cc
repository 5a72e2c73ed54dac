/*
 * Builds an element tree from expat's callbacks and searches it. Parsing keeps a stack of open
 * elements: a start tag adds a child to the innermost one, character data goes to it, and an end
 * tag pops it. Searches return pointers into the tree, so the parsed root must outlive their
 * results and stay unchanged.
 */
#include "support/svg_document.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace senrok {
namespace {

struct Builder {
  SvgElement root;
  std::vector<SvgElement*> open;
};

void start(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* b = static_cast<Builder*>(data);
  SvgElement element;
  element.name = name;
  for (int i = 0; attributes[i]; i += 2) element.attributes[attributes[i]] = attributes[i + 1];
  if (b->open.empty()) {
    b->root = std::move(element);
    b->open.push_back(&b->root);
  } else {
    b->open.back()->children.push_back(std::move(element));
    // Growing children may move earlier siblings, but those are closed by now, so no pointer on
    // the stack refers to them.
    b->open.push_back(&b->open.back()->children.back());
  }
}

void end(void* data, const XML_Char*) { static_cast<Builder*>(data)->open.pop_back(); }

void characters(void* data, const XML_Char* s, int length) {
  auto* b = static_cast<Builder*>(data);
  // expat may deliver one run of text in several calls, hence append.
  if (!b->open.empty()) b->open.back()->text.append(s, static_cast<size_t>(length));
}

template <typename Match>
void collect(const SvgElement& e, const Match& match, std::vector<const SvgElement*>& out) {
  for (const SvgElement& c : e.children) {
    // Adding a parent before its descendants gives document order.
    if (match(c)) out.push_back(&c);
    collect(c, match, out);
  }
}

}  // namespace

double SvgElement::number(const std::string& attribute) const {
  auto it = attributes.find(attribute);
  // A non-fatal check: the test fails but goes on, so the missing case still needs a value.
  EXPECT_NE(it, attributes.end()) << "<" << name << "> has no " << attribute;
  return it == attributes.end() ? 0 : std::strtod(it->second.c_str(), nullptr);
}

bool SvgElement::is(const std::string& groupClass) const {
  auto it = attributes.find("class");
  // Compares the whole attribute, so class "a b" does not match "a".
  return name == "g" && it != attributes.end() && it->second == groupClass;
}

std::vector<const SvgElement*> SvgElement::groups(const std::string& groupClass) const {
  std::vector<const SvgElement*> out;
  collect(
      *this, [&](const SvgElement& e) { return e.is(groupClass); }, out);
  return out;
}

std::vector<const SvgElement*> SvgElement::elements(const std::string& elementName) const {
  std::vector<const SvgElement*> out;
  collect(
      *this, [&](const SvgElement& e) { return e.name == elementName; }, out);
  return out;
}

std::vector<std::string> SvgElement::texts() const {
  std::vector<std::string> out;
  for (const SvgElement* t : elements("text")) out.push_back(t->text);
  return out;
}

SvgElement parseSvg(const std::string& document) {
  Builder b;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &b);
  XML_SetElementHandler(parser, start, end);
  XML_SetCharacterDataHandler(parser, characters);
  // The final 1 marks the end of the input, so an unclosed element is an error.
  bool ok =
      XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
  EXPECT_TRUE(ok) << "not well-formed at line " << XML_GetCurrentLineNumber(parser) << ": "
                  << XML_ErrorString(XML_GetErrorCode(parser));
  XML_ParserFree(parser);
  return ok ? std::move(b.root) : SvgElement{};
}

}  // namespace senrok
