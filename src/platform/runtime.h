// Runtime errors of the program and the handler boundary that catches them.
//
// Any failure the original desktop would have raised as a run-time error
// (an overflow in a 16-bit conversion, an index outside a table, a missing
// file) is thrown as RuntimeError with a Japanese message. Dispatch() runs an
// event handler, catches the error, shows its message in a box and lets the
// program go on.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace selkirn::platform {

// Error numbers follow the desktop's own where one exists.
enum ErrorNumber : int {
  ErrOverflow = 6,
  ErrSubscript = 9,
  ErrDivisionByZero = 11,
  ErrTypeMismatch = 13,
  ErrBadFileNumber = 52,
  ErrFileNotFound = 53,
  ErrBadFileMode = 54,
  ErrFileAlreadyOpen = 55,
  ErrInputPastEnd = 62,
  ErrPathNotFound = 76,
  ErrInvalidPicture = 481,
  ErrGeneral = 5,
  ErrDeviceUnavailable = 68,
  ErrCancelled = 32755,
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& message)
      : std::runtime_error(message), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// Throws RuntimeError with the given number and message.
[[noreturn]] void Raise(int number, const std::string& message);
// Throws the standard message of a known error number.
[[noreturn]] void Raise(int number);
// The standard Japanese text of an error number.
std::string ErrorText(int number);

// Runs one event handler. A RuntimeError (or any std::exception) escaping it
// is shown as a message box; open output files are abandoned so that no
// half-written file replaces an old one. Returns false when it failed.
bool Dispatch(const std::function<void()>& handler);

// Called around the outermost Dispatch only: the handlers a user action
// runs, the ones nested in it (a modal window's loop, DoEvents) included,
// are one action to these hooks. Set once at start-up; either may be null.
void SetUserActionHooks(void (*begin)(), void (*end)());

// A modal window's own loop, held open by the action that showed it: that
// action ends when the loop starts, each handler the loop runs is an
// outermost action of its own (an OK of a window that stays up, a command
// given while it is up), and what the showing action does after the loop
// is one more action, ended with it.
class ModalActionScope {
 public:
  ModalActionScope();
  ~ModalActionScope();
  ModalActionScope(const ModalActionScope&) = delete;
  ModalActionScope& operator=(const ModalActionScope&) = delete;

 private:
  int savedDepth_;
};

// Called at the handler boundary after a failure; the file module hooks in.
void SetFailureCleanup(std::function<void()> cleanup);

}  // namespace selkirn::platform
