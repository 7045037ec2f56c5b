#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

namespace cmd {

/// The steps that opening and closing a designer tab share: the prepare and dispose marks, the
/// project part a designer type marks as changed and the connections dropped on destruction.
class EDITKIT_EXPORT DesignerTabCommand : public Base
{
public:
    using Base::Base;
    ~DesignerTabCommand() override;

    void dispose() override;
    void prepare() override;
    void disconnectCommandManagerSignals() override;

protected:
    /// Marks the project part a designer of the type shows (3D view, scheme, sheet, the project's own
    /// data for a table, valuation) as changed.
    void markDesignerChanged(int designerType);

    QMetaObject::Connection receiverConnection;
    QMetaObject::Connection managerConnection;
};

} // namespace cmd
