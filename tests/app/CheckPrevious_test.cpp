#include "app/CheckPrevious.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/app_fixture.h"

namespace vornet::app {
namespace {

class InstanceLockTest : public AppTest {};

TEST_F(InstanceLockTest, OnlyOneInstanceRunsAtATime) {
  const QString lock_file =
      QString::fromStdString((Dir() / "Vornet.lock").string());
  std::optional<InstanceLock> first(std::in_place, lock_file);
  EXPECT_FALSE(first->ActivatePreviousInstance());
  {
    const InstanceLock second(lock_file);
    EXPECT_TRUE(second.ActivatePreviousInstance());
  }
  // The second instance ended without touching the first one's lock.
  EXPECT_TRUE(InstanceLock(lock_file).ActivatePreviousInstance());
  first.reset();  // a clean exit
  EXPECT_FALSE(InstanceLock(lock_file).ActivatePreviousInstance());
}

}  // namespace
}  // namespace vornet::app
