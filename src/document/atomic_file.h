#ifndef VORNET_DOCUMENT_ATOMIC_FILE_H_
#define VORNET_DOCUMENT_ATOMIC_FILE_H_

#include <filesystem>
#include <string_view>

#include "core/status.h"

namespace vornet::document {

// How far a write must have got before WriteFileAtomically returns.
enum class Durability {
  // The bytes are handed to the operating system: they survive a crash of
  // the program but not necessarily a power failure. Enough for undo
  // snapshots, which only guard against the program ending abnormally.
  kFlushed,
  // The bytes are also forced to the disk before the rename (where the
  // platform offers it), so a power failure leaves the old or the new
  // file, never an empty one. For the user's own files.
  kSynced,
};

// Replaces the file at `path` by `bytes` so that the file is either the
// old one or the complete new one: the bytes go to a temporary file
// beside the target (same directory, so the rename cannot cross file
// systems), which is flushed, closed and then renamed over the target. On
// any failure the temporary file is removed, the old file is untouched
// and the result is a kIoError Status with the message "File access
// error", the text the writers show for a file they cannot write.
//
// The temporary file's name begins with "." and never with "{", so a
// left-over temporary is never mistaken for an undo snapshot.
core::Status WriteFileAtomically(const std::filesystem::path& path,
                                 std::string_view bytes,
                                 Durability durability = Durability::kSynced);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_ATOMIC_FILE_H_
