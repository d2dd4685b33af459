// A library with a thread-local variable of its own, for the tests that open one late.
static __thread int calls;

__attribute__((visibility("default"))) int CountCalls(void) { return ++calls; }
