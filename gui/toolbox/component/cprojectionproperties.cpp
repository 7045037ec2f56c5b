/*
 * Builds one settings page for every kind of projection and passes the changes of its editors on
 * as a few signals of its own. The editors are the only store of the values: setters write into
 * them and getters read them back, also while they are hidden. They stand in boxes for model
 * views, electric schemes and tables, with line size, scale and the general colour directly on the
 * page. The display modes all go through applyMode, which shows and hides these boxes, so values
 * and connections survive a change of mode. Line-size bounds depend on the shown unit and are
 * worked out again whenever that unit is reread.
 */
#include "gui/toolbox/component/cprojectionproperties.h"

#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/cinvert.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/crotate.h"
#include "gui/toolbox/component/cscale.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoolwidgetpackage.h"
#include "gui/toolbox/component/unitdisplay.h"
#include "system/settings/settings.h"

#include <QIcon>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Settings key written by changeAdvancedVisible; changing the text would lose the flag that users
// have already stored.
const QString advancedVisibleKey = QStringLiteral("Sheet.Show expanded advanced projection properties");

// Line sizes in millimetres.
constexpr double lineSizeMinimum = 0.01;
constexpr double lineSizeMaximum = 20.0;
constexpr double lineSizeStep = 0.1;
constexpr double lineSizeStart = 0.1;

// The least number of decimals used for the bounds; a unit that needs more gets more in
// applyLineSizeBounds.
constexpr int lineSizeDecimals = 2;

// Bounds and step in millimetres, converted to the shown unit. The lower bound never rounds to a shown
// zero: in a coarse unit it is raised to the smallest number the field can show, so no projection
// gets a line width of nothing.
void applyLineSizeBounds(CLength* editor)
{
    const Unit unit = editor->getUnit();
    const double multiplier = unit.getMultiplier();
    const int decimals = qMax(lineSizeDecimals, unitdisplay::decimalsFor(unit, 0));
    // One step of the last shown decimal, in millimetres. With 2 decimals and a multiplier of 10
    // it is 0.01 * 10 = 0.1, so the lower bound rises from 0.01 to 0.1 mm; with a multiplier of 1
    // it stays at 0.01.
    const double smallestShown = std::pow(10.0, -decimals) * multiplier;
    editor->setMinValue(qMax(lineSizeMinimum, smallestShown));
    editor->setMaxValue(lineSizeMaximum);
    // Unlike the two bounds, the step is given in the shown unit: with a multiplier of 10, 0.1 mm
    // is a step of 0.01.
    editor->setStep(lineSizeStep / multiplier);
}

QWidget* plainBox(QWidget* parent)
{
    // Callers add their editors through box->layout(), so the box must get its layout here. The
    // margins are 0 so that nested boxes do not indent their contents.
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    return box;
}
} // namespace

