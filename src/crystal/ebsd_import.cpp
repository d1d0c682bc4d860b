/*
 * Imports an EBSD map from a ".ctf" file or from a ".cpr" description with its companion files
 * into EulerData. Each import first resets the data except the orientation panel, then fills
 * phases, list rows, column headers and information text. ImportRun collects warnings and errors
 * along the way and, on every exit, selects the first phase and appends the phase descriptions.
 * FileSystemCompanions locates companion files by name with letter case ignored, next to the
 * description file and, for ".cry" files, also in a configured folder.
 */
#include "crystal/ebsd_import.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "crystal/crc_reader.h"
#include "crystal/cry_file.h"
#include "crystal/ctf_reader.h"
#include "crystal/rec_reader.h"
#include "io/codepage.h"

namespace vornet::crystal {
namespace {

namespace fs = std::filesystem;

// Euler list columns (1-based, as the headers name them) that an import
// renames.
constexpr std::size_t kColumn9 = 8;
// Indices into the list headers, whose cell 0 holds the row number, so data cell 7 lands in column
// 9 and data cell 10 in column 12.
constexpr std::size_t kColumn12 = 11;

// A CRY file is five short lines; more than this is not one.
constexpr std::size_t kMaxCryBytes = 64 * 1024;

// The buffer is cut back to what was actually read, so a file shorter than the limit gives just
// its bytes and an unreadable stream gives an empty string.
std::string ReadAtMost(std::istream& in, std::size_t limit) {
  std::string bytes(limit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Only ASCII letters are folded; other bytes, such as UTF-8 sequences, are compared as they are.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Step 1 of the import: phases, list, memo and information text go; the
// panel keeps its orientation type and indices.
void ResetEulerData(EulerData& data) {
  // The panel is moved out, the data rebuilt from defaults, and the panel put back. The order
  // matters: assigning a fresh EulerData first would lose the panel.
  OrientationRequest panel = std::move(data.panel);
  data = EulerData{};
  data.panel = std::move(panel);
  data.panel.memo.clear();
  // -1 means no phase is selected; Finish sets 0 once phases exist.
  data.panel.phase_index = -1;
}

// Collects the message boxes of one import.
class ImportRun {
 public:
  explicit ImportRun(EulerData& data) : data_(data) {}

  void Warn(std::string text) {
    report_.messages.push_back({EbsdMessageKind::kWarning, std::move(text)});
  }
  void Error(std::string text) {
    report_.messages.push_back({EbsdMessageKind::kError, std::move(text)});
  }
  // The message that ends the import.
  EbsdImportReport Stop(EbsdMessageKind kind, core::StatusCode code,
                        std::string text) {
    // Stop also runs Finish, so phases read before the failure are still selected and described in
    // the information text.
    report_.status = core::Status(code, text);
    report_.messages.push_back({kind, std::move(text)});
    return Finish();
  }
  // Import step 3: select the first phase and describe every phase.
  EbsdImportReport Finish() {
    if (!data_.phases.empty()) {
      data_.panel.phase_index = 0;
      data_.info_text += PhaseInformation(data_.phases);
    }
    return std::move(report_);
  }
  EbsdImportReport Completed() {
    // show_view is set only here, so a stopped import never asks for the view.
    report_.show_view = true;
    return Finish();
  }
  void set_skipped_lines(std::int64_t count) { report_.skipped_lines = count; }

  void AddPoint(EbsdPoint& point) {
    EulerListRow row;
    // Row numbers count from 1 and end in a colon: the third row added gets "3:".
    row.cells[0] = std::to_string(data_.rows.size() + 1);
    row.cells[0] += ':';
    for (std::size_t i = 0; i < EbsdPoint::kColumnCount; ++i) {
      // The point's strings are moved out. NextPoint and the record readers refill the same point,
      // so each cell must be fully rewritten per point.
      row.cells[i + 1] = std::move(point.cells[i]);
    }
    data_.rows.push_back(std::move(row));
  }

 private:
  EulerData& data_;
  EbsdImportReport report_;
};

std::optional<fs::path> FindIgnoringCase(const fs::path& folder,
                                         const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::error_code error;
  const fs::path exact = folder / name;
  // An exact name match is tried first. Only when it fails is the folder scanned for a name that
  // differs only in ASCII case.
  if (fs::is_regular_file(exact, error)) return exact;
  const std::string wanted = Lower(name);
  // An empty folder, as parent_path gives for a bare file name, means the current directory.
  const fs::path where = folder.empty() ? fs::path(".") : folder;
  // A directory error ends the scan, so an unreadable folder is treated as holding no match.
  for (fs::directory_iterator it(where, error), end; !error && it != end;
       it.increment(error)) {
    if (Lower(it->path().filename().string()) == wanted &&
        it->is_regular_file(error)) {
      return it->path();
    }
  }
  return std::nullopt;
}

std::unique_ptr<std::istream> OpenBinary(const fs::path& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!file->is_open()) return nullptr;
  return file;
}

}  // namespace

FileSystemCompanions::FileSystemCompanions(fs::path description,
                                           fs::path cry_directory)
    : description_(std::move(description)),
      cry_directory_(std::move(cry_directory)) {}

bool FileSystemCompanions::Exists(std::string_view extension) {
  // The companion shares the description's stem: "map.cpr" with ".crc" looks for "map.crc" in any
  // letter case.
  return FindIgnoringCase(description_.parent_path(),
                          description_.stem().string() + std::string(extension))
      .has_value();
}

std::unique_ptr<std::istream> FileSystemCompanions::Open(
    std::string_view extension) {
  const std::optional<fs::path> path =
      FindIgnoringCase(description_.parent_path(),
                       description_.stem().string() + std::string(extension));
  return path ? OpenBinary(*path) : nullptr;
}

std::unique_ptr<std::istream> FileSystemCompanions::OpenCry(
    std::string_view name, std::string& looked_up) {
  const std::string file_name(name);
  // looked_up always ends as the last path tried, so a not-found message names the configured
  // folder when one is set.
  looked_up = (description_.parent_path() / file_name).string();
  if (std::optional<fs::path> path =
          FindIgnoringCase(description_.parent_path(), file_name)) {
    return OpenBinary(*path);
  }
  if (cry_directory_.empty()) return nullptr;
  looked_up = (cry_directory_ / file_name).string();
  if (std::optional<fs::path> path =
          FindIgnoringCase(cry_directory_, file_name)) {
    return OpenBinary(*path);
  }
  return nullptr;
}

EbsdImportReport ImportCtf(std::istream& in, std::string_view file_name,
                           EulerData& data) {
  ResetEulerData(data);
  ImportRun run(data);
  CtfReader reader(in);
  const core::Status header = reader.ReadHeader();
  // Only a file that is not a channel text file stops before any information text is written;
  // other header failures still record the first line and the header values read.
  if (header.message() == kNotChannelTextFile) {
    return run.Stop(EbsdMessageKind::kWarning, header.code(), header.message());
  }
  data.info_text = "HKL " + reader.first_line() + "\r";
  data.info_text += file_name;
  data.info_text += reader.header_information();
  if (!header.ok()) {
    return run.Stop(EbsdMessageKind::kWarning, header.code(), header.message());
  }
  // The job mode compare is exact, so a missing JobMode line, which leaves it empty, is also
  // refused.
  if (reader.job_mode() != "Grid") {
    return run.Stop(EbsdMessageKind::kWarning, core::StatusCode::kFormatError,
                    CtfJobModeMessage(reader.job_mode()));
  }
  // The count only bounds the loop: every phase comes from a line read.
  CtfPhaseLine line;
  // k counts from 1 so the incomplete-line message numbers phases as the user counts them.
  for (std::int64_t k = 1; k <= reader.phase_count(); ++k) {
    const core::Status phase = reader.ReadPhaseLine(line);
    if (!phase.ok()) {
      return run.Stop(EbsdMessageKind::kWarning, phase.code(), phase.message());
    }
    if (line.incomplete) run.Warn(CtfPhaseLineIncompleteMessage(k));
    if (line.laue_unsupported) run.Warn(CtfLaueGroupMessage(line.laue_text));
    // A cell that describes no lattice keeps the default reciprocal
    // values; adding orientation data for it reports the refusal.
    (void)ComputeReciprocal(line.phase);
    data.phases.push_back(std::move(line.phase));
  }
  const core::Status table = reader.ReadTableHeader();
  if (!table.ok()) {
    return run.Stop(EbsdMessageKind::kWarning, table.code(), table.message());
  }
  EbsdPoint point;
  while (reader.NextPoint(point)) run.AddPoint(point);
  run.set_skipped_lines(reader.skipped_lines());
  // The .ctf data cells place Bands and Error in these columns, so their headers are renamed.
  data.headers[kColumn9] = "Bands:";
  data.headers[kColumn12] = "Error:";
  return run.Completed();
}

EbsdImportReport ImportCpr(const CprDescription& description,
                           std::string_view file_name,
                           EbsdCompanionFiles& files, EulerData& data) {
  ResetEulerData(data);
  ImportRun run(data);
  data.info_text = description.Information(file_name);
  const std::optional<CrcJobMode> job_mode = description.JobMode();
  if (!job_mode) {
    // The job mode is checked before the channel, so a file failing both reports only the job
    // mode.
    return run.Stop(EbsdMessageKind::kError, core::StatusCode::kFormatError,
                    kJobModeNotSupported);
  }
  const CprChannel channel = description.Channel();
  if (channel == CprChannel::kUnsupported) {
    return run.Stop(EbsdMessageKind::kError, core::StatusCode::kFormatError,
                    kFileFormatNotSupported);
  }
  if (!description.VersionTested()) {
    run.Warn(SubversionMessage(description.Version()));
  }
  const bool channel4 = channel == CprChannel::kChannel4;
  // Channel 4 needs a ".rec" or a ".prj"; channel 5 needs a ".crc". This first check only reports
  // missing data before any phase is read.
  if (channel4 ? !files.Exists(".rec") && !files.Exists(".prj")
               : !files.Exists(".crc")) {
    return run.Stop(EbsdMessageKind::kError, core::StatusCode::kIoError,
                    channel4 ? kChannel4DataNotFound : kChannel5DataNotFound);
  }
  std::int64_t phase_count = description.PhaseCount();
  if (phase_count > kMaxCprPhases) {
    run.Warn(kTooManyPhases);
    // Phases beyond the limit are never read.
    phase_count = kMaxCprPhases;
  }

  EbsdPoint point;
  if (channel4) {
    for (std::int64_t k = 1; k <= phase_count; ++k) {
      TStructure phase;
      phase.name = "unknown";
      phase.laue_group = 1;
      std::string looked_up;
      // A missing or unreadable ".cry" file is reported but still yields a default phase, so phase
      // k always stays at index k-1.
      if (std::unique_ptr<std::istream> cry =
              files.OpenCry(description.CryFileName(k), looked_up)) {
        CryFile read;
        // At most kMaxCryBytes are read, so a large file named as a crystal file cannot fill
        // memory before parsing rejects it.
        const core::Status status = ParseCryText(
            io::DecodeTextFileBytes(ReadAtMost(*cry, kMaxCryBytes)), &read);
        if (status.ok()) {
          if (!read.version_warning.empty()) run.Warn(read.version_warning);
          phase.name = read.name;
          phase.laue_group = read.laue_number;
          phase.a = read.a;
          phase.b = read.b;
          phase.c = read.c;
          phase.alpha = read.alpha;
          phase.beta = read.beta;
          phase.gamma = read.gamma;
        } else {
          run.Error(status.message());
        }
      } else {
        run.Error(CryFileNotFoundMessage(looked_up));
      }
      (void)ComputeReciprocal(phase);
      data.phases.push_back(std::move(phase));
    }
    data.headers[kColumn9] = "Status:";
    data.headers[kColumn12] = "ClassID";
    // Only a ".prj" of the project's name: no point data to read.
    std::unique_ptr<std::istream> rec = files.Open(".rec");
    // With only a ".prj" present the import stops here, after the phases have been read.
    if (!rec) {
      return run.Stop(EbsdMessageKind::kError, core::StatusCode::kIoError,
                      kChannel4DataNotFound);
    }
    RecReader reader(*rec);
    while (reader.Next(point)) run.AddPoint(point);
    // A record cut short at the end of the file is reported after the complete points before it
    // have been kept.
    if (reader.truncated()) run.Warn(kIncompleteRecord);
    return run.Completed();
  }

  for (std::int64_t k = 1; k <= phase_count; ++k) {
    // Phases the description cannot supply are skipped, so indices after a gap shift down.
    if (std::optional<TStructure> phase = description.Channel5Phase(k)) {
      data.phases.push_back(std::move(*phase));
    }
  }
  data.headers[kColumn9] = "O-Lock Index:";
  data.headers[kColumn12] = "Status:";
  std::unique_ptr<std::istream> crc = files.Open(".crc");
  if (!crc) {
    return run.Stop(EbsdMessageKind::kError, core::StatusCode::kIoError,
                    kEbsdFileAccessError);
  }
  CrcReader reader(*crc, *job_mode);
  while (reader.Next(point)) run.AddPoint(point);
  if (reader.truncated()) run.Warn(kIncompleteRecord);
  const auto rows = static_cast<std::int64_t>(data.rows.size());
  data.info_text += "\rNoOfPoints=" + description.NoOfPointsText();
  // The count is compared only for a regular grid, where the description's NoOfPoints is expected
  // to match the records read.
  if (*job_mode == CrcJobMode::kRegularGrid &&
      description.NoOfPoints() != rows) {
    run.Warn(kPointCountInconsistent);
  }
  data.info_text += "\rxCells=" + description.XCellsText();
  data.info_text += "\rYCells=" + description.YCellsText();
  // Grid indices are written only when the row count fits the cell counts; otherwise the rows keep
  // the values read and the false result is ignored.
  WriteGridIndices(data.rows, description.XCells(), description.YCells());
  return run.Completed();
}

EbsdImportReport ImportEbsdFile(const fs::path& path,
                                const document::EbsdOptions& options,
                                EulerData& data) {
  const std::string extension = Lower(path.extension().string());
  const std::string file_name = path.filename().string();
  // Any other extension resets the data and returns an empty report with no message.
  if (extension != ".ctf" && extension != ".cpr") {
    ResetEulerData(data);
    return {};
  }
  std::error_code error;
  std::ifstream file;
  // Opening only regular files keeps a directory or missing path on the access-error branch.
  if (fs::is_regular_file(path, error)) file.open(path, std::ios::binary);
  if (!file.is_open()) {
    ResetEulerData(data);
    ImportRun run(data);
    return run.Stop(EbsdMessageKind::kError, core::StatusCode::kIoError,
                    kEbsdFileAccessError);
  }
  if (extension == ".ctf") return ImportCtf(file, file_name, data);
  // The open file is read as an INI text; its companions are then searched next to path.
  const CprDescription description(IniFile::Read(file));
  FileSystemCompanions files(path, fs::path(options.cry_directory));
  return ImportCpr(description, file_name, files, data);
}

bool WriteGridIndices(std::vector<EulerListRow>& rows, std::int64_t x_cells,
                      std::int64_t y_cells) {
  const auto count = static_cast<std::int64_t>(rows.size());
  // The grid must be exactly x_cells by y_cells rows; zero or negative counts, or any remainder,
  // fail without touching the rows.
  if (x_cells <= 0 || y_cells <= 0 || count % x_cells != 0 ||
      count / x_cells != y_cells) {
    return false;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    EulerListRow& row = rows[static_cast<std::size_t>(i)];
    // With x_cells 3 and y_cells 2, rows 0 to 5 get (0,0), (0,1), (1,0), (1,1), (2,0), (2,1) in
    // cells 2 and 3.
    row.cells[2] = std::to_string(i / y_cells);
    row.cells[3] = std::to_string(i % y_cells);
  }
  return true;
}

}  // namespace vornet::crystal
