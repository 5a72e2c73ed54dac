#include "platform/cached_dictionary.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>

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
  std::string line;
  if (!std::getline(in, line) || line != kHeading + identity_) return;
  while (std::getline(in, line)) {
    std::vector<std::string_view> fields = tabFields(line);
    kept_[std::string(fields.front())] = std::vector<std::string>(fields.begin() + 1, fields.end());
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
