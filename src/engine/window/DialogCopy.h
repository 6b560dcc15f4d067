// The desktop shows its message boxes from a copy of the game that it forks and never replaces with another program.
// Left alone, that copy would keep all the game has open (the data folder's lock, the connection that holds the
// game's window), would take no notice of the signals that end a program, and would outlive a game that is killed.
#pragma once

/// While one lives, a copy that this thread forks lets go of the game's close-on-exec descriptors, as a started
/// program would, answers signals as a program does by default, and is killed the moment the game ends.
class DialogCopyGuard {
 public:
  DialogCopyGuard();
  ~DialogCopyGuard();

  DialogCopyGuard(const DialogCopyGuard&) = delete;
  DialogCopyGuard& operator=(const DialogCopyGuard&) = delete;

 private:
  bool wasGuarding;
};
