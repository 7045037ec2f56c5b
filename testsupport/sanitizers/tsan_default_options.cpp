// Linked into every program of the ThreadSanitizer build that carries the Qt lock hooks (zok_tsan_hooks in
// cmake/ZokTargets.cmake). The sanitizer asks for these defaults before the program starts and reads
// TSAN_OPTIONS after them, so a caller's options still win. Without them a program started outside
// scripts/sanitize.sh (the starter content generator, which the build itself runs, a test program run by
// hand or by ctest alone) reported Qt's own hand-overs between threads as races of ours and failed.
//
// ZOK_TSAN_DEFAULT_OPTIONS comes from testsupport/sanitizers/tsan.options and the suppression file of
// this source tree.

extern "C" __attribute__((visibility("default"), used, no_sanitize("thread"))) const char* __tsan_default_options()
{
    return ZOK_TSAN_DEFAULT_OPTIONS;
}
