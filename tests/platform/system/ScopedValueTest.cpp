/*
 * Checks that a variable changed through nested ScopedValue objects gets its former values back in
 * reverse order, 3 to 2 to 1, and that leaving a scope by an exception restores it too.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "platform/ScopedValue.h"

namespace platform {
namespace {

TEST(ScopedValueTest, TheVariableGetsItsValueBackAlsoWhenAnExceptionPasses) {
  int depth = 1;
  {
    const ScopedValue outer(depth, 2);
    {
      const ScopedValue inner(depth, 3);
      EXPECT_EQ(depth, 3);
    }
    EXPECT_EQ(depth, 2);
  }
  EXPECT_EQ(depth, 1);

  std::string name = "before";
  EXPECT_THROW(
      {
        const ScopedValue<std::string> during(name, "during");
        throw std::runtime_error(name);
      },
      std::runtime_error);
  EXPECT_EQ(name, "before");
}

}  // namespace
}  // namespace platform
