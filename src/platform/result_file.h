// A result file: the lines of one menu cycle in Shift-JIS with CR LF, as the
// original's files were.
#pragma once

#include <cstdio>
#include <string>

#include "services/destinations.h"

namespace senrok {

class ResultFile : public OpenDestination {
 public:
  // Creates or empties the file and holds it until closed; throws
  // SenrokError by errno, kFileAlreadyOpen when another holds it.
  explicit ResultFile(const std::string& utf8Path);
  ~ResultFile() override;
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  void write(std::string_view sjis) override;
  void endLine() override;
  void close() override;

 private:
  std::string path_;
  std::FILE* file_;
};

}  // namespace senrok
