// The configuration file from the disk, for each program's main.
#pragma once

#include <optional>
#include <string>

#include "base/error.h"
#include "base/function_ref.h"
#include "base/settings.h"

namespace senrok {

// The configuration file at `path` (see configFilePath); nothing where
// there is no path or no file. A file that is there but cannot be read
// costs only its settings: `unreadable` hears why.
std::optional<ConfigFile> readConfigFile(const std::optional<std::string>& path,
                                         FunctionRef<void(ErrorNumber)> unreadable);

}  // namespace senrok
