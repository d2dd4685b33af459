// The code of a bundle, for the tests that load one.
__attribute__((visibility("default"))) int BundleAnswer(void) { return 42; }
