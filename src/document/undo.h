#ifndef VORNET_DOCUMENT_UNDO_H_
#define VORNET_DOCUMENT_UNDO_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "document/project.h"

namespace vornet::document {

// Undo snapshots: every command that changes a project's table first
// writes the whole table to a file in the project's undo directory
// ("VornetUnDoAll" files); UndoLast restores and discards the newest one.

// Called by every table-changing command before it changes anything. Does
// nothing while project.undo_suspended is set or max_undo is below 0.5.
// A file that cannot be written is reported; the command may go on.
core::Status TakeUndoSnapshot(Project& project, std::string_view label);

// The "&UnDo" command: restores the newest snapshot, deletes its file and
// drops its entry. A file without the header changes nothing.
core::Status UndoLast(Project& project);

// Caption of the "&UnDo" command: "&UnDo (" + newest label + ")", or
// "&UnDo" while there is no snapshot (the command is then disabled).
std::string UndoCaption(const Project& project);

// Crash restore into a new, empty project: reads `file` as the newest
// snapshot (label "Restore"), deletes it and sets `modified`.
core::Status RestoreFromUndoFile(Project& project,
                                 const std::filesystem::path& file);

// The snapshots a crash left behind: for each stem the newest file, in
// the order of the sorted directory listing.
std::vector<std::filesystem::path> FindCrashRestoreFiles(
    const std::filesystem::path& undo_directory);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_UNDO_H_
