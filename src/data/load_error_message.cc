/*
 * Words a failed load in two ways: a short Shift-JIS message chosen by region and error number,
 * and one UTF-8 line with the file, the cause and a next step.
 */
#include "data/load_error_message.h"

#include "text/mask.h"
#include "text/sjis.h"

namespace senrok {

Text loadErrorMessage(const LoadError& error) {
  // The region decides before the number, so every fare table error gets this text whatever its
  // cause.
  if (error.region() == ErrorRegion::fareTable) return sj("UNCHIN.DATファイルがありません。");
  if (error.number() == kFileNotFound || error.number() == kPathNotFound) {
    return sj("データファイルがありません。");
  }
  if (error.number() == kOutOfStringSpace) return sj("文字列領域が不足しました。");
  return sj("ファイルエラーです。") +
         writeMask(kBlockMask, {error.block(), error.firstTrainName()});
}

std::string loadFailureLine(const LoadError& error) {
  const std::string& file = error.file();
  size_t slash = file.rfind('/');
  // The slash stays on the directory: "examples/SENROK.DAT" gives "examples/".
  std::string directory =
      slash == std::string::npos ? "the current directory" : file.substr(0, slash + 1);
  std::string line = "senrok: could not load " + file + ": " + describeError(error.number());
  // Block 0 means the failure came before the first block, so no block is named.
  if (error.region() == ErrorRegion::routeData && error.block() > 0) {
    line += " in line block " + std::to_string(error.block());
  }
  line += " (looked in " + directory + "); ";
  bool missing = error.number() == kFileNotFound || error.number() == kPathNotFound;
  if (missing) {
    return line +
           "point DAT at the directory of the data (DAT=examples at the top of the source tree, "
           "DAT=/usr/share/senrok/examples for the installed sample) or name the file with /D";
  }
  return line + "senrok --check names every fault";
}

}  // namespace senrok
