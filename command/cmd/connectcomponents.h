/*
 * Declares a pair of opposite commands that hold the same data, a source and a list of components,
 * so that each can be built from the other's members as its reversal.
 */
#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

// A forward declaration is enough here, as this header only stores and copies shared pointers; the
// calls on the component are in the .cpp file.
class SheetComponent;

namespace cmd {

/// Binds components to a source component (a projection takes dimensions and arrows).
class EDITKIT_EXPORT ConnectComponents : public Base
{
public:
    ConnectComponents(std::shared_ptr<SheetComponent> source, std::shared_ptr<SheetComponent> component,
                      Designer* designer);
    ConnectComponents(std::shared_ptr<SheetComponent> source, QList<std::shared_ptr<SheetComponent>> components,
                      Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    // The getters return copies, so changing the returned list does not change what the command
    // will connect or reverse.
    std::shared_ptr<SheetComponent> getSource() const { return source; }
    QList<std::shared_ptr<SheetComponent>> getComponents() const { return components; }

private:
    // Shared ownership keeps the source and its components alive as long as the command, so a
    // later reversal still has valid objects to work on.
    std::shared_ptr<SheetComponent> source;
    QList<std::shared_ptr<SheetComponent>> components;
};

/// Releases components from a source component; the reversal connects them again.
class EDITKIT_EXPORT DisconnectComponents : public Base
{
public:
    DisconnectComponents(std::shared_ptr<SheetComponent> source, std::shared_ptr<SheetComponent> component,
                         Designer* designer);
    DisconnectComponents(std::shared_ptr<SheetComponent> source, QList<std::shared_ptr<SheetComponent>> components,
                         Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    std::shared_ptr<SheetComponent> getSource() const { return source; }
    QList<std::shared_ptr<SheetComponent>> getComponents() const { return components; }

private:
    std::shared_ptr<SheetComponent> source;
    QList<std::shared_ptr<SheetComponent>> components;
};

} // namespace cmd
