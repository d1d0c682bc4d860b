// vornet-cli ebsd: the EBSD import without a window, and the items that
// "&Add orientation data" makes of it.

#include "cli/ebsd_command.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/cli_text.h"
#include "core/notation.h"
#include "crystal/ebsd_import.h"
#include "crystal/euler_data.h"
#include "document/options.h"
#include "document/project.h"
#include "io/data_file.h"
#include "io/settings.h"

namespace vornet::cli {
namespace {

// The ebsd help is self-contained; unlike density and rose it shares no option text.
constexpr char kEbsdUsage[] =
    "Usage: vornet-cli ebsd IN --info [--set \"Group:Value name=value\"]...\n"
    "       vornet-cli ebsd IN (--direction|--plane) \"U V W\" --phase K\n"
    "                   [--selected-rows A-B] [--memo TEXT]\n"
    "                   [--set \"Group:Value name=value\"]... OUT\n"
    "\n"
    "Reads IN, an HKL Channel EBSD export, as the EBSD data import does: a\n"
    "Channel Text File (.ctf) or a project description (.cpr) with its\n"
    "point data beside it (.crc for Channel 5; .rec and the phases' CRY\n"
    "files for Channel 4). The import's messages go to standard error.\n"
    "\n"
    "  --info               print the information text, the phase list and\n"
    "                       the number of Euler list rows\n"
    "  --direction \"U V W\"  add the crystal direction [U V W] (Linear "
    "items)\n"
    "  --plane \"H K L\"      add the plane normal (H K L) (Planar items);\n"
    "                       indices are whole numbers -99..99, not all 0\n"
    "  --phase K            the phase, counted from 1 as the list shows it\n"
    "  --selected-rows A-B  use Euler list rows A to B only (from 1)\n"
    "  --memo TEXT          the comment memo, put before every comment\n"
    "  --set \"Group:Value name=value\"\n"
    "                       one setting, as the settings store keeps it; may\n"
    "                       be repeated. \"EBSD:Origin Euler 1=...\" and the\n"
    "                       other EBSD values set the origin transformation,\n"
    "                       \"EBSD:EBSD comment=1\" the automatic comments,\n"
    "                       \"Default:Default input=1\" azimuth/pole distance\n"
    "                       items (each also with its opposite direction)\n"
    "  -h, --help           show this help\n"
    "\n"
    "OUT is written as a project file (.VNT) or a text data file. Every\n"
    "symmetry-equivalent index of the phase's Laue group gives one item per\n"
    "orientation of that phase.\n"
    "\n"
    "Exit codes: 0 success (warnings that let the import go on are still\n"
    "printed), 1 the import stopped or OUT could not be written, 2 bad\n"
    "arguments.\n";

// The bound for each index, on both signs.
constexpr int kMaxIndex = 99;

// Prints the problem and the full ebsd usage to err, then returns 2.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli ebsd: " << problem << "\n\n" << kEbsdUsage;
  return 2;
}

// The whole text must be one base-10 integer that fits in int64_t. from_chars accepts no blanks or
// '+', so "+3" and " 3" give nullopt.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// "U V W": three whole numbers -99..99 separated by blanks.
std::optional<crystal::TIndex> ParseIndices(std::string_view text) {
  // Splits on blanks and tabs, and each token must be an integer from -99 to 99. The count is
  // checked last. For example, "1 -1 0" gives {1, -1, 0}, while "1 2", "1 2 3 4" and "1,2,3" give
  // nullopt.
  std::vector<int> values;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Trailing blanks end the loop without producing an empty token.
    if (i == text.size()) break;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    const std::optional<std::int64_t> value =
        ParseInteger(text.substr(i, end - i));
    if (!value || *value < -kMaxIndex || *value > kMaxIndex) {
      return std::nullopt;
    }
    values.push_back(static_cast<int>(*value));
    i = end;
  }
  if (values.size() != 3) return std::nullopt;
  return crystal::TIndex{values[0], values[1], values[2]};
}

struct RowRange {
  std::int64_t first = 0;  // from 1
  std::int64_t last = 0;
};

// "A-B" or "A", 1 <= A <= B.
std::optional<RowRange> ParseRows(std::string_view text) {
  // With no dash, substr(0, npos) is the whole text and last equals first. For example, "5" gives
  // 5-5 and "3-7" gives 3 to 7. "7-3", "0-2" and "-3" are refused; "-3" has an empty first part.
  const std::size_t dash = text.find('-');
  const std::optional<std::int64_t> first = ParseInteger(text.substr(0, dash));
  const std::optional<std::int64_t> last =
      dash == std::string_view::npos ? first
                                     : ParseInteger(text.substr(dash + 1));
  if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
  return RowRange{*first, *last};
}

