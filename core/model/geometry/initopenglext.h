#pragma once

#include "corpus_export.h"

#include <QtGlobal>

// Entry points of the ARB occlusion-query extension, resolved by initOpenglExt. The projectors do not
// use them (they reach the queries through the toolkit's functions); they stay for callers that
// drive the extension directly.
extern "C" {
typedef void (*ZokGenQueriesARB)(int n, unsigned int* ids);
typedef void (*ZokDeleteQueriesARB)(int n, const unsigned int* ids);
typedef unsigned char (*ZokIsQueryARB)(unsigned int id);
typedef void (*ZokBeginQueryARB)(unsigned int target, unsigned int id);
typedef void (*ZokEndQueryARB)(unsigned int target);
typedef void (*ZokGetQueryivARB)(unsigned int target, unsigned int pname, int* params);
typedef void (*ZokGetQueryObjectivARB)(unsigned int id, unsigned int pname, int* params);
typedef void (*ZokGetQueryObjectuivARB)(unsigned int id, unsigned int pname, unsigned int* params);
}

CORPUS_EXPORT extern ZokGenQueriesARB glGenQueriesARBPtr;
CORPUS_EXPORT extern ZokDeleteQueriesARB glDeleteQueriesARBPtr;
CORPUS_EXPORT extern ZokIsQueryARB glIsQueryARBPtr;
CORPUS_EXPORT extern ZokBeginQueryARB glBeginQueryARBPtr;
CORPUS_EXPORT extern ZokEndQueryARB glEndQueryARBPtr;
CORPUS_EXPORT extern ZokGetQueryivARB glGetQueryivARBPtr;
CORPUS_EXPORT extern ZokGetQueryObjectivARB glGetQueryObjectivARBPtr;
CORPUS_EXPORT extern ZokGetQueryObjectuivARB glGetQueryObjectuivARBPtr;

/// Set once all eight entry points were found; it is never cleared.
CORPUS_EXPORT extern bool OGLEXT_occlusionQueryInitialized;

/// Resolves the eight entry points through the current OpenGL context (one must be current on the
/// calling thread; without one nothing changes). The flag is set only when all were found.
CORPUS_EXPORT void initOpenglExt();
