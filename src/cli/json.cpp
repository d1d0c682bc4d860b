/*
 * Builds JSON text: number and string literals, and a writer that streams an array of flat
 * objects. The caller goes BeginObject, any Field or RawField calls, EndObject, repeated per
 * object, then Finish. objects_ decides whether "[" or a separating comma comes before each
 * object, and fields_ whether a comma comes before each key. Finish with no object written gives
 * "[]".
 */
#include "cli/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vornet::cli {

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  // With no format given, to_chars writes the shortest text that reads back as the same double; 64
  // bytes is enough room for any double.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x",
                        static_cast<unsigned char>(c));
          out += buffer;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
  return out;
}

void JsonArrayWriter::BeginObject() {
  out_ << (objects_ == 0 ? "[\n  {" : ",\n  {");
  ++objects_;
  fields_ = 0;
}

void JsonArrayWriter::Key(std::string_view key) {
  if (fields_++ > 0) out_ << ", ";
  out_ << JsonString(key) << ": ";
}

void JsonArrayWriter::Field(std::string_view key, std::string_view value) {
  Key(key);
  out_ << JsonString(value);
}

void JsonArrayWriter::Field(std::string_view key, int value) {
  Key(key);
  out_ << value;
}

void JsonArrayWriter::RawField(std::string_view key,
                               std::string_view json_value) {
  Key(key);
  out_ << json_value;
}

void JsonArrayWriter::EndObject() { out_ << "}"; }

void JsonArrayWriter::Finish() { out_ << (objects_ == 0 ? "[]\n" : "\n]\n"); }

}  // namespace vornet::cli
