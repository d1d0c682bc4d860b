#ifndef VORNET_IO_FILE_BYTES_H_
#define VORNET_IO_FILE_BYTES_H_

#include <filesystem>
#include <optional>
#include <string>

namespace vornet::io {

// The whole content of a regular file, or nullopt when it cannot be
// opened or read (missing, a directory, no permission).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Whether the file is not read-only: it exists and some write permission
// bit is set (the read-only attribute of the platforms these files come
// from clears them all).
bool FileIsWritable(const std::filesystem::path& path);

// Whether `path` names an existing file that is read-only. The writers
// refuse to replace such a file: writing through a temporary file and a
// rename would otherwise replace it regardless of its attribute.
bool IsReadOnlyFile(const std::filesystem::path& path);

}  // namespace vornet::io

#endif  // VORNET_IO_FILE_BYTES_H_
