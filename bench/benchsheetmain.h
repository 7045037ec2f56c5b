#pragma once

// The common main of the sheet benchmarks: settings in a throw-away folder, an off-screen
// application and the sheet calibration of a 96 dpi screen.

#include "core/model/projects/sheetElements/sheet.h"

#include "benchgrowth.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

/// Runs the registered benchmarks; argc must live as long as the application (main's own).
inline int runSheetBenchmarks(int& argc, char** argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Sheet::calibrationMultiplier = 3.7792895f;
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    return 0;
}