CProjectionProperties::CProjectionProperties(QWidget* parent) : CToolList(tr("Properties"), parent, QVariant(0))
{
    // line size, in millimetres, shown in the project unit
    lineSize = new CLength(this, tr("Line size"));
    lineSize->setDecimals(lineSizeDecimals);
    applyLineSizeBounds(lineSize);
    lineSize->setValue(lineSizeStart);
    addTool(lineSize);
    // SIGNAL and SLOT connections are matched by their text at run time. Renaming a signal or
    // changing its parameters still compiles, but the connection then fails with no more than a
    // warning and the page stops reporting that editor.
    connect(lineSize, SIGNAL(signalChange()), this, SIGNAL(signalChange()));

    // scale: the slider runs to 2500 (a factor of 25)
    scale = new CScale(this);
    scale->setMaximum(2500);
    addTool(scale);
    connect(scale, SIGNAL(signalsChange()), this, SIGNAL(sigChangeScale()));

    // model views
    modelBox = plainBox(this);
    const QIcon frontsIcon(QStringLiteral(":/icons/img/ico/project_hide_fronts.png"));
    hideFronts = new CInvert(tr("Hide fronts"), modelBox);
    hideFronts->setIcon(frontsIcon);
    hideFronts->setChecked(false);
    modelBox->layout()->addWidget(hideFronts);
    transparency = new CInvert(tr("Enable transparency"), modelBox);
    transparency->setIcon(frontsIcon);
    transparency->setChecked(false);
    modelBox->layout()->addWidget(transparency);
    // The tree is created without a parent and handed to the package, which is the widget that
    // gets shown, hidden or moved. The connections below go to the tree itself, so they hold
    // wherever the package is placed.
    treeCompositions = new CTreeWidgetCompositions();
    compositionsPackage = new CToolWidgetPackage(tr("Compositions tree"), treeCompositions, modelBox);
    modelBox->layout()->addWidget(compositionsPackage);
    addWidget(modelBox);
    // The int argument of the switch is dropped, which Qt allows when the receiving signal takes
    // fewer arguments; listeners ask isHideFronts or isTransparencyEnabled for the state.
    connect(hideFronts, SIGNAL(signalChange(int)), this, SIGNAL(sigChangeFrontOption()));
    connect(transparency, SIGNAL(signalChange(int)), this, SIGNAL(sigChangeTransparencyOption()));
    connect(treeCompositions, SIGNAL(sigCompositionSelectionChange()), this, SIGNAL(sigChangeCompositions()));
    connect(treeCompositions, SIGNAL(sigCompositionMarked(ZOKID)), this, SIGNAL(sigCompositionMarked(ZOKID)));
    // The two switches follow the display mode on their own, in addition to modelBox, so they are
    // still hidden and shown if a caller has placed them outside the box.
    connect(this, SIGNAL(sigHideModelSetting(bool)), hideFronts, SLOT(setHidden(bool)));
    connect(this, SIGNAL(sigHideModelSetting(bool)), transparency, SLOT(setHidden(bool)));

    // electric-scheme projections
    electricBox = plainBox(this);
    electricGroupBox = plainBox(electricBox);
    groupColumns = new CValue(tr("Electric schemes group column count"), 1, 1, 10, electricGroupBox, 0);
    electricGroupBox->layout()->addWidget(groupColumns);
    groupSpacing = new CValue(tr("Electric schemes group spacing"), 3, 0, 99, electricGroupBox, 0);
    electricGroupBox->layout()->addWidget(groupSpacing);
    // Hidden in its own right, so showing electricBox does not reveal it; only
    // showElectricSchemesGroupProperties does. The rotation editor stands outside this inner box
    // and appears with electricBox.
    electricGroupBox->setHidden(true);
    electricBox->layout()->addWidget(electricGroupBox);
    rotate = new CRotate(electricBox, 0, 45);
    electricBox->layout()->addWidget(rotate);
    addWidget(electricBox);
    connect(groupColumns, SIGNAL(signalChangeValue()), this, SIGNAL(sigChangeElectricScheme()));
    connect(groupSpacing, SIGNAL(signalChangeValue()), this, SIGNAL(sigChangeElectricScheme()));
    // Rotation goes out as the general signalChange, so a listener to sigChangeElectricScheme
    // hears only the column count and the spacing.
    connect(rotate, SIGNAL(sigRotateChange(REAL)), this, SIGNAL(signalChange()));

    // tables
    tableBox = plainBox(this);
    fontSetting = new CFontSetting(tableBox, CFontSetting::FAMILY | CFontSetting::STYLE | CFontSetting::COLOR);
    fontSetting->setDisabledBoldButton(true);
    tableBox->layout()->addWidget(fontSetting);
    borders = new CInvert(tr("Borders"), tableBox);
    borders->setIcon(QIcon(QStringLiteral(":/icons/img/ico/border.png")));
    tableBox->layout()->addWidget(borders);
    tableWidth = new CValue(tr("Table line width"), 1, 1, 99, tableBox, 0);
    tableBox->layout()->addWidget(tableWidth);
    cellsWidth = new CValue(tr("Cells line width"), 1, 1, 99, tableBox, 0);
    tableBox->layout()->addWidget(cellsWidth);
    tablePenStyle = new CPenStyle(tr("Table line style"), CPenStyle::LINE_STYLE, tableBox);
    tableBox->layout()->addWidget(tablePenStyle);
    cellsPenStyle = new CPenStyle(tr("Cells line style"), CPenStyle::LINE_STYLE, tableBox);
    tableBox->layout()->addWidget(cellsPenStyle);
    borderColor = new CColor(tr("Border color"), tableBox, Qt::black);
    tableBox->layout()->addWidget(borderColor);
    fillColor = new CColor(tr("Fill color"), tableBox, Qt::gray);
    tableBox->layout()->addWidget(fillColor);
    addWidget(tableBox);
    // All the table editors share one signal without arguments. A listener cannot tell which of
    // them changed and has to read the values again through the getters.
    connect(fontSetting, SIGNAL(signalChange()), this, SIGNAL(signalChange()));
    connect(borders, SIGNAL(signalChange(int)), this, SIGNAL(signalChange()));
    connect(tableWidth, SIGNAL(signalChangeValue()), this, SIGNAL(signalChange()));
    connect(cellsWidth, SIGNAL(signalChangeValue()), this, SIGNAL(signalChange()));
    connect(tablePenStyle, SIGNAL(signalChange()), this, SIGNAL(signalChange()));
    connect(cellsPenStyle, SIGNAL(signalChange()), this, SIGNAL(signalChange()));
    connect(borderColor, SIGNAL(signalChange()), this, SIGNAL(signalChange()));
    connect(fillColor, SIGNAL(signalChange()), this, SIGNAL(signalChange()));

    // the general colour stands on the page itself
    color = new CColor(tr("Color"), this, Qt::black);
    // Belongs to none of the boxes, so applyMode has to show and hide it separately.
    addTool(color);
    connect(color, SIGNAL(signalChange()), this, SIGNAL(sigChangeColor()));
}

