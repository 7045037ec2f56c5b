#pragma once

#include "workbench_export.h"

#include <QDialog>
#include <QString>

class QTextBrowser;

/// The user guide shipped with the program ("doc/user-guide.md" beside the executable), shown in a
/// window of the program: no browser and no network are needed. Links to web pages go to the
/// desktop's browser; links between the guide's own files stay in the window.
class WORKBENCH_EXPORT UserGuideViewer : public QDialog
{
    Q_OBJECT

public:
    /// Where the build installs the guide: "doc/user-guide.md" in the program's folder.
    static QString installedGuidePath();

    /// A viewer of the guide at the path; isLoaded tells whether the file could be read.
    explicit UserGuideViewer(const QString& guidePath, QWidget* parent = nullptr);

    bool isLoaded() const { return loaded; }
    QTextBrowser* browser() const { return view; }

private:
    QTextBrowser* view = nullptr;
    bool loaded = false;
};
