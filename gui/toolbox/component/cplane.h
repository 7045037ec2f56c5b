#pragma once

#include "workpanes_export.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class Designer;
class Figure;
class LineEdit;
class Model;
class QGroupBox;
class QVBoxLayout;
class QWidget;

/// A plane a·x + b·y + c·z + d = 0 as editable text that becomes the designer's active plane. Not a
/// widget: it owns a small widget tree whose group box a panel places in its own layout.
class WORKPANES_EXPORT CPlane : public QObject
{
    Q_OBJECT

public:
    CPlane(std::shared_ptr<Model> model, Designer* designer);
    ~CPlane() override;

    /// The group box.
    QWidget* getWidget() const;
    void getPlane(float* out) const;
    std::array<float, 3> getNormal() const;
    bool isEdition() const { return edition; }
    LineEdit* getLineEdit() const { return planeEdit; }

    /// Silent; the text keeps three decimals and the coefficients are read back from it.
    void setPlane(float a, float b, float c, float d);
    /// Only a figure lying in a plane; then `signalChange`.
    void setPlane(std::shared_ptr<Figure> figure);

    /// One coefficient as text: integer part right-justified to 4, three decimals.
    static QString coefficientText(float value);

signals:
    void signalsEditionChange(bool edition);
    void signalChange();

public slots:
    void slotEditionPlane();
    void slotEndEditionPlane();
    void slotShowLoadFrame();
    void slotCloseLoadFrame();
    void slotToolBoxChangeVisible(bool visible);
    void slotValueChange(QString text);
    void setKeyboardFocus();

private:
    QWidget* container = nullptr;
    QVBoxLayout* groupLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    LineEdit* planeEdit = nullptr;
    bool mouseWasOnFigure = false;
    float a = 0, b = 0, c = 1, d = 0;
    bool edition = false;
    std::shared_ptr<Model> model;
    Designer* designer = nullptr;
};
