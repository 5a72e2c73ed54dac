// An SVG drawing read back for tests: the element tree with its attributes
// and text, and the groups a canvas named.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace senrok {

struct SvgElement {
  std::string name;  // "svg", "g", "rect", "line", "text"
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data of a <text>
  std::vector<SvgElement> children;

  // A numeric attribute; fails the test when it is missing.
  double number(const std::string& attribute) const;
  bool is(const std::string& groupClass) const;

  // Descendants (not this element) in document order: groups of a class,
  // or elements of a name.
  std::vector<const SvgElement*> groups(const std::string& groupClass) const;
  std::vector<const SvgElement*> elements(const std::string& elementName) const;
  // The texts of every <text> below, in order.
  std::vector<std::string> texts() const;
};

// Parses a whole document; fails the test and returns an empty element
// when it is not well-formed XML.
SvgElement parseSvg(const std::string& document);

}  // namespace senrok
