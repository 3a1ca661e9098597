#pragma once
// Reading a small file whole, as a table or section is imported: only a plain file is read
// (a pipe or a device could block or never end), and only up to a size.
#include <cstddef>
#include <optional>
#include <string>

namespace qelvan::files {

struct FileBytes {
    std::optional<std::string> bytes;
    std::string error; // what is wrong, naming the path, when there are no bytes
};

// The bytes of the plain file at `path`, when it holds at most `limit` of them.
FileBytes readFileBytes(const std::string& path, std::size_t limit);

} // namespace qelvan::files
