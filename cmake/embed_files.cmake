# Writes OUTPUT, a C++ file that holds each of FILES (paths under SOURCE_DIR,
# separated by ",") as a byte array, and the lookup of embedded_files.h.
string(REPLACE "," ";" files "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS files)
  file(READ "${SOURCE_DIR}/${name}" hex HEX)
  string(LENGTH "${hex}" length)
  math(EXPR size "${length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND arrays "const char kFile${index}[] = {${bytes} 0};\n")
  string(APPEND entries "    {\"${name}\", {kFile${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by cmake/embed_files.cmake from the repository's files.
#include \"serve/embedded_files.h\"

#include <iterator>

namespace senrok::serve {
namespace {

${arrays}
struct Entry {
  std::string_view name, bytes;
};
const Entry kEntries[] = {
${entries}};

}  // namespace

bool findEmbeddedFile(std::string_view name, std::string_view& bytes) {
  for (const Entry& entry : kEntries) {
    if (entry.name == name) {
      bytes = entry.bytes;
      return true;
    }
  }
  bytes = {};
  return false;
}

}  // namespace senrok::serve
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
