/*
 * Keeps the editor's crystal phases, Euler-angle rows, input fields and button states without any
 * window. The fields go through PhaseFromFields, and NewPhase or ModifyPhase validate the result
 * and store it in phases_. rows_ and the parallel labelled_ vector always change together, so they
 * have the same length. NewPhase, SelectPhase and Open switch the states_ flags on; EditName,
 * DeletePhase and ResetTable switch them off, so the enabled buttons depend on the order of calls.
 * Open and ImportCry turn the readers' problems into messages, Save and SaveAs write phases_ and
 * rows_, and TransferTo copies everything into project data.
 */
#include "crystal/euler_editor.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "crystal/cry_file.h"
#include "crystal/laue_group.h"
#include "crystal/point_group.h"
#include "crystal/value_text.h"
#include "io/file_bytes.h"

namespace vornet::crystal {
namespace {

// Row headers: names longer than this many characters are cut.
constexpr std::size_t kHeaderNameMaxChars = 14;
// A 15-character name is shown as its first 12 characters plus "..", which is 14 characters in
// all.
constexpr std::size_t kHeaderNameCutChars = 12;
// Edited angles are kept in this range, degrees.
constexpr double kMinAngleDeg = 0.0;
// SetAngle clamps every edited angle into this range, so 400 becomes 360 and -5 becomes 0.
constexpr double kMaxAngleDeg = 360.0;
// Decimals the fields show (lengths, angles) and of the list's angles.
constexpr double kLengthFieldScale = 1e5;
constexpr double kAngleFieldScale = 1e1;
constexpr int kListAngleDecimals = 2;
constexpr int kListAnglePrecision = 15;

std::string_view Trim(std::string_view text) {
  // Every byte up to and including space counts as blank, so control characters are trimmed too;
  // UTF-8 bytes are at least 0x80, so they are never trimmed.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Characters of a UTF-8 text (continuation bytes not counted).
std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  // Counts every byte whose top two bits are not 10, so ASCII and lead bytes each count once; a
  // two-byte "é" counts as 1.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The first `count` characters of a UTF-8 text.
std::string_view FirstChars(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Cuts at the lead byte of character count+1, so a multi-byte character is never split; a
      // text with count or fewer characters is returned whole.
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

core::Status Refused(std::string message) {
  return core::Status(core::StatusCode::kRefused, std::move(message));
}

double RoundTo(double value, double scale) {
  return std::round(value * scale) / scale;
}

}  // namespace

// Starts with no phases, no selection and a table of one empty, unlabelled row.
EulerEditor::EulerEditor() { ResetTable(); }

// Leaves phases_, selected_, fields_ and the New, Modify and Delete flags as they are; callers
// reset those themselves.
void EulerEditor::ResetTable() {
  rows_.assign(1, EulerTableRow{});
  labelled_.assign(1, false);
  states_.table = false;
  states_.add_row = false;
  states_.delete_row = false;
  states_.save = false;
  states_.save_as = false;
}

void EulerEditor::UpdateNewState() {
  // Uses the trimmed name, so "  ab  " counts 2 characters and disables New.
  states_.new_phase = CharCount(Trim(fields_.name)) >= kMinPhaseNameChars;
}

std::string EulerEditor::RowHeader(int row) const {
  std::string header = std::to_string(row + 1);
  // An index out of range or an unlabelled row gives only the number, so the row of a reset table
  // reads "1".
  if (row < 0 || row >= static_cast<int>(rows_.size()) ||
      !labelled_[static_cast<std::size_t>(row)]) {
    return header;
  }
  const int phase = rows_[static_cast<std::size_t>(row)].phase;
  // A row pointing at no existing phase shows only its number.
  if (phase < 0 || phase >= static_cast<int>(phases_.size())) return header;
  const std::string& name = phases_[static_cast<std::size_t>(phase)].name;
  header += ' ';
  if (CharCount(name) > kHeaderNameMaxChars) {
    header += FirstChars(name, kHeaderNameCutChars);
    header += "..";
  } else {
    header += name;
  }
  return header;
}

void EulerEditor::EditName(std::string_view name) {
  fields_.name = std::string(name);
  UpdateNewState();
  // Modify and Delete stay off until SelectPhase or a successful NewPhase turns them on again.
  states_.modify = false;
  states_.delete_phase = false;
}

void EulerEditor::EditCell(double a, double b, double c, double alpha,
                           double beta, double gamma) {
  fields_.a = a;
  fields_.b = b;
  fields_.c = c;
  fields_.alpha = alpha;
  fields_.beta = beta;
  fields_.gamma = gamma;
  // Goes through a TStructure so the Laue constraints can adjust it; a is never copied back, so
  // the constraints can change only b, c and the angles.
  TStructure cell = PhaseFromFields();
  ApplyLatticeConstraints(LaueLattice(fields_.laue_index), cell);
  fields_.b = cell.b;
  fields_.c = cell.c;
  fields_.alpha = cell.alpha;
  fields_.beta = cell.beta;
  fields_.gamma = cell.gamma;
  states_.delete_phase = false;
}

void EulerEditor::SelectLaueGroup(int index) {
  // Clamps the index first, then EditCell applies the new group's constraints to the current
  // values.
  fields_.laue_index = ClampLaueEditorIndex(index);
  EditCell(fields_.a, fields_.b, fields_.c, fields_.alpha, fields_.beta,
           fields_.gamma);
}

TStructure EulerEditor::PhaseFromFields() const {
  TStructure phase;
  // The name is trimmed here, so NewPhase checks length and duplicates on the trimmed name.
  phase.name = std::string(Trim(fields_.name));
  phase.a = fields_.a;
  phase.b = fields_.b;
  phase.c = fields_.c;
  phase.alpha = fields_.alpha;
  phase.beta = fields_.beta;
  phase.gamma = fields_.gamma;
  phase.laue_group = fields_.laue_index;
  return phase;
}

core::Status EulerEditor::NewPhase() {
  const TStructure phase = PhaseFromFields();
  // Checks run in this order: name length, duplicate name, cell, phase count. A short name is
  // therefore reported even when the list is full.
  if (CharCount(phase.name) < kMinPhaseNameChars) return Refused(kNameTooShort);
  for (const TStructure& p : phases_) {
    if (p.name == phase.name) return Refused(kNameExists);
  }
  core::Status status = ValidateCell(phase);
  if (!status.ok()) return status;
  if (static_cast<int>(phases_.size()) >= kMaxEulerPhases) {
    return Refused("At most 256 crystal phases!");
  }
  phases_.push_back(phase);
  // The new phase becomes the selected one.
  selected_ = static_cast<int>(phases_.size()) - 1;
  states_.table = states_.add_row = states_.delete_row = true;
  states_.save_as = true;
  states_.modify = states_.delete_phase = true;
  UpdateNewState();
  // Only the first phase added to a reset table takes over its single empty row and labels it;
  // later phases leave the rows alone.
  if (phases_.size() == 1 && rows_.size() == 1) {
    rows_[0].phase = 0;
    labelled_[0] = true;
  }
  return core::Status::Ok();
}

core::Status EulerEditor::ModifyPhase() {
  if (selected_ < 0 || selected_ >= static_cast<int>(phases_.size())) {
    // With no selection nothing changes and the result is still Ok.
    return core::Status::Ok();
  }
  const TStructure phase = PhaseFromFields();
  core::Status status = ValidateCell(phase);
  if (!status.ok()) return status;
  // Unlike NewPhase, neither the name length nor duplicate names are checked here.
  phases_[static_cast<std::size_t>(selected_)] = phase;
  return core::Status::Ok();
}

void EulerEditor::SelectPhase(int index) {
  if (index < 0 || index >= static_cast<int>(phases_.size())) {
    // Deselecting leaves the fields as they are.
    selected_ = -1;
    states_.modify = states_.delete_phase = false;
    return;
  }
  selected_ = index;
  const TStructure& p = phases_[static_cast<std::size_t>(index)];
  // This order must match the members of EulerEditorFields: name, a, b, c, alpha, beta, gamma,
  // Laue index.
  fields_ = {p.name,  p.a,    p.b,     p.c,
             p.alpha, p.beta, p.gamma, ClampLaueEditorIndex(p.laue_group)};
  // Here New is enabled whatever the name's length.
  states_.new_phase = true;
  states_.modify = states_.delete_phase = true;
}

bool EulerEditor::DeletePhase(const document::ConfirmCallback& confirm) {
  if (selected_ < 0 || selected_ >= static_cast<int>(phases_.size())) {
    return false;
  }
  // An empty confirm callback deletes without asking.
  if (confirm && !confirm(kDeletePhaseQuestion)) return false;
  const int gone = selected_;
  // i advances only when nothing is erased. The loop stops at one row, so the last row survives
  // even if it used the deleted phase.
  for (std::size_t i = 0; i < rows_.size() && rows_.size() > 1;) {
    if (rows_[i].phase == gone) {
      rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
      labelled_.erase(labelled_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  phases_.erase(phases_.begin() + gone);
  const int last = std::max(static_cast<int>(phases_.size()) - 1, 0);
  for (EulerTableRow& row : rows_) {
    if (row.phase > gone) --row.phase;
    // With phases 0, 1 and 2, deleting 1 lowers a row on 2 to 1. Deleting 2 leaves a surviving row
    // on 2 unchanged by the decrement, and the clamp then sets it to last = 1.
    row.phase = std::min(row.phase, last);
  }
  selected_ = -1;
  states_.modify = states_.delete_phase = false;
  // With no phase left, the table returns to one unlabelled empty row and its buttons are
  // disabled.
  if (phases_.empty()) ResetTable();
  return true;
}

void EulerEditor::AddRow() {
  if (!states_.add_row || phases_.empty()) return;
  // The row takes the selected phase, or 0 with none selected, and value-initialized angles; it is
  // labelled at once.
  rows_.push_back({selected_ >= 0 ? selected_ : 0, {}});
  labelled_.push_back(true);
}

void EulerEditor::DeleteRow(int row) {
  // At least one row always remains.
  if (rows_.size() <= 1 || row < 0 || row >= static_cast<int>(rows_.size())) {
    return;
  }
  rows_.erase(rows_.begin() + row);
  labelled_.erase(labelled_.begin() + row);
}

void EulerEditor::SetAngle(int row, int column, double value) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  // NaN and infinities become 0 before the clamp, because std::clamp gives no useful result for
  // NaN.
  if (!std::isfinite(value)) value = 0.0;
  value = std::clamp(value, kMinAngleDeg, kMaxAngleDeg);
  EulerAngles& a = rows_[static_cast<std::size_t>(row)].angles;
  switch (column) {
    case 0:
      a.phi1 = value;
      break;
    case 1:
      a.big_phi = value;
      break;
    case 2:
      a.phi2 = value;
      break;
    default:
      break;
  }
}

EulerEditor::FileResult EulerEditor::Open(const std::filesystem::path& path) {
  FileResult result;
  EulerFileContent content;
  // A read failure becomes one warning, and the editor stays untouched.
  result.status = ReadEulerFile(path, &content);
  if (!result.status.ok()) {
    result.messages.push_back({document::MessageKind::kWarning, result.status});
    return result;
  }
  // An unrecognized header returns an Ok status with no messages and changes nothing.
  if (!content.recognized) return result;

  // The old phases, selection and table are discarded before anything from the file is added.
  phases_.clear();
  selected_ = -1;
  ResetTable();
  for (const std::string& w : content.warnings) {
    result.messages.push_back(
        {document::MessageKind::kWarning,
         core::Status(core::StatusCode::kFormatError, w)});
  }
  // A phase whose cell fails validation is still kept; only a warning naming it is added.
  for (TStructure& phase : content.phases) {
    const core::Status cell = ValidateCell(phase);
    if (!cell.ok()) {
      result.messages.push_back(
          {document::MessageKind::kWarning,
           core::Status(core::StatusCode::kFormatError,
                        phase.name + ": " + cell.message())});
    }
    phases_.push_back(std::move(phase));
  }
  if (phases_.empty()) {
    // With no phases in the file, New builds a "Default" phase from the current fields and also
    // attaches row 0. If New fails, the editor is left with no phase and an information message.
    fields_.name = "Default";
    const core::Status made = NewPhase();
    if (!made.ok()) {
      result.messages.push_back({document::MessageKind::kInformation, made});
    }
  } else {
    SelectPhase(0);
  }
  // Without rows, file_name_ keeps its earlier value, and Save stays off because ResetTable
  // cleared it.
  if (!content.rows.empty()) {
    rows_ = std::move(content.rows);
    labelled_.assign(rows_.size(), true);
    states_.table = states_.add_row = states_.delete_row = true;
    states_.save_as = true;
    file_name_ = path;
    // Save is enabled only when the file can be written.
    states_.save = io::FileIsWritable(path);
  }
  return result;
}

core::Status EulerEditor::Save() {
  // Save does not look at states_.save; it fails only when no file name is kept.
  if (file_name_.empty()) {
    return core::Status(core::StatusCode::kIoError, "File access error");
  }
  return WriteEulerFile(file_name_, phases_, rows_);
}

core::Status EulerEditor::SaveAs(const std::filesystem::path& path) {
  // The path is kept, and Save enabled, only after a successful write.
  core::Status status = WriteEulerFile(path, phases_, rows_);
  if (status.ok()) {
    file_name_ = path;
    states_.save = true;
  }
  return status;
}

EulerEditor::FileResult EulerEditor::ImportCry(
    const std::filesystem::path& path) {
  FileResult result;
  CryFile cry;
  result.status = ReadCryFile(path, &cry);
  if (!result.status.ok()) {
    result.messages.push_back({document::MessageKind::kWarning, result.status});
    return result;
  }
  if (!cry.version_warning.empty()) {
    result.messages.push_back(
        {document::MessageKind::kWarning,
         core::Status(core::StatusCode::kFormatError, cry.version_warning)});
  }
  const TStructure phase = CryPhaseForEditor(cry);
  fields_.name = phase.name;
  fields_.a = phase.a;
  fields_.b = phase.b;
  fields_.c = phase.c;
  fields_.alpha = phase.alpha;
  fields_.beta = phase.beta;
  fields_.gamma = phase.gamma;
  fields_.laue_index = ClampLaueEditorIndex(phase.laue_group);
  UpdateNewState();
  // New can fail, for example with a name that exists. The failure is returned both as the status
  // and as an information message, and the fields keep the imported values.
  const core::Status made = NewPhase();
  if (!made.ok()) {
    result.status = made;
    result.messages.push_back({document::MessageKind::kInformation, made});
  }
  // The fields show five decimals for lengths and one for angles.
  fields_.a = RoundTo(fields_.a, kLengthFieldScale);
  fields_.b = RoundTo(fields_.b, kLengthFieldScale);
  fields_.c = RoundTo(fields_.c, kLengthFieldScale);
  fields_.alpha = RoundTo(fields_.alpha, kAngleFieldScale);
  fields_.beta = RoundTo(fields_.beta, kAngleFieldScale);
  fields_.gamma = RoundTo(fields_.gamma, kAngleFieldScale);
  return result;
}

core::Status EulerEditor::TransferTo(EulerData& data) const {
  // data is assigned only after every phase has succeeded, so any refusal leaves it unchanged.
  if (phases_.empty()) return Refused("No crystal phase defined!");
  std::vector<TStructure> phases;
  phases.reserve(phases_.size());
  for (const TStructure& p : phases_) {
    TStructure copy = p;
    copy.laue_group = LaueProjectNumber(p.laue_group);
    // The point group comes from the project Laue group and beta; a negative result is raised to
    // 0.
    copy.point_group = std::max(LauePointGroup(copy.laue_group, copy.beta), 0);
    const core::Status status = ComputeReciprocal(copy);
    if (!status.ok()) return Refused(p.name + ": " + status.message());
    phases.push_back(std::move(copy));
  }
  data.phases = std::move(phases);
  data.rows.clear();
  data.rows.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    EulerListRow row;
    // Only cells 0, 1, 4, 5 and 6 are filled. Both numbers are shown from 1, so row index 2 on
    // phase 0 reads "3:" and "1".
    row.cells[0] = std::to_string(i + 1) + ':';
    row.cells[1] = std::to_string(rows_[i].phase + 1);
    row.cells[4] = FixedText(rows_[i].angles.phi1, kListAngleDecimals,
                             kListAnglePrecision);
    row.cells[5] = FixedText(rows_[i].angles.big_phi, kListAngleDecimals,
                             kListAnglePrecision);
    row.cells[6] = FixedText(rows_[i].angles.phi2, kListAngleDecimals,
                             kListAnglePrecision);
    data.rows.push_back(std::move(row));
  }
  data.panel.memo.clear();
  // The panel starts on the first phase with an empty memo.
  data.panel.phase_index = 0;
  data.info_text = PhaseInformation(data.phases);
  return core::Status::Ok();
}

}  // namespace vornet::crystal
