// The messages by which a failed load is reported.
#pragma once

#include <string>

#include "base/error.h"
#include "text/text.h"

namespace senrok {

// The Shift-JIS message of a fare-table or route-data error (the caller ends
// it with a line end): "UNCHIN.DATファイルがありません。",
// "データファイルがありません。", "文字列領域が不足しました。", or
// "ファイルエラーです。" with the block and train name through "(##:@)".
// Errors of region none have no such message: see standardErrorMessage.
Text loadErrorMessage(const LoadError& error);

// One UTF-8 line for standard error that names the file that was being
// read, why it failed and the directory it was looked for in, and says what
// to do: how to point at the data when it is missing, else `senrok --check`
// (e.g. "senrok: could not load examples/SENROK.DAT: Input past end in line
// block 7 (looked in examples/); senrok --check names every fault").
std::string loadFailureLine(const LoadError& error);

}  // namespace senrok
