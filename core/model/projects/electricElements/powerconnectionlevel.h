#pragma once

#include "corpus_export.h"

#include <QList>

#include <memory>

class LevelNode;

/// One level of a power-connection tree: its nodes in the order they were added and its number (1 for
/// the first level). Always held by a shared pointer, which copies of the tree share.
struct CORPUS_EXPORT PowerConnectionLevel
{
    explicit PowerConnectionLevel(int number = 0);
    ~PowerConnectionLevel();

    QList<std::shared_ptr<LevelNode>> nodes;
    int level = 0;
};
