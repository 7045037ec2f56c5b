#include "command/cmd/sheetcomponentstate.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designersheet.h"

namespace cmd {

namespace {

const char* kindName(SheetComponentState::Kind kind)
{
    switch (kind) {
    case SheetComponentState::BRING_TO_FRONT:
        return QT_TRANSLATE_NOOP("cmd::SheetComponentState", "Bring to front");
    case SheetComponentState::SEND_TO_BACK:
        return QT_TRANSLATE_NOOP("cmd::SheetComponentState", "Send to back");
    case SheetComponentState::LOCK:
        return QT_TRANSLATE_NOOP("cmd::SheetComponentState", "Lock");
    case SheetComponentState::UNLOCK:
        break;
    }
    return QT_TRANSLATE_NOOP("cmd::SheetComponentState", "Unlock");
}

} // namespace

SheetComponentState::SheetComponentState(const QList<std::shared_ptr<SheetComponent>>& components, Kind kind,
                                         Designer* designer)
    : Base(designer), kind(kind), components(components)
{
    this->components.removeAll(nullptr);
    setName(tr(kindName(kind)));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

QList<SheetComponentState::State> SheetComponentState::takeStates() const
{
    QList<State> states;
    for (const auto& component : components)
        states.append(State{component->getDepth(), component->isBlocked()});
    return states;
}

void SheetComponentState::putStates(const QList<State>& states)
{
    for (int i = 0; i < components.size() && i < states.size(); ++i) {
        const auto& component = components.at(i);
        if (component->getDepth() != states.at(i).depth)
            component->setDepth(states.at(i).depth);
        if (states.at(i).blocked)
            component->block();
        else
            component->unblock();
    }
}

ExecutionStatus SheetComponentState::execute()
{
    if (components.isEmpty())
        return NOT_EXECUTED;
    if (states.replay) {
        putStates(states.after);
    } else {
        states.before = takeStates();
        switch (kind) {
        case BRING_TO_FRONT:
        case SEND_TO_BACK: {
            const std::shared_ptr<Sheet> sheet = designer ? designer->getSheet() : nullptr;
            if (!sheet)
                return NOT_EXECUTED;
            // The sheet orders the list it is given by depth: the command's own order stays.
            QList<std::shared_ptr<SheetComponent>> list = components;
            if (kind == BRING_TO_FRONT)
                sheet->moveFront(list);
            else
                sheet->moveBack(list);
            break;
        }
        case LOCK:
        case UNLOCK:
            for (const auto& component : components) {
                if (kind == LOCK)
                    component->block();
                else
                    component->unblock();
            }
            break;
        }
        states.after = takeStates();
    }
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> SheetComponentState::getReversed()
{
    auto reversed = std::make_shared<SheetComponentState>(components, kind, designer);
    reversed->states = states.reversed();
    reversed->setReverse(!isReverse());
    return reversed;
}

void SheetComponentState::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void SheetComponentState::dispose()
{
    setDisposed(true);
    // Selection and edit handles follow the components moved or locked.
    if (designer && isActive(designer))
        if (auto* sheetDesigner = qobject_cast<DesignerSheet*>(designer))
            sheetDesigner->refreshEditMode();
}

} // namespace cmd