// Everything the command line gives. type stays empty until --direction or --plane is seen, and
// rows stays empty when every row is used.
struct EbsdArgs {
  std::string in_path;
  std::string out_path;
  bool info = false;
  std::optional<crystal::OrientationType> type;
  crystal::TIndex indices;
  std::int64_t phase = 0;  // from 1; 0 when not given
  std::optional<RowRange> rows;
  std::string memo;
  std::vector<std::string> assignments;
};

std::optional<EbsdArgs> ParseArgs(CommandArgs args, std::string& problem) {
  EbsdArgs parsed;
  // Takes the next argument as the flag's value and advances i past it; when none is left it sets
  // problem and returns nullopt.
  auto value_of = [&](std::size_t& i,
                      const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      problem = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--info") {
      parsed.info = true;
    } else if (arg == "--direction" || arg == "--plane") {
      const std::optional<std::string> v = value_of(i, arg);
      if (!v) return std::nullopt;
      // The value is consumed before this test, so a second --direction or --plane is refused even
      // when its value is valid.
      if (parsed.type) {
        problem = "give one of --direction and --plane, once";
        return std::nullopt;
      }
      const std::optional<crystal::TIndex> indices = ParseIndices(*v);
      // [0 0 0] has no direction, so all-zero indices are refused along with unparsable ones.
      if (!indices || indices->IsZero()) {
        problem = arg + " needs three whole numbers -99..99, not all 0, not '" +
                  *v + "'";
        return std::nullopt;
      }
      parsed.type = arg == "--direction" ? crystal::OrientationType::kDirection
                                         : crystal::OrientationType::kPlane;
      parsed.indices = *indices;
    } else if (arg == "--phase") {
      const std::optional<std::string> v = value_of(i, arg);
      if (!v) return std::nullopt;
      const std::optional<std::int64_t> phase = ParseInteger(*v);
      if (!phase || *phase < 1) {
        problem = "--phase needs a phase number from 1, not '" + *v + "'";
        return std::nullopt;
      }
      parsed.phase = *phase;
    } else if (arg == "--selected-rows") {
      const std::optional<std::string> v = value_of(i, arg);
      if (!v) return std::nullopt;
      parsed.rows = ParseRows(*v);
      if (!parsed.rows) {
        problem =
            "--selected-rows needs A-B with 1 <= A <= B, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (arg == "--memo") {
      const std::optional<std::string> v = value_of(i, arg);
      if (!v) return std::nullopt;
      parsed.memo = *v;
    } else if (arg == "--set") {
      const std::optional<std::string> v = value_of(i, arg);
      if (!v) return std::nullopt;
      parsed.assignments.push_back(*v);
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      problem = "unknown option '" + arg + "'";
      return std::nullopt;
    } else if (parsed.in_path.empty()) {
      parsed.in_path = arg;
    } else if (parsed.out_path.empty()) {
      parsed.out_path = arg;
    } else {
      problem = "more than two files given";
      return std::nullopt;
    }
  }
  if (parsed.in_path.empty()) {
    problem = "IN is needed";
    return std::nullopt;
  }
  // The extension is lower-cased in ASCII before the test, so ".CTF" and ".Cpr" are accepted.
  std::string extension =
      std::filesystem::path(parsed.in_path).extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (extension != ".ctf" && extension != ".cpr") {
    problem = "IN must be a .ctf or .cpr file";
    return std::nullopt;
  }
  // --info takes only IN and --set. Any adding option or OUT is refused.
  if (parsed.info) {
    if (parsed.type || parsed.phase != 0 || parsed.rows ||
        !parsed.memo.empty() || !parsed.out_path.empty()) {
      problem = "--info takes IN only";
      return std::nullopt;
    }
    return parsed;
  }
  // The adding form needs an index, a phase and OUT, checked in that order.
  if (!parsed.type) {
    problem = "--info, --direction or --plane is needed";
    return std::nullopt;
  }
  if (parsed.phase == 0) {
    problem = "--phase K is needed";
    return std::nullopt;
  }
  if (parsed.out_path.empty()) {
    problem = "OUT is needed";
    return std::nullopt;
  }
  return parsed;
}

void PrintInformation(const crystal::EulerData& data, std::ostream& out) {
  // Carriage returns in the information text are printed as newlines.
  for (char c : data.info_text) out << (c == '\r' ? '\n' : c);
  out << "\n\nPhase list:\n";
  for (std::size_t k = 0; k < data.phases.size(); ++k) {
    // Phases are numbered from 1, the same way --phase counts them.
    out << crystal::PhaseListItem(data.phases[k], static_cast<int>(k) + 1)
        << '\n';
  }
  out << "\nEuler list rows: " << data.rows.size() << '\n';
}

}  // namespace

int RunEbsdCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  // Help is looked for before parsing, so -h wins even next to bad arguments.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kEbsdUsage;
      return 0;
    }
  }
  std::string problem;
  const std::optional<EbsdArgs> parsed = ParseArgs(args, problem);
  if (!parsed) return UsageError(err, problem);

  // The settings start from defaults, and only --set changes them; this command reads no settings
  // file.
  document::Settings settings;
  for (const std::string& assignment : parsed->assignments) {
    const core::Status applied =
        io::ApplySettingAssignment(settings, assignment);
    if (!applied.ok()) {
      return UsageError(
          err, "--set \"" + assignment + "\": " + OneLine(applied.message()));
    }
  }

  crystal::EulerData data;
  const crystal::EbsdImportReport report =
      crystal::ImportEbsdFile(parsed->in_path, settings.ebsd, data);
  // Every import message is printed before success is decided, so warnings appear even on exit 0.
  for (const crystal::EbsdMessage& message : report.messages) {
    err << "vornet-cli ebsd: " << parsed->in_path << ": "
        << (message.kind == crystal::EbsdMessageKind::kError ? "error: "
                                                             : "warning: ")
        << OneLine(message.text) << '\n';
  }
  if (parsed->info) {
    PrintInformation(data, out);
    // --info prints what was read even when the import stopped, but then exits 1.
    return report.status.ok() ? 0 : 1;
  }
  if (!report.status.ok()) return 1;

  // The phase can only be range-checked here, once the import has counted the phases.
  if (parsed->phase > static_cast<std::int64_t>(data.phases.size())) {
    err << "vornet-cli ebsd: " << parsed->in_path << ": no phase "
        << parsed->phase << " (the file has " << data.phases.size() << ")\n";
    return 1;
  }
  if (parsed->rows) {
    // ParseRows already ensured 1 <= first <= last, so only last needs checking against the row
    // count before indexing.
    if (parsed->rows->last > static_cast<std::int64_t>(data.rows.size())) {
      err << "vornet-cli ebsd: " << parsed->in_path << ": no rows "
          << parsed->rows->first << "-" << parsed->rows->last
          << " (the Euler list has " << data.rows.size() << ")\n";
      return 1;
    }
    // One-based row numbers become zero-based indices, and each row in the range is marked
    // selected.
    for (std::int64_t r = parsed->rows->first; r <= parsed->rows->last; ++r) {
      data.rows[static_cast<std::size_t>(r - 1)].selected = true;
    }
  }
  data.panel.type = *parsed->type;
  data.panel.indices = parsed->indices;
  data.panel.memo = parsed->memo;
  // --phase counts from 1, while phase_index counts from 0.
  data.panel.phase_index = static_cast<int>(parsed->phase - 1);

  const document::Preferences& preferences = settings.preferences;
  document::Project project;
  // The notation is chosen before adding, as in a new window, so the items get the pole-distance
  // form when that is the default.
  project.max_undo = 0;  // no window, nothing to undo
  if (preferences.pole_distance_default()) {
    project.NotationExecute(core::Notation::kPoleDistance);
  }
  // "Selected rows only?": yes when rows were chosen, else all rows.
  const crystal::AddOrientationResult added = crystal::AddOrientationData(
      project, data, settings.ebsd,
      [&parsed](std::string_view) { return parsed->rows.has_value(); });
  // Any message from adding is treated as failure: it is printed and the command exits 1 before
  // OUT is written.
  for (const document::CommandMessage& message : added.messages) {
    err << "vornet-cli ebsd: " << OneLine(message.status.message()) << '\n';
  }
  if (!added.messages.empty()) return 1;

  // Text that cannot be stored does not stop the write, but each case is reported and the exit
  // code becomes 1.
  const io::WriteReport written =
      io::WriteDataFile(project, parsed->out_path, preferences, nullptr);
  if (!written.status.ok()) {
    err << "vornet-cli ebsd: " << parsed->out_path << ": "
        << OneLine(written.status.message()) << '\n';
    return 1;
  }
  for (const io::UnstorableText& text : written.unstorable) {
    err << "vornet-cli ebsd: " << parsed->out_path << ": " << text.place
        << ": cannot store \"" << OneLine(text.characters) << "\"\n";
  }
  // The count is printed even when the exit code is 1 because of unstorable text.
  out << added.added << " items added to " << parsed->out_path << '\n';
  return written.unstorable.empty() ? 0 : 1;
}

}  // namespace vornet::cli
