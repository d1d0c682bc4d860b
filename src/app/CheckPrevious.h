#ifndef VORNET_APP_CHECKPREVIOUS_H_
#define VORNET_APP_CHECKPREVIOUS_H_

#include <QString>
#include <memory>

class QLockFile;

namespace vornet::app {

// The single-instance check of the start-up: only one Vornet runs per
// user at a time, because all instances would share the undo directory
// (a clean exit deletes it, and its contents at start-up mean a crash).
// The running instance holds a lock file beside the undo directory; the
// lock of an instance that died is taken over.
class InstanceLock {
 public:
  explicit InstanceLock(const QString& lock_file);
  ~InstanceLock();

  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when another live instance holds the lock: this one must end at
  // once, opening none of its command-line files.
  bool ActivatePreviousInstance() const { return !held_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

// The lock file of the running program: the system's temporary folder
// followed by "Vornet.lock".
QString DefaultInstanceLockFile();

}  // namespace vornet::app

#endif  // VORNET_APP_CHECKPREVIOUS_H_
