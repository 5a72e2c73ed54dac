#include "platform/result_file.h"

#include <cerrno>

#include "base/error.h"
#include "platform/disk_files.h"

namespace senrok {

ResultFile::ResultFile(const std::string& utf8Path)
    : path_(utf8Path), file_(std::fopen(utf8Path.c_str(), "wbe")) {
  if (!file_) throw SenrokError(errorNumberForErrno(errno, path_));
}

ResultFile::~ResultFile() {
  if (file_) std::fclose(file_);
}

void ResultFile::write(std::string_view sjis) {
  if (file_ && std::fwrite(sjis.data(), 1, sjis.size(), file_) != sjis.size()) {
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
