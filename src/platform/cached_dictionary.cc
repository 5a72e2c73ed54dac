#include "platform/cached_dictionary.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/replacing_file.h"
#include "text/text.h"

namespace senrok {
namespace {

// More names than any few networks hold: past it the file starts afresh.
constexpr size_t kMostKept = 50000;
constexpr const char* kHeading = "senrok readings 1\t";

bool makeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::optional<std::string> cacheDirectory(const std::optional<std::string>& cacheHome,
                                          const std::optional<std::string>& home) {
  if (cacheHome && !cacheHome->empty() && (*cacheHome)[0] == '/') return *cacheHome + "/senrok";
  if (home && !home->empty() && (*home)[0] == '/') return *home + "/.cache/senrok";
  return std::nullopt;
}

CachedDictionary::CachedDictionary(ReadingDictionary& inner, std::optional<std::string> directory)
    : inner_(inner), directory_(std::move(directory)) {}

CachedDictionary::~CachedDictionary() {
  if (changed_) save();
}

// The file's lines: the heading with the identity, then one name a line
// with its readings after it, separated by tabs.
void CachedDictionary::load() {
  loaded_ = true;
  identity_ = inner_.identity();
  if (!directory_ || identity_.empty()) return;
  std::ifstream in(*directory_ + "/readings", std::ios::binary);
  std::ostringstream whole;
  if (in) whole << in.rdbuf();
  std::string bytes = std::move(whole).str();
  std::string_view rest = bytes;
  auto nextLine = [&rest] {
    size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
  };
  if (nextLine() != kHeading + identity_) return;
  // Read in one piece and cut in place: a large network has thousands of
  // names, and a string for each line cost a start.
  kept_.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')));
  while (!rest.empty()) {
    std::vector<std::string_view> fields = tabFields(nextLine());
    kept_[std::string(fields.front())].assign(fields.begin() + 1, fields.end());
  }
}

std::vector<std::string> CachedDictionary::readingsOf(std::string_view utf8) {
  if (!loaded_) load();
  std::string name(utf8);
  if (auto it = kept_.find(name); it != kept_.end()) return it->second;
  std::vector<std::string> readings = inner_.readingsOf(utf8);
  // Only what a name can be: a line of its own without tabs.
  if (!identity_.empty() && name.find_first_of("\t\n\r") == std::string::npos) {
    if (kept_.size() >= kMostKept) kept_.clear();
    kept_[name] = readings;
    changed_ = true;
  }
  return readings;
}

void CachedDictionary::save() {
  if (!directory_ || !makeFolders(*directory_)) return;
  ReplacingFile file(*directory_ + "/readings");
  if (!file.open()) return;
  file.stream() << kHeading << identity_ << '\n';
  for (const auto& [name, readings] : kept_) {
    file.stream() << name;
    for (const std::string& r : readings) file.stream() << '\t' << r;
    file.stream() << '\n';
  }
  file.commit();
}

}  // namespace senrok