// ---- getters

float CProjectionProperties::getLineSize() const
{
    return static_cast<float>(lineSize->getValue());
}

float CProjectionProperties::getScale() const
{
    return scale->getScale();
}

float CProjectionProperties::getRotate() const
{
    return rotate->getCurrentAngle();
}

bool CProjectionProperties::isHideFronts() const
{
    return hideFronts->isChecked();
}

bool CProjectionProperties::isTransparencyEnabled() const
{
    return transparency->isChecked();
}

bool CProjectionProperties::getDrawBorder() const
{
    return borders->isChecked();
}

QColor CProjectionProperties::getColor() const
{
    return color->getColor();
}

QColor CProjectionProperties::getBorderColor() const
{
    return borderColor->getColor();
}

QColor CProjectionProperties::getFillColor() const
{
    return fillColor->getColor();
}

QColor CProjectionProperties::getFontColor() const
{
    return fontSetting->getColor();
}

QFont CProjectionProperties::getTableFont() const
{
    return fontSetting->getFont();
}

float CProjectionProperties::getTableWidth() const
{
    return tableWidth->getValue();
}

float CProjectionProperties::getTableCellsWidth() const
{
    return cellsWidth->getValue();
}

Qt::PenStyle CProjectionProperties::getTablePenStyle() const
{
    return tablePenStyle->getPenStyle();
}

Qt::PenStyle CProjectionProperties::getTableCellsPenStyle() const
{
    return cellsPenStyle->getPenStyle();
}

int CProjectionProperties::getElectricSchemesGroupColumnsCount() const
{
    // The cast drops the fraction, so 2.9 gives 2; whole numbers written by the setter come back
    // unchanged.
    return static_cast<int>(groupColumns->getValue());
}

int CProjectionProperties::getElectricSchemesGroupSpacing() const
{
    return static_cast<int>(groupSpacing->getValue());
}

