/*
 * Holds the file access that the readers and writers share: reading a whole file, judging write
 * permission, and the common tail of a write. That tail refuses read-only targets and updates the
 * project only after the atomic write has succeeded.
 */
#include "io/file_bytes.h"

#include <fstream>
#include <system_error>

#include "document/atomic_file.h"

namespace vornet::io {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  // The size only reserves memory; when it cannot be read, the string simply grows.
  const auto size = std::filesystem::file_size(path, error);
  if (!error) bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  // A short last read sets failbit but still reports its bytes in gcount, which the second test
  // catches: a 70000-byte file comes in as 65536 and then 4464 bytes, and the loop stops once
  // gcount is 0.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool FileIsWritable(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return false;
  using std::filesystem::perms;
  return (status.permissions() & (perms::owner_write | perms::group_write |
                                  perms::others_write)) != perms::none;
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
  std::error_code error;
  // A path that does not exist is not read-only, so new files can be created.
  return std::filesystem::exists(path, error) && !FileIsWritable(path);
}

WriteReport WriteComposedFile(
    document::Project& project, const std::filesystem::path& path,
    const std::function<std::string(std::vector<UnstorableText>*)>& compose) {
  WriteReport report;
  if (IsReadOnlyFile(path)) {
    report.status = core::Status(core::StatusCode::kIoError, kWriteAccessError);
    return report;
  }
  const std::string bytes = compose(&report.unstorable);
  if (!document::WriteFileAtomically(path, bytes).ok()) {
    report.status = core::Status(core::StatusCode::kIoError, kWriteAccessError);
    // Nothing was written, so no unstorable text is reported.
    report.unstorable.clear();
    return report;
  }
  project.file_name = path.string();
  project.file_writable = true;
  project.modified = false;
  return report;
}

}  // namespace vornet::io
