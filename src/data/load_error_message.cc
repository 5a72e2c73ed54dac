#include "data/load_error_message.h"

#include "text/mask.h"
#include "text/sjis.h"

namespace senrok {

Text loadErrorMessage(const LoadError& error) {
  if (error.region() == ErrorRegion::fareTable) return sj("UNCHIN.DATファイルがありません。");
  if (error.number() == kFileNotFound || error.number() == kPathNotFound) {
    return sj("データファイルがありません。");
  }
  if (error.number() == kOutOfStringSpace) return sj("文字列領域が不足しました。");
  return sj("ファイルエラーです。") + writeMask(kBlockMask, {error.block(), error.firstTrainName()});
}

std::string loadFailureLine(const LoadError& error) {
  std::string line = "senrok: could not load " + error.file() + ": " + describeError(error.number());
  if (error.region() == ErrorRegion::routeData && error.block() > 0) {
    line += " in line block " + std::to_string(error.block());
  }
  return line;
}

}  // namespace senrok
