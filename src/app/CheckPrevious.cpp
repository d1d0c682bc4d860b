#include "app/CheckPrevious.h"

#include <QDir>
#include <QLockFile>

namespace vornet::app {

InstanceLock::InstanceLock(const QString& lock_file)
    : lock_(std::make_unique<QLockFile>(lock_file)) {
  // A lock left by a process that no longer runs is removed by tryLock.
  held_ = lock_->tryLock(0);
}

InstanceLock::~InstanceLock() {
  if (held_) lock_->unlock();
}

QString DefaultInstanceLockFile() {
  return QDir(QDir::tempPath()).filePath(QStringLiteral("Vornet.lock"));
}

}  // namespace vornet::app
