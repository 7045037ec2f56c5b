#pragma once

// The common mains of the widget benchmarks: an off-screen application, for the panels that read the
// program's settings a settings store of the run's own under the program's names, and for the 3D
// benchmarks an application on the platform of the environment with the kernel's messages silenced.

#include "benchgrowth.h"

#include <benchmark/benchmark.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QApplication>
#include <QTemporaryDir>

/// Runs the registered benchmarks in an off-screen application; argc must be main's own.
inline int runOffscreenBenchmarks(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    benchmark::Shutdown();
    return 0;
}

/// Runs the registered benchmarks in an off-screen application under the program's organization and
/// application names; the caller has pointed the settings (and whatever else) at folders of the run's own.
inline int runProgramNamedBenchmarks(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KORVAN"));
    QApplication::setApplicationName(QStringLiteral("ZOK2"));
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    benchmark::Shutdown();
    return 0;
}

/// As runOffscreenBenchmarks, with the settings kept in a throw-away folder under the program's
/// organization and application names.
inline int runSandboxedWidgetBenchmarks(int& argc, char** argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    return runProgramNamedBenchmarks(argc, argv);
}

/// Runs the registered benchmarks with the kernel's message printers removed, in an application on the
/// platform the environment chooses (the 3D viewer wants a real display).
inline int runKernelQuietBenchmarks(int& argc, char** argv)
{
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    if (!messenger.IsNull())
        messenger->ChangePrinters().Clear();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    benchmark::Shutdown();
    return 0;
}

/// As runKernelQuietBenchmarks, in an off-screen application.
inline int runKernelQuietOffscreenBenchmarks(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runKernelQuietBenchmarks(argc, argv);
}
