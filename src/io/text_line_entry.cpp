/*
 * Turns one parsed data line of a text data file into the entry that Add runs on, and moves the
 * reader's input panel as a user typing that item would. LoadDataLine does the work on views and
 * writes into a reused LoadedDataLine, whose two strings hold a comment the clean-up changed or a
 * quadrant taken from the record. EntryFromDataLine wraps it for an owning DataLine and fills an
 * ItemEntry from those views. The panel's type and mark carry from one call to the next, so lines
 * have to be loaded in file order.
 */
#include "io/text_line_entry.h"

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/notation.h"
#include "document/comma_text.h"
#include "document/comment_field.h"
#include "document/item_record.h"

namespace vornet::io {
namespace {

// Casting to unsigned char before toupper keeps bytes above 127 valid input.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Removes every occurrence of `needle` from `text`, comparing ASCII
// letters without regard to case.
void RemoveAllNoCase(std::string& text, std::string_view needle) {
  // An empty needle would match at every position without moving pos, so the loop would never end.
  if (needle.empty()) return;
  const std::string upper_needle = Upper(needle);
  size_t pos = 0;
  while (pos + needle.size() <= text.size()) {
    if (Upper(std::string_view(text).substr(pos, needle.size())) ==
        upper_needle) {
      // pos stays put after an erase, so text that shifts in is checked too: "a/NORMAL/normal"
      // loses both copies and becomes "a".
      text.erase(pos, needle.size());
    } else {
      ++pos;
    }
  }
}

// The whole word has to be a number: "12a" and "" fail, and so does a value that overflows int;
// "-3" parses and is then refused by the caller's 1..90 range check.
bool ParseCircleNumber(std::string_view word, int* n) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end) return false;
  *n = value;
  return true;
}

// The comment keywords of the older mark form. `words` come from the
// comment as written in the file; the removals act on the comment field,
// which already shows each "//" as "/".
void ApplyOlderMarkKeywords(const std::vector<std::string>& words,
                            core::ItemType type, render::Mark& mark,
                            std::string& comment_field) {
  const bool linear = type == core::ItemType::kLinear;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // rfind(x, 0) is a prefix test, so only words that start with "//" are looked at.
    if (word.rfind("//", 0) != 0) continue;
    const std::string upper = Upper(word);
    // Each "//" word is tested while vector is still set, so on a linear item "//NORMAL //X" first
    // sets kind 1 and then switches the vector off, and any "//" word on a planar item switches it
    // off.
    if (mark.vector) {
      if (upper == "//NORMAL" && linear) {
        mark.vector_kind = 1;
        RemoveAllNoCase(comment_field, "/NORMAL");
      } else if (upper == "//REVERSE" && linear) {
        mark.vector_kind = 2;
        RemoveAllNoCase(comment_field, "/REVERSE");
      } else {
        mark.vector = false;
      }
    }
    int n = 0;
    // Needs two more words, for example "//small Circle 7" on a planar item, which sets
    // circle_set[7] and removes "/SMALL CIRCLE 7" from the field in any case.
    if (upper == "//SMALL" && !linear && i + 2 < words.size() &&
        Upper(words[i + 1]) == "CIRCLE" &&
        ParseCircleNumber(words[i + 2], &n) && n >= 1 && n <= 90) {
      mark.circles = true;
      mark.circle_set[n] = true;
      RemoveAllNoCase(comment_field, "/SMALL CIRCLE " + words[i + 2]);
    }
  }
}

}  // namespace