QList<CompositionPtr> CProjectionProperties::getSelectedCompositions() const
{
    return treeCompositions->getSelectedCompositions();
}

CTool* CProjectionProperties::getTreeWidgetCompositionsWidget() const
{
    // Returns the package around the tree, not the tree. Once it has been moved to another parent,
    // hiding modelBox no longer hides it.
    return compositionsPackage;
}

QWidget* CProjectionProperties::getHideFrontWidget() const
{
    // The switch stays connected to sigHideModelSetting, so display modes go on hiding and showing
    // it after a caller has moved it.
    return hideFronts;
}

QWidget* CProjectionProperties::getTransparencyEnabledWidget() const
{
    return transparency;
}

// ---- setters

void CProjectionProperties::setLineSize(float size)
{
    lineSize->setValue(size);
}

void CProjectionProperties::setScale(float value)
{
    // The value is a factor, not a percentage: 1.5 puts the slider at 150.
    scale->setScale(value);
}

void CProjectionProperties::setRotate(float angle)
{
    rotate->setCurrentAngle(angle);
}

void CProjectionProperties::setHideFronts(bool hide)
{
    hideFronts->setChecked(hide);
}

void CProjectionProperties::setTransparencyEnabled(bool enabled)
{
    transparency->setChecked(enabled);
}

void CProjectionProperties::setDrawBorder(bool draw)
{
    borders->setChecked(draw);
}

void CProjectionProperties::setColor(QColor value)
{
    color->setColor(value);
}

void CProjectionProperties::setBorderColor(QColor value)
{
    borderColor->setColor(value);
}

void CProjectionProperties::setFillColor(QColor value)
{
    fillColor->setColor(value);
}

void CProjectionProperties::setFontColor(QColor value)
{
    fontSetting->setColorValue(value);
}

void CProjectionProperties::setTableFont(QFont font)
{
    fontSetting->setFontValue(font);
}

void CProjectionProperties::setTableWidth(float width)
{
    tableWidth->setValue(width);
}

void CProjectionProperties::setTableCellsWidth(float width)
{
    cellsWidth->setValue(width);
}

void CProjectionProperties::setTablePenStyle(Qt::PenStyle style)
{
    tablePenStyle->setPenStyle(style);
}

void CProjectionProperties::setTableCellsPenStyle(Qt::PenStyle style)
{
    cellsPenStyle->setPenStyle(style);
}

void CProjectionProperties::setElectricSchemesGroupColumnsCount(int count)
{
    // The editor works with floats; counts in its small range are represented exactly, so the
    // getter returns the same count.
    groupColumns->setValue(static_cast<float>(count));
}

void CProjectionProperties::setElectricSchemesGroupSpacing(int spacing)
{
    groupSpacing->setValue(static_cast<float>(spacing));
}

// ---- the compositions tree

void CProjectionProperties::setProject(ProjectPtr project)
{
    // The tree needs the project's compositions before any can be checked. Since the next call
    // checks the top-level ones, a caller that wants to restore a stored selection has to do so
    // after setProject. The pointer is moved, so project is empty after this line.
    treeCompositions->setProject(std::move(project), CTreeWidgetCompositions::VisibleWithVirtual);
    treeCompositions->selectTopLevelCompositions();
}

void CProjectionProperties::updateProjectCompositions()
{
    treeCompositions->updateCompositions(true);
}

void CProjectionProperties::setSelectedCompositions(QList<CompositionPtr> compositions)
{
    treeCompositions->selectCompositions(std::move(compositions));
}

void CProjectionProperties::setSelectedCompositionPaths(QList<CompositionPath> paths)
{
    // The selection has to come first, because updateCheckState then works on the marks it leaves.
    treeCompositions->selectCompositionsByZokID(std::move(paths));
    treeCompositions->updateCheckState();
}

