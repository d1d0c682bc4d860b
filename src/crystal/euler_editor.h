#ifndef VORNET_CRYSTAL_EULER_EDITOR_H_
#define VORNET_CRYSTAL_EULER_EDITOR_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "crystal/euler_data.h"
#include "crystal/euler_file.h"
#include "crystal/structure.h"
#include "document/command_result.h"

namespace vornet::crystal {

// The Euler angle data editor without its window: a list of crystal
// phases (editor Laue index 0..11), a table of Euler rows, the input
// fields, the enabled states of its buttons and the file it saves to. A
// single instance lives as long as the program; Cancel keeps its content.

// The input fields: name `NameCP`, cell `gka`, `gkb`, `gkc` (nm),
// `alpha`, `beta`, `gamma` (degrees) and the Laue combo `Lauegroup`.
struct EulerEditorFields {
  std::string name;
  double a = 1.0;
  double b = 1.0;
  double c = 1.0;
  double alpha = 90.0;
  double beta = 90.0;
  double gamma = 90.0;
  int laue_index = 0;

  friend bool operator==(const EulerEditorFields&,
                         const EulerEditorFields&) = default;
};

struct EulerEditorStates {
  bool new_phase = false;     // "&New": trimmed name of at least 4 characters
  bool modify = false;        // "&Modify"
  bool delete_phase = false;  // "&Delete"
  bool table = false;         // the Euler table can be edited
  bool add_row = false;       // "&Add row"
  bool delete_row = false;    // "&Delete row"
  bool save = false;          // "&Save"
  bool save_as = false;       // "&Save as"

  friend bool operator==(const EulerEditorStates&,
                         const EulerEditorStates&) = default;
};

inline constexpr char kNameTooShort[] = "Name too short!";
inline constexpr char kNameExists[] = "Name exists!";
inline constexpr char kDeletePhaseQuestion[] =
    "Do you realy want to delete this crystal phase\r\n"
    "and the assigned sets of Euler angles?";
// A phase name needs this many characters after trimming.
inline constexpr std::size_t kMinPhaseNameChars = 4;

class EulerEditor {
 public:
  EulerEditor();

  const std::vector<TStructure>& phases() const { return phases_; }
  int selected_phase() const { return selected_; }  // -1: none
  const std::vector<EulerTableRow>& rows() const { return rows_; }
  const EulerEditorFields& fields() const { return fields_; }
  const EulerEditorStates& states() const { return states_; }
  const std::filesystem::path& file_name() const { return file_name_; }

  // The row header: the row number (from 1), one space and the name of
  // the row's phase, a name longer than 14 characters cut to its first 12
  // and "..". Just the number while the row's phase does not exist.
  std::string RowHeader(int row) const;

  // --- Fields --------------------------------------------------------
  // Typing a name: New follows the name's length; Modify and Delete are
  // disabled.
  void EditName(std::string_view name);
  // Typing a cell value: Delete is disabled. Changing a, while one of the
  // Laue groups 4..11 is chosen, copies a into the tied fields; the fixed
  // fields of the chosen Laue group cannot change.
  void EditCell(double a, double b, double c, double alpha, double beta,
                double gamma);
  // Choosing a Laue group applies its constraints (index outside 0..11:
  // 0).
  void SelectLaueGroup(int index);

  // --- Phases --------------------------------------------------------
  // "&New": "Name too short!" or "Name exists!" (information), or a cell
  // that describes no lattice (refused with its message); otherwise the
  // phase is appended and selected, the table, row buttons and Save as
  // enabled. More than 256 phases are refused (the row's phase index is
  // one byte).
  core::Status NewPhase();
  // "&Modify": overwrites the selected phase with the fields (trimmed
  // name, no name checks; a cell that describes no lattice is refused).
  core::Status ModifyPhase();
  // Choosing a phase in the list loads it into the fields and enables New,
  // Modify and Delete; -1 or an index outside the list selects none.
  void SelectPhase(int index);
  // "&Delete": asks kDeletePhaseQuestion (OK/Cancel); on OK removes the
  // selected phase and its rows (the last remaining row stays), lowers the
  // phase indices above it and selects none; with no phase left the table
  // is one empty row and disabled. Returns true when a phase was deleted.
  bool DeletePhase(const document::ConfirmCallback& confirm);

  // --- Rows ----------------------------------------------------------
  // "&Add row": a row of angles 0 for the selected phase (the first phase
  // when none is selected). Nothing while the button is disabled.
  void AddRow();
  // "&Delete row": removes `row` (0-based) while more than one row exists.
  void DeleteRow(int row);
  // An edited angle (column 0..2 = phi1, Phi, phi2), clamped into
  // 0..360; a non-finite value reads 0.
  void SetAngle(int row, int column, double value);

  // --- Files ---------------------------------------------------------
  struct FileResult {
    core::Status status;  // kIoError "File access error"
    std::vector<document::CommandMessage> messages;  // to show, in order
  };
  // "&Open". A file whose first line is not "Vornet" "Euler" changes
  // nothing and shows nothing. Otherwise the phases (or a "Default" phase
  // made from the fields when the file has none) and rows replace the
  // editor's; with at least one row the table, rows and Save as are
  // enabled, the file is kept for Save and Save is enabled unless the
  // file is read-only.
  FileResult Open(const std::filesystem::path& path);
  // "&Save" to the kept file; "&Save as" to `path`, which is kept.
  core::Status Save();
  core::Status SaveAs(const std::filesystem::path& path);
  // "&Import": reads an HKL CRY file, sets the fields from it (Laue
  // constraints applied) and runs New with its name.
  FileResult ImportCry(const std::filesystem::path& path);

  // --- OK ------------------------------------------------------------
  // The project's Euler data made from the editor: phases in project
  // numbering with reciprocal values, one list row per editor row, the
  // first phase selected, the information text. Refused without a phase
  // and when a phase's cell describes no lattice (its name in the
  // message); `data` is then unchanged.
  core::Status TransferTo(EulerData& data) const;

 private:
  void ResetTable();
  void UpdateNewState();
  TStructure PhaseFromFields() const;

  std::vector<TStructure> phases_;
  int selected_ = -1;
  std::vector<EulerTableRow> rows_;
  // Whether a row's header names its phase: the empty row of a reset
  // table is just "1" until New labels it.
  std::vector<bool> labelled_;
  EulerEditorFields fields_;
  EulerEditorStates states_;
  std::filesystem::path file_name_;
};

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_EULER_EDITOR_H_
