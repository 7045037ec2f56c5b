#pragma once

#include "auxkit_export.h"

#include <QList>
#include <QObject>

#include <memory>

class LibraryManager;
class Project;

/// Holds the shape-simplifier settings of the 3D designer beside the library manager. One instance
/// for the whole process, made by initInstance while the main window starts; it is never deleted.
/// The values are read once from the settings: later changes of the keys do not reach them.
class AUXKIT_EXPORT ShapeSimplifier : public QObject
{
    Q_OBJECT

public:
    ~ShapeSimplifier() override;

    /// Creates the instance and reads the four settings. A second call throws BaseException
    /// (level 0x80000000, type 0x2000000, subcode 0) and leaves the first instance as it was.
    static void initInstance(LibraryManager* libraryManager);

    /// Has no effect: the simplification is switched off in this program.
    static void perform(QList<std::shared_ptr<Project>> projects);

    /// The instance, or null before initInstance.
    static ShapeSimplifier* instance() { return myInstance; }

    LibraryManager* getLibraryManager() const { return libraryManager; }
    bool isEnabled() const { return enabled; }
    float getXSize() const { return xSize; }
    float getYSize() const { return ySize; }
    float getZSize() const { return zSize; }

private:
    ShapeSimplifier();

    static ShapeSimplifier* myInstance;

    LibraryManager* libraryManager = nullptr;
    bool enabled = false;
    float xSize = 100000.0f;
    float ySize = 100000.0f;
    float zSize = 100000.0f;
};
