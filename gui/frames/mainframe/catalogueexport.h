#pragma once

#include "workbench_export.h"

#include <QString>

class MainFrame;
class ProjectManager;

/// A maintenance run over the loaded library "Zestawy": for every entry that is shown, current, not
/// removed and filed under a catalogue path whose first level starts with "OS", a new switchboard
/// project gets the entry, a card sheet (the sheet template at templatePath, or a blank sheet when it is
/// empty) with the entry's name in its placeholder texts, main dimensions and a 3D picture on each
/// model-view projection; the sheet goes to "<folder>/<name>.pdf" and the project to
/// "<folder>/<name>.ykp", where name is the entry's "serialNumber" (else its name) made safe for a
/// file name. An entry whose PDF the folder already holds is skipped. userName becomes the PDF's
/// author. Every wait for the window is bounded by stepLimitMs; an entry whose step runs out is left
/// (logged) and the run goes on. Returns 0.
WORKBENCH_EXPORT int exportCompositionsToPdf(MainFrame* window, ProjectManager* manager, const QString& folder,
                                             const QString& userName, const QString& templatePath = QString(),
                                             int stepLimitMs = 300000);
