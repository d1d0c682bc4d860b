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

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Removes every occurrence of `needle` from `text`, comparing ASCII
// letters without regard to case.
void RemoveAllNoCase(std::string& text, std::string_view needle) {
  if (needle.empty()) return;
  const std::string upper_needle = Upper(needle);
  size_t pos = 0;
  while (pos + needle.size() <= text.size()) {
    if (Upper(std::string_view(text).substr(pos, needle.size())) ==
        upper_needle) {
      text.erase(pos, needle.size());
    } else {
      ++pos;
    }
  }
}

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
    if (word.rfind("//", 0) != 0) continue;
    const std::string upper = Upper(word);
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
    if (upper == "//SMALL" && !linear && i + 2 < words.size() &&
        Upper(words[i + 1]) == "CIRCLE" && ParseCircleNumber(words[i + 2], &n) &&
        n >= 1 && n <= 90) {
      mark.circles = true;
      mark.circle_set[n] = true;
      RemoveAllNoCase(comment_field, "/SMALL CIRCLE " + words[i + 2]);
    }
  }
}

}  // namespace

TextLineEntry EntryFromDataLine(const DataLine& line,
                                bool pole_distance_default,
                                const render::Mark& default_mark,
                                ReaderPanel& panel) {
  TextLineEntry result;
  if (line.strike_dip && line.record.empty() && pole_distance_default) {
    result.status =
        core::Status(core::StatusCode::kRefused, kUnformattedStrikeDipMessage);
    return result;
  }

  document::ItemEntry& entry = result.entry;
  entry.first_text = line.first;
  entry.second_text = line.second;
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
  const std::string file_comment = document::RemoveDoubleSpaces(line.comment);
  entry.comment = document::SanitizeCommentField(file_comment);

  if (line.record.find("RGB[") != std::string::npos) {
    panel.current_mark =
        render::MarkFromDescriptor(line.record, entry.type, default_mark);
    ApplyOlderMarkKeywords(document::ParseDelimitedText(file_comment, ' '),
                           entry.type, panel.current_mark, entry.comment);
  } else if (!line.record.empty()) {
    const document::ItemRecord record =
        document::ItemRecord::FromText(line.record);
    const std::optional<core::Notation> notation =
        core::NotationFromKey(record.Value("N"));
    if (notation) {
      entry.notation = *notation;
      entry.quadrant.clear();
      if (*notation == core::Notation::kStrikeDip) {
        const std::string dip_dir = record.Value("DipDir");
        entry.quadrant = core::CanonicalQuadrant(dip_dir).value_or(dip_dir);
      }
    }
    panel.current_mark = render::MarkFromText(record.Value("M"), default_mark);
  }
  entry.mark = panel.current_mark;
  return result;
}

}  // namespace vornet::io
