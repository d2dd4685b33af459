// Libraries that the toolbox opens when it first needs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/system/LibraryOnFirstUse.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESSARY_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARY_CHECKS_LEAKS 1
#endif
#endif
#ifdef TESSARY_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#else
#define TESSARY_CHECKS_LEAKS 0
#endif

namespace {

constexpr uintptr_t kPageSize = 4096;

// A library opened late gets its thread-local variables in a block that the C library allocates
// from the heap when a thread first uses them, as the JPEG library's are when the first picture is
// decoded. Where such a block starts 16 bytes into a page, the sanitizers' runtime can take the
// bytes before it for a header that the C library once wrote there, and have its leak check read
// from wherever they point: the program then ends with a fatal error at its exit.
TEST(LibraryOnFirstUseTest, ItsThreadLocalsLeaveTheLeakCheckWhole) {
  if (!TESSARY_CHECKS_LEAKS) GTEST_SKIP() << "only the sanitized build checks for leaks";
  EXPECT_EXIT(
      {
        void* library = platform::OpenLibraryOnFirstUse(THREAD_LOCAL_CODE_PATH, "the test's code");
        const auto count_calls = reinterpret_cast<int (*)()>(
            platform::FindLibraryFunction(library, "CountCalls", "the test's code"));
        // Blocks of one size follow each other, so the next one of the thread-local's size
        // starts 16 bytes into the next page once one has ended a page.
        std::vector<void*> kept;
        kept.reserve(kPageSize);
        do {
          kept.push_back(std::malloc(sizeof(int)));
        } while (reinterpret_cast<uintptr_t>(kept.back()) % kPageSize != kPageSize - 16);
        const bool counted = count_calls() == 1;
#if TESSARY_CHECKS_LEAKS
        const bool leaked = __lsan_do_recoverable_leak_check() != 0;
#else
        const bool leaked = false;
#endif
        for (void* block : kept) std::free(block);
        std::exit(counted && !leaked ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
