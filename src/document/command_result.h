#ifndef VORNET_DOCUMENT_COMMAND_RESULT_H_
#define VORNET_DOCUMENT_COMMAND_RESULT_H_

#include <functional>
#include <string_view>
#include <vector>

#include "core/status.h"

namespace vornet::document {

// What the table-editing commands hand back to the window: the message
// boxes to show, in order, and whether the table changed. The engine never
// shows a box itself; the app turns each message into one box of its kind.

enum class MessageKind {
  kInformation,  // information box, OK button
  kWarning,      // warning box, OK button
};

struct CommandMessage {
  MessageKind kind = MessageKind::kInformation;
  core::Status status;  // its message() is the box text, verbatim
};

struct CommandResult {
  std::vector<CommandMessage> messages;
  // Outcome of the command's undo snapshot (Ok also when none was taken).
  // A snapshot that could not be written does not stop the command.
  core::Status snapshot;
  bool changed = false;  // the table (cells, rows or columns) changed

  // No message to show: the command did its work or stopped by choice.
  bool ok() const { return messages.empty(); }
  // The status of the first message, Ok when there is none.
  core::Status status() const {
    return messages.empty() ? core::Status::Ok() : messages.front().status;
  }
};

// A confirmation question with OK and Cancel (or Yes and another button):
// returns true for OK (Yes). The app shows the question verbatim.
using ConfirmCallback = std::function<bool(std::string_view question)>;

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_COMMAND_RESULT_H_
