/*
 * Binds sheet components to a source component and releases them again, through two commands that
 * mirror each other. Each one's getReversed builds the other from the same source, list and
 * designer, so undo and redo can alternate without any recorded state. The binding itself is done
 * by the source, one component at a time in list order.
 */
#include "command/cmd/connectcomponents.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

namespace cmd {

// Wraps the single component in a list and delegates, so that name and group are set in one place.
ConnectComponents::ConnectComponents(std::shared_ptr<SheetComponent> source, std::shared_ptr<SheetComponent> component,
                                     Designer* designer)
    : ConnectComponents(std::move(source), QList<std::shared_ptr<SheetComponent>>{std::move(component)}, designer)
{
}

ConnectComponents::ConnectComponents(std::shared_ptr<SheetComponent> source,
                                     QList<std::shared_ptr<SheetComponent>> list, Designer* designer)
    : Base(designer), source(std::move(source)), components(std::move(list))
{
    // The parameter source hides the member of the same name and has been moved from by now, so
    // this body must not read it.
    setName(Base::tr("Connect component"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus ConnectComponents::execute()
{
    // Without a source the loop is skipped, yet the command still reports EXECUTED.
    if (source)
        for (const auto& component : components)
            source->connectComponent(component);
    return EXECUTED;
}

std::shared_ptr<Base> ConnectComponents::getReversed()
{
    return std::make_shared<DisconnectComponents>(source, components, designer);
}

DisconnectComponents::DisconnectComponents(std::shared_ptr<SheetComponent> source,
                                           std::shared_ptr<SheetComponent> component, Designer* designer)
    : Base(designer), source(std::move(source)), components({std::move(component)})
{
    setName(Base::tr("Disonnect component"));
    setGroup(GROUP_EDIT);
}

DisconnectComponents::DisconnectComponents(std::shared_ptr<SheetComponent> source,
                                           QList<std::shared_ptr<SheetComponent>> list, Designer* designer)
    : Base(designer), source(std::move(source)), components(std::move(list))
{
    setName(Base::tr("Disconnect component"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus DisconnectComponents::execute()
{
    // The same null rule as in ConnectComponents::execute, so a pair built without a source does
    // nothing in either direction.
    if (source)
        for (const auto& component : components)
            source->unconnectComponent(component);
    return EXECUTED;
}

std::shared_ptr<Base> DisconnectComponents::getReversed()
{
    return std::make_shared<ConnectComponents>(source, components, designer);
}

} // namespace cmd
