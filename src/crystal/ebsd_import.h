#ifndef VORNET_CRYSTAL_EBSD_IMPORT_H_
#define VORNET_CRYSTAL_EBSD_IMPORT_H_

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "crystal/cpr_reader.h"
#include "crystal/euler_data.h"
#include "document/options.h"

namespace vornet::crystal {

// The import of HKL Channel EBSD exports into a project's Euler data
// ("&EBSD data import"): the phase list, one Euler list row per measured
// point and the information text. Three file families:
//   - "Channel Text File" exports (".ctf", ctf_reader.h);
//   - Channel 5 projects: a ".cpr" description (cpr_reader.h) and the
//     ".crc" point data of the same name (crc_reader.h);
//   - Channel 4 projects: a ".cpr" description, the ".rec" point data of
//     the same name (rec_reader.h) and one HKL CRY file per phase
//     (cry_file.h), whose values are taken as they stand: lengths in
//     Angstrom, the Laue group in the EBSD numbering. A CRY file that
//     is missing or cannot be read leaves the phase "unknown" with
//     a = b = c = 1, alpha = beta = gamma = 90 and Laue group 1, and the
//     import goes on after an error message.
//
// Phases are in the EBSD Laue numbering 1..11, listed as
// PhaseListItem(phase, k) (euler_data.h); their cell lengths are taken as
// the files give them. Files are read point by point: memory grows with
// the Euler list only.
//
// The import stops at the first error and keeps what was read up to
// then. The engine shows no message box: every box the import would show
// is returned in order, for the shell to show.

enum class EbsdMessageKind {
  kWarning,
  kError,
};

struct EbsdMessage {
  EbsdMessageKind kind = EbsdMessageKind::kWarning;
  std::string text;  // the box text verbatim; line breaks are "\r"

  friend bool operator==(const EbsdMessage&, const EbsdMessage&) = default;
};

struct EbsdImportReport {
  // Every message box, in the order shown; warnings that let the import go
  // on and the one that stopped it.
  std::vector<EbsdMessage> messages;
  // The message that stopped the import (kFormatError, or kIoError for a
  // file that cannot be read); Ok when it ran to its end.
  core::Status status;
  // The file was of a known kind and read to its end: show the Euler data
  // view.
  bool show_view = false;
  // ".ctf" lines after the table header that were not points (not 11
  // fields); they are skipped silently.
  std::int64_t skipped_lines = 0;
};

// The files beside a ".cpr" description. The file-system implementation
// is FileSystemCompanions; tests and fuzzing supply their own.
class EbsdCompanionFiles {
 public:
  virtual ~EbsdCompanionFiles() = default;
  // Whether the file of the description's name with `extension` (".crc",
  // ".rec", ".prj") exists.
  virtual bool Exists(std::string_view extension) = 0;
  // That file opened for binary reading; nullptr when it cannot be.
  virtual std::unique_ptr<std::istream> Open(std::string_view extension) = 0;
  // The CRY file `name`, looked up in the description's folder and then
  // in the EBSD options' CRY folder; nullptr when it is in neither.
  // `looked_up` is set to the path tried last.
  virtual std::unique_ptr<std::istream> OpenCry(std::string_view name,
                                                std::string& looked_up) = 0;
};

// Companion files on disk. Names are matched exactly first and then
// without regard to ASCII case, since the projects come from Windows.
class FileSystemCompanions : public EbsdCompanionFiles {
 public:
  FileSystemCompanions(std::filesystem::path description,
                       std::filesystem::path cry_directory);

  bool Exists(std::string_view extension) override;
  std::unique_ptr<std::istream> Open(std::string_view extension) override;
  std::unique_ptr<std::istream> OpenCry(std::string_view name,
                                        std::string& looked_up) override;

 private:
  std::filesystem::path description_;
  std::filesystem::path cry_directory_;
};

// The import command after the file was chosen: replaces `data` (its
// panel keeps its orientation type and indices; the memo is cleared) and
// reads the file by its extension, compared without regard to case:
// ".ctf" the text reader, ".cpr" the project reader; any other extension
// reads nothing. A file that cannot be opened gives the error "File
// access error!". When phases were read the first is selected and their
// PhaseInformation is appended to the information text.
EbsdImportReport ImportEbsdFile(const std::filesystem::path& path,
                                const document::EbsdOptions& options,
                                EulerData& data);

// The text reader on a stream; `file_name` (without folder) goes into the
// information text. Replaces `data` as ImportEbsdFile does.
EbsdImportReport ImportCtf(std::istream& in, std::string_view file_name,
                           EulerData& data);

// The project reader on a description already read; `file_name` (without
// folder) goes into the information text. Replaces `data` as
// ImportEbsdFile does.
EbsdImportReport ImportCpr(const CprDescription& description,
                           std::string_view file_name,
                           EbsdCompanionFiles& files, EulerData& data);

// Grid indices of a Channel 5 regular grid: when x_cells * y_cells
// equals the number of rows, row y + x * y_cells + 1 gets x in column 3
// and y in column 4 (y runs fastest). This is the established numbering
// that stored Euler files and their users rely on, although some exports
// (testDataEBSD.crc among them) appear to be written x-fastest. Returns
// whether they were written.
bool WriteGridIndices(std::vector<EulerListRow>& rows, std::int64_t x_cells,
                      std::int64_t y_cells);

// "File access error!": the chosen file or a data file cannot be read.
inline constexpr char kEbsdFileAccessError[] = "File access error!";
// The data file ended inside a record; the records before it are kept.
inline constexpr char kIncompleteRecord[] =
    "Incomplete record at the end of the data file!";

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_EBSD_IMPORT_H_