void LoadDataLine(const DataLineView& line, bool pole_distance_default,
                  const render::Mark& default_mark, ReaderPanel& panel,
                  LoadedDataLine& out) {
  // out is reused from line to line, so its status and entry are reset here; entry.mark points
  // into the panel and follows its later changes.
  out.status = core::Status::Ok();
  document::ItemEntryView& entry = out.entry;
  entry = document::ItemEntryView();
  entry.mark = &panel.current_mark;
  // A refused line returns before the panel is touched, so the type and mark of the line before
  // stay in force.
  if (line.strike_dip && line.record.empty() && pole_distance_default) {
    out.status =
        core::Status(core::StatusCode::kRefused, kUnformattedStrikeDipMessage);
    return;
  }

  entry.first_text = line.first;
  entry.second_text = line.second;
  entry.has_values = line.has_values;
  entry.first_value = line.first_value;
  entry.second_value = line.second_value;
  if (line.strike_dip) {
    entry.notation = core::Notation::kStrikeDip;
    entry.quadrant = line.quadrant;
  } else {
    entry.notation = pole_distance_default ? core::Notation::kPoleDistance
                                           : core::Notation::kClar;
  }
  entry.type = line.type_letter == 'L' ? core::ItemType::kLinear
                                       : core::ItemType::kPlanar;
  // The type selector's change handler: a new type clears the options of
  // the panel's mark, which belong to the other kind of item.
  if (entry.type != panel.type) {
    panel.type = entry.type;
    panel.current_mark.vector = false;
    panel.current_mark.circles = false;
    panel.current_mark.item_type = static_cast<std::uint8_t>(entry.type);
  }
  const bool older_mark = !line.record.empty() &&
                          line.record.find("RGB[") != std::string_view::npos;
  // The clean-ups change only a comment with two spaces in a row, a TAB or
  // "//"; the older mark form also reads the comment as written.
  const bool plain_comment =
      !older_mark && !document::ContainsCommentSpecials(line.comment);
  const bool double_space =
      !plain_comment && document::ContainsDoubleSpace(line.comment);
  // A line holds no line break, and the clean-up leaves no TAB or "//";
  // the keywords of the older mark form edit it once more, so Add looks
  // at that one itself.
  entry.comment_clean = !older_mark;
  std::string file_comment;
  if (plain_comment) {
    entry.comment = line.comment;
  } else {
    // Double spaces go first and sanitizing comes second; the older form always takes the
    // double-space pass, so file_comment keeps its "//" words for the keyword scan.
    std::string_view written = line.comment;
    if (older_mark || double_space) {
      file_comment = document::RemoveDoubleSpaces(line.comment);
      written = file_comment;
    }
    out.comment_storage = document::SanitizeCommentField(written);
    entry.comment = out.comment_storage;
  }

  if (older_mark) {
    panel.current_mark =
        render::MarkFromDescriptor(line.record, entry.type, default_mark);
    // Words are split at single spaces of the comment with double spaces already removed.
    ApplyOlderMarkKeywords(document::ParseDelimitedText(file_comment, ' '),
                           entry.type, panel.current_mark, out.comment_storage);
    entry.comment = out.comment_storage;
  } else if (!line.record.empty()) {
    const document::ItemRecord record =
        document::ItemRecord::FromText(line.record);
    const std::optional<core::Notation> notation = core::NotationFromKey(
        record.FindView("N").value_or(std::string_view()));
    // An unknown or absent N key leaves the notation chosen above in place.
    if (notation) {
      entry.notation = *notation;
      entry.quadrant = std::string_view();
      if (*notation == core::Notation::kStrikeDip) {
        const std::string_view dip_dir =
            record.FindView("DipDir").value_or(std::string_view());
        const std::string_view canonical = core::CanonicalQuadrantView(dip_dir);
        // A DipDir with no canonical form is copied into out.quadrant_storage, so the entry's view
        // lives as long as out does.
        if (canonical.empty()) {
          out.quadrant_storage.assign(dip_dir);
          entry.quadrant = out.quadrant_storage;
        } else {
          entry.quadrant = canonical;
        }
      }
    }
    // With no M entry, MarkFromText receives empty text.
    panel.current_mark = render::MarkFromText(
        record.FindView("M").value_or(std::string_view()), default_mark);
  }
}

TextLineEntry EntryFromDataLine(const DataLine& line,
                                bool pole_distance_default,
                                const render::Mark& default_mark,
                                ReaderPanel& panel) {
  DataLineView view;
  view.record = line.record;
  view.strike_dip = line.strike_dip;
  view.first = line.first;
  view.second = line.second;
  view.quadrant = line.quadrant;
  view.type_letter = line.type_letter;
  view.comment = line.comment;
  LoadedDataLine loaded;
  LoadDataLine(view, pole_distance_default, default_mark, panel, loaded);
  TextLineEntry result;
  result.status = std::move(loaded.status);
  // A refused line returns only its status, with a default entry.
  if (!result.status.ok()) return result;
  document::ItemEntry& entry = result.entry;
  entry.notation = loaded.entry.notation;
  entry.first_text = loaded.entry.first_text;
  entry.second_text = loaded.entry.second_text;
  entry.type = loaded.entry.type;
  entry.quadrant = loaded.entry.quadrant;
  entry.comment = loaded.entry.comment;
  // The entry takes the panel's mark as it stands after this line.
  entry.mark = *loaded.entry.mark;
  return result;
}

}  // namespace vornet::io
