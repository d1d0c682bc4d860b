#ifndef VORNET_IO_FILE_BYTES_H_
#define VORNET_IO_FILE_BYTES_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/project.h"
#include "io/file_report.h"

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

// The tail both writers share: refuses a read-only target, writes the
// bytes `compose` makes (it lists what the form cannot store) atomically,
// and on success records the file in the project (`file_name`,
// `file_writable`, `modified` false). On failure the old file and the
// project stay as they were.
WriteReport WriteComposedFile(
    document::Project& project, const std::filesystem::path& path,
    const std::function<std::string(std::vector<UnstorableText>*)>& compose);

}  // namespace vornet::io

#endif  // VORNET_IO_FILE_BYTES_H_
