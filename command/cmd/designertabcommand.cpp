#include "command/cmd/designertabcommand.h"

#include "core/x/designer/designer.h"

namespace cmd {

DesignerTabCommand::~DesignerTabCommand()
{
    QObject::disconnect(receiverConnection);
    QObject::disconnect(managerConnection);
}

void DesignerTabCommand::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void DesignerTabCommand::dispose()
{
    setDisposed(true);
}

void DesignerTabCommand::disconnectCommandManagerSignals()
{
    QObject::disconnect(managerConnection);
    managerConnection = QMetaObject::Connection();
}

void DesignerTabCommand::markDesignerChanged(int designerType)
{
    switch (designerType) {
    case Designer::DESIGNER_3D:
        markView3DChanged();
        break;
    case Designer::DESIGNER_ELECTRIC:
        markElectricalSchemeChanged();
        break;
    case Designer::DESIGNER_SHEET:
        markSheetChanged();
        break;
    case Designer::DESIGNER_TABLE:
        // The export definition is stored with the project as well. Its bit of the project's own data:
        // the table-export bit would have every table, the new one too, ask to be refreshed at its next
        // show although no content they list has changed.
        markProjectInfoChanged();
        break;
    case Designer::DESIGNER_PRICE:
        // The valuation is stored with the project: adding or removing it is a change to save.
        markValuationChanged();
        break;
    default:
        break;
    }
}

} // namespace cmd
