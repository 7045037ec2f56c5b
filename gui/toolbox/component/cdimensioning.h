/*
 * Declares a form whose getters read the widgets and whose setters write to them, so no second
 * copy of a setting has to be kept in step. Listeners learn of a change from a signal and then ask
 * the getters, since signalChange, signalUnitChange and signalDimensionKindChange carry no value.
 */
#pragma once

#include "workpanes_export.h"

#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"
#include "system/settings/types/unit.h"

#include <QColor>
#include <QFont>

class CButtonsGroup;
class CColor;
class CFontSetting;
class CToolList;
class CUnitSetting;
class CValue;
class QAction;
class QActionGroup;
class QCheckBox;
class QToolButton;

/// The settings form of the sheet dimensioning tool: dimension type and kind, main-dimension mode,
/// hidden lines, offset, unit, font and colour on a "Basic settings" and an "Advanced settings" tab.
class WORKPANES_EXPORT CDimensioning : public CTabToolBox
{
    Q_OBJECT

public:
    explicit CDimensioning(QWidget* parent = nullptr);

    DimensionSheet2::DimensionType getDimensionType() const;
    void setDimensionType(DimensionSheet2::DimensionType type);
    DimensionSheet2::DimensionKind getDimensionKind() const;
    /// Silent; the type group is enabled only for distances.
    void setDimensionKind(DimensionSheet2::DimensionKind kind);
    bool isMainDimensionMode() const;
    void setMainDimensionMode(bool on);
    bool showHiddenLines() const;
    /// Silent.
    void setHiddenLinesVisible(bool visible);
    void setMenuActionShowHiddenLinesAndPoints(QAction* action);
    // Cuts or restores the link between the menu action and the hidden-lines button; without an
    // action set earlier it does nothing.
    void connectMenuActions(bool connect);
    void updateMenuActionShowHiddenLinesAndPoints();
    float getLineOffset() const;
    /// The whole part.
    void setLineOffset(float offset);
    bool useOffset() const;
    void setUseOffset(bool use);
    bool showUnit() const;
    void setShowUnit(bool show);
    Unit getUnit() const;
    void setUnit(Unit unit);
    QFont getFont() const;
    void setFont(QFont font);
    QColor getFontColor() const;
    void setFontColot(QColor color);
    QColor getColor() const;
    void setColor(QColor color);
    // The pointers returned from here on stay owned by the form; callers must not delete them.
    CButtonsGroup* getButtonsDimensionType() const { return typeGroup; }
    CButtonsGroup* getButtonsDimensionKind() const { return kindGroup; }
    QToolButton* getHiddenLinesButton() const { return hiddenLinesButton; }
    QActionGroup* get3DActions() const { return actions3D; }
    QActionGroup* get2DActions() const { return actions2D; }
    CValue* getOffsetEditor() const { return offsetEditor; }
    void hideBasicSettings(bool disable);
    void setEnableAll(bool enabled);
    void setEnabledOnly2D();
    void setEnabledOnly3D();

signals:
    void signalUnitChange();
    // Covers type, offset, unit, font and colour; the kind and the two mode buttons report through
    // their own signals below.
    void signalChange();
    void signalDimensionKindChange();
    // Comes from clicks on the button, including those the linked action causes.
    void signalShowHiddenLines(bool show);
    // Sent on a click and also by setMainDimensionMode().
    void signalMainDimensionMode(bool enable);

protected slots:
    void triggeredDimensionTypeButton(QAction* action);
    void slotDimensionKindChange();
    void slotMainDimensionMode(bool on);

private:
    // checkedType is the number of the entry that starts out checked.
    QToolButton* typeButton(const QString& text, QActionGroup* group, const QList<QPair<QString, int>>& entries,
                            int checkedType);
    QToolButton* modeButton(const QString& icon, const QString& text);
    static void checkAction(QActionGroup* group, int type);

    CToolList* basicPage = nullptr;
    CToolList* advancedPage = nullptr;
    CFontSetting* fontEditor = nullptr;
    CColor* colorEditor = nullptr;
    CUnitSetting* unitEditor = nullptr;
    QCheckBox* showUnitBox = nullptr;
    CButtonsGroup* typeGroup = nullptr;
    CButtonsGroup* kindGroup = nullptr;
    CValue* offsetEditor = nullptr;
    QCheckBox* useOffsetBox = nullptr;
    QToolButton* mainDimensionButton = nullptr;
    QToolButton* hiddenLinesButton = nullptr;
    // Set once and not owned; the action has to stay alive as long as the form uses it.
    QAction* linkedAction = nullptr;
    // One exclusive group per menu, so each side keeps its own checked type.
    QActionGroup* actions3D = nullptr;
    QActionGroup* actions2D = nullptr;
};
