#ifndef VORNET_CORE_STATUS_H_
#define VORNET_CORE_STATUS_H_

#include <string>
#include <utility>

namespace vornet::core {

// Outcome of an operation on user or file data. Bad data is never an
// exception: readers and commands return a Status whose message is the
// text the application shows verbatim in its message box. A line break
// inside a message is a carriage return ("\r"), as the dialogs expect.
enum class StatusCode {
  kOk = 0,
  kRefused,       // an entry the user typed or a file line was refused
  kCorrupt,       // stored data fails its range checks ("Data corrupt!")
  kIoError,       // a file could not be opened, read or written
  kFormatError,   // a file or text does not follow its format
  kInvalidArgument,
};

class Status {
 public:
  Status() = default;
  Status(StatusCode code, std::string message)
      : code_(code), message_(std::move(message)) {}

  static Status Ok() { return Status(); }

  bool ok() const { return code_ == StatusCode::kOk; }
  StatusCode code() const { return code_; }
  const std::string& message() const { return message_; }

  friend bool operator==(const Status&, const Status&) = default;

 private:
  StatusCode code_ = StatusCode::kOk;
  std::string message_;
};

}  // namespace vornet::core

#endif  // VORNET_CORE_STATUS_H_
