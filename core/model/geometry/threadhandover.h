#pragma once

// ThreadSanitizer does not see Qt's semaphores (Qt is not instrumented): a hand-over between threads
// guarded by one is made visible to it as a release on one side and an acquire on the other.
// Internal to the corpus sources.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOK_CORPUS_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ZOK_CORPUS_TSAN 1
#endif
#ifdef ZOK_CORPUS_TSAN
#include <sanitizer/tsan_interface.h>
#define ZOK_HAND_OVER(address) __tsan_release(address)
#define ZOK_TAKE_OVER(address) __tsan_acquire(address)
#else
#define ZOK_HAND_OVER(address) ((void)(address))
#define ZOK_TAKE_OVER(address) ((void)(address))
#endif
