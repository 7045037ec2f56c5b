#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"
#include "system/settings/types/unit.h"

#include <gp_Pnt.hxx>

class DoubleSpinBox;
class QLabel;

/// A framed editor of a 3D point in millimetres, shown in the unit of "Project/Units of length".
/// Clicking into a coordinate starts the edit mode, which highlights the fields; Escape ends it.
class WORKPANES_EXPORT CPoint : public CTool
{
    Q_OBJECT

public:
    CPoint(QWidget* parent, QString title);

    /// Millimetres; Z is 0 when the editor is not 3D.
    gp_Pnt getPoint() const;
    /// Millimetres; reports nothing.
    void setPoint(const gp_Pnt& point);
    /// All three coordinates 0; reports nothing.
    void clearValue();
    /// Shows or hides Z.
    void set3D(bool value);
    bool get3D() const { return is3D; }
    void setDisable(bool disable);
    /// Rereads the unit and converts labels and coordinates; each coordinate whose shown number
    /// changes is reported by `signalChange`.
    void reloadUnit();
    QWidget* getwidget();
    bool isEdition() const { return edition; }

    void setVisible(bool visible) override;

signals:
    void signalEditionChange(bool edition);
    void signalChange();

public slots:
    void slotEdition();
    void slotEndEdition();

private:
    explicit CPoint(QWidget* parent);
    DoubleSpinBox* makeSpin();

    DoubleSpinBox* xSpin = nullptr;
    DoubleSpinBox* ySpin = nullptr;
    DoubleSpinBox* zSpin = nullptr;
    QLabel* xLabel = nullptr;
    QLabel* yLabel = nullptr;
    QLabel* zLabel = nullptr;
    bool edition = false;
    bool is3D = true;
    Unit unit;
};
