#ifndef VORNET_DOCUMENT_UNDO_H_
#define VORNET_DOCUMENT_UNDO_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "document/project.h"
#include "document/table.h"

namespace vornet::document {

// Undo snapshots: every command that changes a project's table first
// writes the whole table to a file in the project's undo directory
// ("VornetUnDoAll" files); UndoLast restores and discards the newest one.
// There is no redo. Because the snapshots are files, the newest one of
// each project also survives a crash and can be restored at the next
// start.
//
// A snapshot file is named undo_directory / (undo_stem + "." + three
// decimal digits of undo_counter, 000 to 255) and holds, in the record
// encoding of record_stream.h:
//   "VornetUnDoAll"                     line
//   sort column (-1 unsorted)           int32
//   sort direction (1 descending)       int32
//   C (6 + extra columns), R (rows)     int32, int32
//   columns 0, 2, 3, 4, 5, 6 of each row in insertion order    R x 6 lines
//   per extra column 7..C: header, value list    line, line
//                          editable (1/0), width in pixels     int32, int32
//   per row, per extra column: the cell                     R x (C-6) lines
// The global comment and the chart labels are not part of a snapshot.
//
// Texts with characters above U+00FF (or bytes that are not UTF-8) do not
// fit one byte per character. Their exact text follows the items above
// in an optional trailer that older readers never reach:
//   "VornetUnDoWide"                    line
//   N                                   int32
//   N x (index of the line among the text lines of the rows, column
//        definitions and extra cells, from 0: int32; the text's UTF-8
//        bytes, one byte per character: line)
// so that an undo gives back exactly the text the table held.

// Called by every table-changing command before it changes anything. Does
// nothing while project.undo_suspended is set or max_undo is below 0.5.
// On success appends an entry (file, label), advances undo_counter (255
// wraps to 0) and deletes the oldest files while more than max_undo
// entries exist. The table, its sort state and selection are not touched.
// A file that cannot be written adds no entry and is reported
// (kIoError); the command may go on.
core::Status TakeUndoSnapshot(Project& project, std::string_view label);

// The "&UnDo" command: restores the newest snapshot into the table (sorted
// again as it was), deletes its file and drops its entry; sets
// density_stale and shows the text view unless the text or stereogram view
// is shown. Does not set `modified`. A file that cannot be read, lacks the
// header or is damaged changes nothing and is reported. With no entry
// there is nothing to do (Ok).
core::Status UndoLast(Project& project);

// Caption of the "&UnDo" command: "&UnDo (" + newest label + ")", or
// "&UnDo" while there is no snapshot (the command is then disabled).
std::string UndoCaption(const Project& project);

// Crash restore into a new, empty project: reads `file` as the newest
// snapshot (label "Restore"), deletes it and sets `modified`. When the file
// cannot be restored, the project is left as it was and the file stays.
core::Status RestoreFromUndoFile(Project& project,
                                 const std::filesystem::path& file);

// The snapshots a crash left behind: the regular files of
// `undo_directory` whose names begin with "{", grouped by stem (the path
// up to the first "." of the file name); for each stem the file with the
// newest modification time (equal times: the later name), in the order in
// which the stems first appear in the name-sorted listing. Empty when the
// directory does not exist.
std::vector<std::filesystem::path> FindCrashRestoreFiles(
    const std::filesystem::path& undo_directory);

// --- The file content, without files -------------------------------------

// The bytes of a snapshot of `table` (the layout above).
std::string WriteUndoSnapshot(const Table& table);

// Reads snapshot bytes into `table`: on success its rows, extra columns
// and sort state are those of the snapshot (sorted again by the stored
// column and direction); the widths of columns 1 to 6 and the header
// notation stay. On failure (no header: kFormatError; negative counts or
// counts the bytes could not hold: kCorrupt) `table` is unchanged.
core::Status ReadUndoSnapshot(std::string_view bytes, Table& table);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_UNDO_H_
