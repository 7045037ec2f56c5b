#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/tbchildwidget.h"

/// The common base of the library panels of the tool dock. OK and Cancel do nothing here; each
/// library panel does its closing work itself.
class WORKPANES_EXPORT BaseLibraryToolbox : public TBChildWidget
{
    Q_OBJECT

public:
    explicit BaseLibraryToolbox(QWidget* parent = nullptr);
    ~BaseLibraryToolbox() override;

public slots:
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;

protected:
    /// Logs the text at level ERR.
    void error(const QString& text) const;
};
