#include "platform/history_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/sjis.h"
#include "terminal/line_editor.h"

namespace senrok {
namespace {

// Creates each missing folder of `path`, for the user alone.
int makeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) break;
  }
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

bool writeAll(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A line that could have been typed: characters with a Shift-JIS form, no
// control characters, at most kMaxLineBytes in Shift-JIS.
bool typeable(std::string_view utf8) {
  std::optional<Text> sjis = utf8ToSjis(utf8);
  if (!sjis || sjis->empty() || sjis->size() > kMaxLineBytes) return false;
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

std::string HistoryFiles::pathOf(LineKind kind) const {
  return *directory_ + (kind == LineKind::station ? "/stations.history" : "/file-names.history");
}

void HistoryFiles::note(const std::string& path, int error) {
  if (problem_.empty()) problem_ = "senrok: history not kept in " + path + ": " + std::strerror(error);
}

std::vector<std::string> HistoryFiles::load(LineKind kind) {
  std::vector<std::string> lines;
  if (!directory_ || kind == LineKind::plain) return lines;
  std::string path = pathOf(kind);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) note(path, errno);  // no history yet is no failure
    return lines;
  }
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      note(path, errno);
      ::close(fd);
      return lines;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line = std::string_view(bytes).substr(at, end - at);
    if (typeable(line)) lines.emplace_back(line);
    at = end + 1;
  }
  return lines;
}

void HistoryFiles::save(LineKind kind, const std::vector<std::string>& lines) {
  if (!directory_ || kind == LineKind::plain) return;
  std::string path = pathOf(kind);
  if (int error = makeFolders(*directory_)) return note(*directory_, error);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  // Written beside the file and renamed over it: the file is the old one or
  // the new one, never a part.
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return note(path, errno);
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) written = false, error = errno;
  if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return;
  if (written) error = errno;
  ::unlink(temporary.c_str());
  note(path, error);
}

}  // namespace senrok
