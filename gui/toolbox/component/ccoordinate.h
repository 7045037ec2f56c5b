#pragma once

#include "workpanes_export.h"

#include <QString>
#include <QWidget>

#include <gp_Pnt.hxx>

class QLabel;

/// Shows a named point as three lines "x = ...", "y = ...", "z = ..." (6 significant digits).
class WORKPANES_EXPORT CCoordinate : public QWidget
{
    Q_OBJECT

public:
    CCoordinate(QString name, QWidget* parent = nullptr);
    CCoordinate(QString name, float x, float y, float z, QWidget* parent = nullptr);

    void setCoordinate(float x, float y, float z);
    /// Each coordinate rounded to single precision first.
    void setCoordinate(const gp_Pnt& point);
    void setX(float x);
    void setY(float y);
    void setZ(float z);

protected:
    explicit CCoordinate(QWidget* parent);

private:
    void build();

    QLabel* nameLabel = nullptr;
    QLabel* xLabel = nullptr;
    QLabel* yLabel = nullptr;
    QLabel* zLabel = nullptr;
};
