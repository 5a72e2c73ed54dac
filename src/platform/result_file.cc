#include "platform/result_file.h"

#include <cerrno>
#include <optional>

#include "common/error.h"
#include "common/sjis.h"
#include "platform/disk_files.h"

namespace senrok {

std::string resultFilePath(const Text& name) {
  static constexpr std::string_view kExtension = ".DAT";
  Text file = name;
  if (file.size() >= kExtension.size() && file.ends_with(kExtension)) {
    Text stem = file.substr(0, file.size() - kExtension.size());
    size_t kept = stem.find_last_not_of(' ');
    if (kept == Text::npos) throw SenrokError(kBadFileName);
    file = stem.substr(0, kept + 1) + Text(kExtension);
  }
  return utf8FileName(file);
}

ResultFile::ResultFile(const std::string& utf8Path)
    : path_(utf8Path), file_(std::fopen(utf8Path.c_str(), "wbe")) {
  if (!file_) throw SenrokError(errorNumberForErrno(errno, path_));
}

ResultFile::~ResultFile() {
  if (file_) std::fclose(file_);
}

void ResultFile::write(const Text& text) {
  if (file_ && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    throw SenrokError(errorNumberForErrno(errno, path_));
  }
}

void ResultFile::endLine() { write("\r\n"); }

void ResultFile::close() {
  if (!file_) return;
  bool failed = std::ferror(file_) != 0;
  failed |= std::fclose(file_) != 0;
  int err = errno;
  file_ = nullptr;
  if (failed) throw SenrokError(errorNumberForErrno(err, path_));
}

}  // namespace senrok
