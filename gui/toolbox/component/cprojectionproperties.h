#pragma once

#include "workpanes_export.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/project.h"
#include "core/model/projects/zokid.h"
#include "gui/toolbox/component/ctoollist.h"

#include <QColor>
#include <QFont>
#include <QList>

class CColor;
class CFontSetting;
class CInvert;
class CLength;
class CPenStyle;
class CRotate;
class CScale;
class CTool;
class CToolWidgetPackage;
class CTreeWidgetCompositions;
class CValue;

/// The "Properties" page of the projections panel: the editors of everything a projection on a
/// sheet can carry (line size and scale; fronts, transparency and shown compositions of model
/// views; rotation and group layout of scheme projections; font, borders, lines and colours of
/// tables; a general colour). The page holds no model data: the panel reads the editors through
/// the getters, loads them through the setters and listens to the change signals. A display mode
/// shows only the editors of one kind of projection.
class WORKPANES_EXPORT CProjectionProperties : public CToolList
{
    Q_OBJECT

public:
    enum DisplayMode : int { ShowAll = 0, ShowModel = 1, ShowElectric = 2, ShowTable = 3 };

    explicit CProjectionProperties(QWidget* parent = nullptr);

    // Getters: each reads one editor.
    /// Millimetres.
    float getLineSize() const;
    /// Slider position / 100.
    float getScale() const;
    /// The accumulated rotation angle in degrees.
    float getRotate() const;
    bool isHideFronts() const;
    bool isTransparencyEnabled() const;
    bool getDrawBorder() const;
    QColor getColor() const;
    QColor getBorderColor() const;
    QColor getFillColor() const;
    QColor getFontColor() const;
    QFont getTableFont() const;
    float getTableWidth() const;
    float getTableCellsWidth() const;
    Qt::PenStyle getTablePenStyle() const;
    Qt::PenStyle getTableCellsPenStyle() const;
    /// Truncated.
    int getElectricSchemesGroupColumnsCount() const;
    /// Truncated.
    int getElectricSchemesGroupSpacing() const;
    /// The checked compositions of the tree.
    QList<CompositionPtr> getSelectedCompositions() const;
    CTreeWidgetCompositions* getTreeWidgetCompositions() const { return treeCompositions; }
    /// The "Compositions tree" package, which the projections panel may move onto a page of its own.
    CTool* getTreeWidgetCompositionsWidget() const;
    QWidget* getHideFrontWidget() const;
    QWidget* getTransparencyEnabledWidget() const;

    // Setters: each shows a value in one editor.
    /// Millimetres; reports nothing.
    void setLineSize(float size);
    /// The slider goes to scale * 100 rounded to the nearest position, an exact half downwards.
    void setScale(float scale);
    /// Stores the accumulated angle; reports nothing.
    void setRotate(float angle);
    void setHideFronts(bool hide);
    void setTransparencyEnabled(bool enabled);
    void setDrawBorder(bool draw);
    void setColor(QColor color);
    void setBorderColor(QColor color);
    void setFillColor(QColor color);
    void setFontColor(QColor color);
    void setTableFont(QFont font);
    void setTableWidth(float width);
    void setTableCellsWidth(float width);
    void setTablePenStyle(Qt::PenStyle style);
    void setTableCellsPenStyle(Qt::PenStyle style);
    void setElectricSchemesGroupColumnsCount(int count);
    void setElectricSchemesGroupSpacing(int spacing);

    // Composition tree operations.
    /// Gives the tree the project (compositions with virtual ones) and checks the top-level compositions.
    void setProject(ProjectPtr project);
    /// Rebuilds the tree from the project, re-applying the saved selection mode.
    void updateProjectCompositions();
    /// Checks exactly these compositions.
    void setSelectedCompositions(QList<CompositionPtr> compositions);
    /// Checks the compositions found by the paths, then recomputes the tree's check states.
    void setSelectedCompositionPaths(QList<CompositionPath> paths);
    /// The tree is enabled when `disable` is false.
    void disableCompositionTree(bool disable);

