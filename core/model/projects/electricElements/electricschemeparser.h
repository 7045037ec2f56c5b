#pragma once

#include "corpus_export.h"

#include <QString>

#include <memory>

class ElectricScheme;

/// Checks and repairs the topology of schemes: wires, nodes and segments.
class CORPUS_EXPORT ElectricSchemeParser
{
public:
    /// The shared parser, made on first use.
    static std::shared_ptr<ElectricSchemeParser> parser();

    /// Checks the scheme and, with repair, mends what it finds; report receives the findings.
    /// True when nothing was found.
    bool checkTopology(std::shared_ptr<ElectricScheme> scheme, QString& report, bool repair);
};
