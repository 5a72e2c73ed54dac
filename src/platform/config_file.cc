/*
 * Wraps DiskFiles so that a caller gets the file or nothing, with a SenrokError passed to
 * `unreadable`.
 */
#include "platform/config_file.h"

#include "platform/disk_files.h"

namespace senrok {

std::optional<ConfigFile> readConfigFile(const std::optional<std::string>& path,
                                         FunctionRef<void(ErrorNumber)> unreadable) {
  if (!path) return std::nullopt;
  try {
    std::optional<std::string> bytes = DiskFiles().readFileIfAny(*path);
    if (bytes) return ConfigFile{*path, std::move(*bytes)};
  } catch (const SenrokError& error) {
    // Still possible: the file can vanish between readFileIfAny's stat and its open.
    if (error.number() != kFileNotFound && error.number() != kPathNotFound) {
      unreadable(error.number());
    }
  }
  return std::nullopt;
}

}  // namespace senrok
