// vornet-cli crystal: directions and plane normals of a crystal, with
// their symmetry equivalents and optionally the symmetry elements, added
// to a new project as the crystal data editor adds them, then written.

#include "cli/crystal_command.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_text.h"
#include "core/number_text.h"
#include "crystal/crystal_data.h"
#include "crystal/point_group.h"
#include "document/preferences.h"
#include "document/project.h"
#include "io/data_file.h"
#include "render/mark.h"

namespace vornet::cli {
namespace {

// The text ends with the "Point groups:" heading, and Usage() appends the list under it.
constexpr char kCrystalUsage[] =
    "Usage: vornet-cli crystal --pointgroup INDEX --cell A B C ALPHA BETA "
    "GAMMA\n"
    "                          --entry ENTRY [--entry ENTRY ...]\n"
    "                          [--symmetry-elements] [--name NAME] OUT\n"
    "\n"
    "Adds the crystal directions and plane normals of the entries to a new\n"
    "project in azimuth/pole-distance notation, as the crystal data editor\n"
    "does, and writes it to OUT: a project file when OUT ends in .VNT (any\n"
    "letter case), a text data file otherwise.\n"
    "\n"
    "Options:\n"
    "  --pointgroup INDEX   point group 0..44 (list below)\n"
    "  --cell A B C ALPHA BETA GAMMA\n"
    "                       cell lengths in nm and angles in degrees; the\n"
    "                       values the point group fixes or ties are set as\n"
    "                       the editor sets them (cubic: b = c = a and all\n"
    "                       angles 90, and so on)\n"
    "  --entry ENTRY        \"[u v w]\" direction, \"<u v w>\" direction and\n"
    "                       its symmetry equivalents, \"(h k l)\" plane,\n"
    "                       \"{h k l}\" plane and its equivalents; indices\n"
    "                       -99..99, not all zero; may be repeated\n"
    "  --symmetry-elements  append the point group's symmetry axes and\n"
    "                       mirror planes with their marks\n"
    "  --name NAME          crystal name written before each comment\n"
    "  -h, --help           show this help\n"
    "\n"
    "Exit codes: 0 written, 1 the cell describes no lattice or OUT cannot\n"
    "be written, 2 bad arguments.\n"
    "\n"
    "Point groups:\n";

// The list is built at run time, with each index right-aligned in two characters: 3 gives "   3  "
// and 12 gives "  12  ", each followed by its name.
std::string Usage() {
  std::string text = kCrystalUsage;
  for (int g = 0; g < crystal::kPointGroupCount; ++g) {
    text += "  ";
    if (g < 10) text += ' ';
    text += std::to_string(g);
    text += "  ";
    text += crystal::kPointGroupNames[static_cast<std::size_t>(g)];
    text += '\n';
  }
  return text;
}

// Every argument problem ends here with the same prefix, the full usage text including the point
// groups, and exit code 2.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli crystal: " << problem << "\n\n" << Usage();
  return 2;
}

// Only a whole decimal integer is accepted, so "3.0", "3 " or "" gives nullopt and becomes a usage
// error.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

int RunCrystalCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << Usage();
      return 0;
    }
  }
  crystal::CrystalDataInput input;
  bool have_group = false;
  bool have_cell = false;
  std::string out_path;
  // Each entry starts with the default mark's text, which is already set when ParseEntryText
  // receives it.
  const std::string mark_text = render::MarkToText(render::DefaultMark());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The value after an option, or null when the option is last.
    auto value = [&]() -> const std::string* {
      // The lambda advances i itself, so the loop's own ++i then moves past the value.
      return i + 1 < args.size() ? &args[++i] : nullptr;
    };
    if (arg == "--pointgroup") {
      const std::string* v = value();
      if (v == nullptr) return UsageError(err, "--pointgroup needs an INDEX");
      const std::optional<int> g = ParseInt(*v);
      if (!g || !crystal::IsPointGroupIndex(*g)) {
        return UsageError(
            err, "--pointgroup '" + *v + "' is no point group index 0..44");
      }
      input.point_group = *g;
      have_group = true;
    } else if (arg == "--cell") {
      // With --cell at index i, the six values sit at i+1 to i+6, so i + 6 must be below
      // args.size(). With --cell first, seven arguments are enough.
      if (i + 6 >= args.size()) {
        return UsageError(err, "--cell needs six numbers");
      }
      std::array<double, 6> cell{};
      // The values are read in the order a, b, c, alpha, beta, gamma. An option word among them,
      // such as "--entry", is reported as not a number.
      for (double& x : cell) {
        const std::string& text = args[++i];
        const std::optional<double> number = core::ParseDecimal(text);
        if (!number) {
          return UsageError(err, "--cell: '" + text + "' is not a number");
        }
        x = *number;
      }
      input.cell.a = cell[0];
      input.cell.b = cell[1];
      input.cell.c = cell[2];
      input.cell.alpha = cell[3];
      input.cell.beta = cell[4];
      input.cell.gamma = cell[5];
      // A repeated --cell, --pointgroup or --name replaces the earlier one, while --entry values
      // accumulate in order.
      have_cell = true;
    } else if (arg == "--entry") {
      const std::string* v = value();
      if (v == nullptr) return UsageError(err, "--entry needs an ENTRY");
      crystal::CrystalEntry entry;
      entry.mark_text = mark_text;
      const core::Status parsed = crystal::ParseEntryText(*v, &entry);
      if (!parsed.ok()) {
        return UsageError(err, "--entry: " + OneLine(parsed.message()));
      }
      input.entries.push_back(std::move(entry));
    } else if (arg == "--symmetry-elements") {
      input.symmetry_elements = true;
    } else if (arg == "--name") {
      const std::string* v = value();
      if (v == nullptr) return UsageError(err, "--name needs a NAME");
      input.name = *v;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return UsageError(err, "unknown option '" + arg + "'");
    } else if (out_path.empty()) {
      out_path = arg;
    } else {
      return UsageError(err, "more than one OUT given");
    }
  }
  // The checks come after the loop, so options may appear in any order before or after OUT.
  if (!have_group) return UsageError(err, "--pointgroup is needed");
  if (!have_cell) return UsageError(err, "--cell is needed");
  if (input.entries.empty()) {
    return UsageError(err, "at least one --entry is needed");
  }
  if (out_path.empty()) return UsageError(err, "OUT is needed");

  // The editor's fields: fixed and tied values follow the point group.
  crystal::ApplyLatticeConstraints(
      crystal::PointGroupLattice(input.point_group), input.cell);

  document::Project project;
  project.max_undo = 0;  // no snapshot files for a one-shot project
  // The project is switched to pole distance notation before any crystal data is added to it.
  project.NotationExecute(core::Notation::kPoleDistance);
  const crystal::AddCrystalResult added =
      crystal::AddCrystalData(project, input);
  // Every message is printed, even when the add succeeds; only added.ok() decides whether OUT is
  // written.
  for (const document::CommandMessage& message : added.messages) {
    err << "vornet-cli crystal: " << OneLine(message.status.message()) << "\n";
  }
  if (!added.ok()) return 1;

  // Writing uses default preferences, because this command has no option that changes them.
  const document::Preferences preferences;
  const io::WriteReport written =
      io::WriteDataFile(project, out_path, preferences, nullptr);
  if (!written.status.ok()) {
    err << "vornet-cli crystal: " << out_path << ": "
        << OneLine(written.status.message()) << "\n";
    return 1;
  }
  for (const io::UnstorableText& text : written.unstorable) {
    err << out_path;
    if (text.line_number > 0) err << ":" << text.line_number;
    err << ": " << text.place << ": cannot store \"" << OneLine(text.characters)
        << "\"\n";
  }
  // The count is printed even when some text could not be stored: 1 gives "1 item" and 4 gives "4
  // items".
  out << added.added << (added.added == 1 ? " item" : " items")
      << " written to " << out_path << "\n";
  // Unstorable text does not stop the write, but it turns the exit code into 1.
  return written.unstorable.empty() ? 0 : 1;
}

}  // namespace vornet::cli
