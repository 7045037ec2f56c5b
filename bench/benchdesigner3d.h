#pragma once

// The shown 3D designer of the 3D benchmarks: 640 x 480, with the events served until its window is
// exposed (five seconds at most; a benchmark then checks that the view exists).

#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>

inline std::unique_ptr<Designer3D> shownDesigner3D(const std::shared_ptr<SwitchboardProject>& project)
{
    auto designer = std::make_unique<Designer3D>(project, nullptr);
    designer->resize(640, 480);
    designer->show();
    QElapsedTimer clock;
    clock.start();
    while (!(designer->windowHandle() && designer->windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return designer;
}