void CProjectionProperties::disableCompositionTree(bool disable)
{
    // Disabling only keeps the user from changing the tree; selections can still be set and read
    // from code.
    treeCompositions->setEnabled(!disable);
}

// ---- display modes

void CProjectionProperties::applyMode(int newMode)
{
    // Stored before anything is shown or hidden, so a listener to sigHideModelSetting already gets
    // the new mode from getMode, and changeAdvancedVisible can apply it again later. A value
    // outside the four modes would be stored but change no widget.
    mode = newMode;
    switch (mode) {
    case ShowAll:
        // line size and scale keep what they had
        modelBox->setHidden(false);
        // setHidden(false) does not override a child that was hidden explicitly, so the group
        // settings inside this box stay as showElectricSchemesGroupProperties left them. As line
        // size and scale are not touched in this mode, they remain hidden when it follows
        // ShowTable, until ShowModel or ShowElectric shows them.
        electricBox->setHidden(false);
        tableBox->setHidden(false);
        color->setHidden(false);
        emit sigHideModelSetting(false);
        break;
    case ShowModel:
        lineSize->setHidden(false);
        scale->setHidden(false);
        modelBox->setHidden(false);
        electricBox->setHidden(true);
        tableBox->setHidden(true);
        color->setHidden(false);
        // Also brings back the two switches if showOnlyComplexProjectWidgets has hidden them, but
        // not the compositions package, which no mode shows or hides directly.
        emit sigHideModelSetting(false);
        break;
    case ShowElectric:
        lineSize->setHidden(false);
        scale->setHidden(false);
        modelBox->setHidden(true);
        electricBox->setHidden(false);
        tableBox->setHidden(true);
        color->setHidden(false);
        // Sent after the boxes are set, so listeners find the page already in its new layout.
        emit sigHideModelSetting(true);
        break;
    case ShowTable:
        lineSize->setHidden(true);
        scale->setHidden(true);
        modelBox->setHidden(true);
        electricBox->setHidden(true);
        tableBox->setHidden(false);
        // Tables have their own font, border and fill colours in tableBox, so the general colour
        // is not offered here.
        color->setHidden(true);
        emit sigHideModelSetting(true);
        break;
    default:
        break;
    }
}

void CProjectionProperties::showAllAdvancedSettings()
{
    applyMode(ShowAll);
}

void CProjectionProperties::showOnlyModelAdvancedSettings()
{
    applyMode(ShowModel);
}

void CProjectionProperties::showOnlyElectricAdvancedSettings()
{
    applyMode(ShowElectric);
}

void CProjectionProperties::showOnlyTableAdvancedSettings()
{
    applyMode(ShowTable);
}

void CProjectionProperties::showElectricSchemesGroupProperties(bool show)
{
    // Independent of the display mode: the group settings are visible only if this box and the
    // surrounding electricBox are both shown.
    electricGroupBox->setHidden(!show);
}

void CProjectionProperties::showOnlyComplexProjectWidgets()
{
    // Call this after choosing the display mode. ShowAll and ShowModel send
    // sigHideModelSetting(false), which would show the two switches again, while the package stays
    // hidden.
    compositionsPackage->setHidden(true);
    hideFronts->setHidden(true);
    transparency->setHidden(true);
}

// ---- slots

void CProjectionProperties::slotUserSettingsChange()
{
    // The unit must be reread first, because applyLineSizeBounds takes it from the editor. Without
    // the second call, the step would keep its size from the old unit: 0.1 for a multiplier of 1
    // instead of 0.01 for a multiplier of 10.
    lineSize->reloadUnit();
    applyLineSizeBounds(lineSize);
}

void CProjectionProperties::changeAdvancedVisible(bool visible)
{
    // Applying the mode again resets the boxes, and in ShowModel also the two model switches, to
    // what that mode shows. With visible false nothing on the page is hidden here; only the flag
    // is stored.
    if (visible && mode != ShowAll)
        applyMode(mode);
    Settings::getInstance()->setValue(advancedVisibleKey, visible);
}
