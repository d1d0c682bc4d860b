#ifndef VORNET_CLI_JSON_H_
#define VORNET_CLI_JSON_H_

#include <ostream>
#include <string>
#include <string_view>

namespace vornet::cli {

// Escapes a UTF-8 text as a JSON string literal, quotes included. Bytes
// that are not valid UTF-8 never occur here: the readers decode files to
// UTF-8 first.
std::string JsonString(std::string_view text);

// The shortest text that reads back as the same double; "null" for NaN
// and infinities, which JSON cannot hold.
std::string JsonNumber(double value);

// Writes a JSON array of flat objects, one object per line.
class JsonArrayWriter {
 public:
  explicit JsonArrayWriter(std::ostream& out) : out_(out) {}

  void BeginObject();
  void Field(std::string_view key, std::string_view value);
  void Field(std::string_view key, int value);
  // A value already in JSON form (a number formatted by the caller).
  void RawField(std::string_view key, std::string_view json_value);
  void EndObject();
  // Closes the array ("[]" when no object was written).
  void Finish();

 private:
  void Key(std::string_view key);

  std::ostream& out_;
  int objects_ = 0;
  int fields_ = 0;
};

}  // namespace vornet::cli

#endif  // VORNET_CLI_JSON_H_
