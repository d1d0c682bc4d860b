#include "document/atomic_file.h"

#include <atomic>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define VORNET_HAVE_FSYNC 1
#endif

namespace vornet::document {
namespace {

constexpr int kMaxNameAttempts = 16;

core::Status AccessError() {
  return core::Status(core::StatusCode::kIoError, "File access error");
}

// A name no other writer uses at the same moment: the process-wide
// counter separates writers of this program, the random part separates
// programs (and left-overs of an earlier run).
std::string TemporarySuffix() {
  static std::atomic<std::uint64_t> counter{0};
  static const std::uint64_t seed = [] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }();
  std::mt19937_64 mix(seed + counter.fetch_add(1));
  static constexpr char kHex[] = "0123456789abcdef";
  std::uint64_t bits = mix();
  std::string text(12, '0');
  for (char& c : text) {
    c = kHex[bits & 0xF];
    bits >>= 4;
  }
  return text;
}

#ifdef VORNET_HAVE_FSYNC
// Forces a file's or a directory's data to the disk.
bool SyncPath(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}
#endif

}  // namespace

core::Status WriteFileAtomically(const std::filesystem::path& path,
                                 std::string_view bytes,
                                 Durability durability) {
  if (path.filename().empty()) return AccessError();
  const std::filesystem::path directory = path.parent_path();
  // Built by appending: GCC 12 at -O2 warns (-Wrestrict, a known false
  // positive) on the chained operator+ form.
  std::string base = ".";
  base += path.filename().string();
  base += ".tmp-";

  std::filesystem::path temporary;
  std::error_code error;
  for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
    std::filesystem::path candidate = directory / (base + TemporarySuffix());
    if (!std::filesystem::exists(candidate, error) && !error) {
      temporary = std::move(candidate);
      break;
    }
  }
  if (temporary.empty()) return AccessError();

  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return AccessError();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return AccessError();
    }
  }

#ifdef VORNET_HAVE_FSYNC
  if (durability == Durability::kSynced && !SyncPath(temporary)) {
    std::filesystem::remove(temporary, error);
    return AccessError();
  }
#else
  (void)durability;
#endif

  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return AccessError();
  }

#ifdef VORNET_HAVE_FSYNC
  // Makes the rename itself durable; the new file is complete either way,
  // so a directory that cannot be synced is not a failure of the write.
  if (durability == Durability::kSynced) {
    SyncPath(directory.empty() ? std::filesystem::path(".") : directory);
  }
#endif
  return core::Status::Ok();
}

}  // namespace vornet::document
