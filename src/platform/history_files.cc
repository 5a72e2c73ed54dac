#include "platform/history_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/write_all.h"
#include "terminal/line_editor.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Creates each missing folder of `path`, for the user alone.
int makeFolders(const std::string& path) {
  // The search starts at 1 to pass over the leading slash. "/a/b" makes "/a", then finds no
  // further slash, makes "/a/b" whole and stops.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) break;
  }
  // mkdir also says EEXIST for an ordinary file, so the last component is checked to be a folder.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// A line that could have been typed: characters with a Shift-JIS form, no
// control characters, at most kMaxLineBytes in Shift-JIS.
bool typeable(std::string_view utf8) {
  std::optional<Text> sjis = utf8ToSjis(utf8);
  if (!sjis || sjis->empty() || sjis->size() > kMaxLineBytes) return false;
  // The second byte of a Shift-JIS pair is 0x40 or more and never 0x7F, so this byte-wise test
  // cannot mistake half a character for a control character.
  for (unsigned char c : *sjis) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> historyDirectory(const std::optional<std::string>& stateHome,
                                            const std::optional<std::string>& home) {
  if (stateHome && !stateHome->empty() && (*stateHome)[0] == '/') return *stateHome + "/senrok";
  if (home && !home->empty() && (*home)[0] == '/') return *home + "/.local/state/senrok";
  return std::nullopt;
}

// Dereferences the directory, so callers must first have made sure there is one.
std::string HistoryFiles::pathOf(LineKind kind) const {
  return *directory_ + (kind == LineKind::station ? "/stations.history" : "/file-names.history");
}

void HistoryFiles::note(const std::string& path, const std::string& reason) {
  if (problem_.empty()) problem_ = "senrok: history not kept in " + path + ": " + reason;
}

// The newest bytes of a history file: of a regular file only (a FIFO or a
// device would block the prompt or never end), opened without waiting, and
// at most what kHistoryLines of the longest typed lines take in UTF-8.
HistoryFiles::Read HistoryFiles::readNewest(const std::string& path) {
  constexpr size_t kMostBytes = kHistoryLines * (3 * kMaxLineBytes + 1);
  Read read;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) read.problem = std::strerror(errno);  // none yet is no failure
    return read;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    read.problem = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    read.problem = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
  } else {
    const auto most = static_cast<off_t>(kMostBytes);
    off_t from = st.st_size > most ? st.st_size - most : 0;
    read.bytes.resize(kMostBytes);
    size_t got = 0;
    while (got < kMostBytes) {
      ssize_t n =
          ::pread(fd, read.bytes.data() + got, kMostBytes - got, from + static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) read.problem = std::strerror(errno);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    read.bytes.resize(got);
    // A line cut by where the reading began is no line.
    if (from > 0) read.bytes.erase(0, std::min(read.bytes.size(), read.bytes.find('\n') + 1));
  }
  ::close(fd);
  if (!read.problem.empty()) read.bytes.clear();
  return read;
}

std::vector<std::string> HistoryFiles::linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line = std::string_view(bytes).substr(at, end - at);
    if (typeable(line)) lines.emplace_back(line);
    at = end + 1;
  }
  return lines;
}

std::vector<std::string> HistoryFiles::load(LineKind kind) {
  if (!directory_ || kind == LineKind::plain) return {};
  std::string path = pathOf(kind);
  Read read = readNewest(path);
  if (!read.problem.empty()) note(path, read.problem);
  return linesOf(read.bytes);
}

void HistoryFiles::add(LineKind kind, const std::string& line) {
  if (!directory_ || kind == LineKind::plain) return;
  std::string path = pathOf(kind);
  if (int error = makeFolders(*directory_)) return note(*directory_, std::strerror(error));
  // Runs at the same time each add their line to what the file holds then,
  // one after the other: the folder is locked from the reading to the
  // rename, so that none replaces the file with a list that lacks another's.
  int folder = ::open(directory_->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return note(*directory_, std::strerror(errno));
  if (::flock(folder, LOCK_EX) != 0) {  // a stop signal: the run is ending
    ::close(folder);
    return;
  }
  Read read = readNewest(path);
  if (read.problem.empty()) {
    std::vector<std::string> lines = linesOf(read.bytes);
    if (lines.empty() || lines.back() != line) lines.push_back(line);
    if (lines.size() > kHistoryLines) lines.erase(lines.begin(), lines.end() - kHistoryLines);
    replace(path, lines);
  } else {
    note(path, read.problem);
  }
  ::close(folder);  // and with it the lock
}

void HistoryFiles::replace(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  // Written beside the file and renamed over it: the file is the old one or
  // the new one, never a part.
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return note(path, std::strerror(errno));
  int error = writeAll(fd, bytes.data(), bytes.size());
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) == 0) return;
  if (error == 0) error = errno;
  ::unlink(temporary.c_str());
  note(path, std::strerror(error));
}

}  // namespace senrok