    /// The current display mode (0 all, 1 model view, 2 electric scheme, 3 table).
    int getMode() const { return mode; }

    // Read access for the panel and the tests.
    CLength* getLineSizeEditor() const { return lineSize; }
    CScale* getScaleEditor() const { return scale; }
    QWidget* getModelBox() const { return modelBox; }
    QWidget* getElectricBox() const { return electricBox; }
    QWidget* getTableBox() const { return tableBox; }
    QWidget* getElectricGroupBox() const { return electricGroupBox; }
    CInvert* getHideFrontsEditor() const { return hideFronts; }
    CInvert* getTransparencyEditor() const { return transparency; }
    CToolWidgetPackage* getCompositionsPackage() const { return compositionsPackage; }
    CValue* getGroupColumnsEditor() const { return groupColumns; }
    CValue* getGroupSpacingEditor() const { return groupSpacing; }
    CRotate* getRotateEditor() const { return rotate; }
    CFontSetting* getFontEditor() const { return fontSetting; }
    CInvert* getBordersEditor() const { return borders; }
    CValue* getTableWidthEditor() const { return tableWidth; }
    CValue* getCellsWidthEditor() const { return cellsWidth; }
    CPenStyle* getTablePenStyleEditor() const { return tablePenStyle; }
    CPenStyle* getCellsPenStyleEditor() const { return cellsPenStyle; }
    CColor* getBorderColorEditor() const { return borderColor; }
    CColor* getFillColorEditor() const { return fillColor; }
    CColor* getColorEditor() const { return color; }

public slots:
    // Display operations.
    /// Mode 0.
    void showAllAdvancedSettings();
    /// Mode 1.
    void showOnlyModelAdvancedSettings();
    /// Mode 2.
    void showOnlyElectricAdvancedSettings();
    /// Mode 3.
    void showOnlyTableAdvancedSettings();
    /// Shows or hides the group column count and spacing.
    void showElectricSchemesGroupProperties(bool show);
    /// Hides the compositions tree package and both model switches (complex projects).
    void showOnlyComplexProjectWidgets();

    /// The line-size editor rereads the project length unit; the shown length stays the same.
    void slotUserSettingsChange();
    /// With true re-applies mode 1, 2 or 3 (mode 0 changes nothing); always stores the flag under
    /// "Sheet.Show expanded advanced projection properties".
    void changeAdvancedVisible(bool visible);

signals:
    /// Line size, rotation, table font and colour, borders, line widths and styles, border and fill colours.
    void signalChange();
    void sigChangeScale();
    void sigChangeFrontOption();
    void sigChangeTransparencyOption();
    /// Group column count or spacing.
    void sigChangeElectricScheme();
    /// The check marks in the compositions tree.
    void sigChangeCompositions();
    void sigCompositionMarked(ZOKID path);
    void sigChangeColor();
    /// Emitted by the display modes; hides or shows both model switches.
    void sigHideModelSetting(bool hide);

private:
    void applyMode(int newMode);

    int mode = ShowAll;

    CLength* lineSize = nullptr;
    CScale* scale = nullptr;

    QWidget* modelBox = nullptr;
    CInvert* hideFronts = nullptr;
    CInvert* transparency = nullptr;
    CTreeWidgetCompositions* treeCompositions = nullptr;
    CToolWidgetPackage* compositionsPackage = nullptr;

    QWidget* electricBox = nullptr;
    QWidget* electricGroupBox = nullptr;
    CValue* groupColumns = nullptr;
    CValue* groupSpacing = nullptr;
    CRotate* rotate = nullptr;

    QWidget* tableBox = nullptr;
    CFontSetting* fontSetting = nullptr;
    CInvert* borders = nullptr;
    CValue* tableWidth = nullptr;
    CValue* cellsWidth = nullptr;
    CPenStyle* tablePenStyle = nullptr;
    CPenStyle* cellsPenStyle = nullptr;
    CColor* borderColor = nullptr;
    CColor* fillColor = nullptr;

    CColor* color = nullptr;
};
