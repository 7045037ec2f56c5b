#pragma once

#include "workpanes_export.h"

#include <QObject>

class CommandManager;
class LibraryManager;

/// The shared base of the seven permanent panels of the tool dock: it holds the command manager and
/// the library manager and defines two hooks. Each panel derives from `QWidget` first and from this
/// class second; qobject_cast<BasePermanent*> answers the base part.
class WORKPANES_EXPORT BasePermanent
{
public:
    explicit BasePermanent(CommandManager* commandManager);
    virtual ~BasePermanent();

    /// Reads the panel's settings again; nothing in the base.
    virtual void loadCurrentSettings();

    /// Stores the library manager and builds the panel's property widget.
    void setLibraryManager(LibraryManager* manager);

    CommandManager* getCommandManager() const { return commandManager; }
    LibraryManager* getLibraryManager() const { return libraryManager; }

protected:
    /// Builds the property widget once the library manager is known; nothing in the base.
    virtual void initializePropertiesWidget();

    CommandManager* commandManager = nullptr;
    LibraryManager* libraryManager = nullptr;
};

#define BasePermanent_iid "pl.korvan.zok2.BasePermanent"
Q_DECLARE_INTERFACE(BasePermanent, BasePermanent_iid)
