/*
 * Turns clicks and mouse moves on the sheet into figures, and passes the pen and brush of the
 * settings on to the figures the panel holds. A left click starts a figure of zero size, mouse
 * moves resize it, and the next click ends it or, for a segment, starts another where the last one
 * ended. currentFigure marks the figure in progress and decides how clicks, moves, double clicks
 * and closing are handled, while segments keeps the running chain so that its unfinished tail can
 * be removed. When drawing, the quick colour, background and width controls mirror drawSetting
 * both ways, with their signals blocked on the way back. The picture functions use no panel state
 * and hand their command straight to the command manager.
 */
#include "gui/toolbox/sheet/sheetdrawing.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/editsheetcomponent.h"
#include "command/commandmanager.h"
#include "core/model/models/figures/figure.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"
#include "io/files/zokfile.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

#include <cmath>

namespace {

// QRectF stores one corner plus width and height, so its right and bottom edges are sums that can
// differ from the original coordinate in the last bits; an exact comparison could miss the corner.
constexpr double cornerTolerance = 1e-12;

bool sameCorner(const QPointF& corner, const gp_Pnt& point)
{
    return std::abs(corner.x() - point.X()) <= cornerTolerance && std::abs(corner.y() - point.Y()) <= cornerTolerance;
}

// Any value other than segment or rectangle gives an ellipse, so callers must pass a known tool.
int figureTypeOf(int tool)
{
    switch (tool) {
    case SheetDrawing::ToolSegment:
        return Figure::SEGMENT;
    case SheetDrawing::ToolRectangle:
        return Figure::RECTANGLE;
    default:
        return Figure::ELLIPSE;
    }
}

/// The tool an action offers by its object name; -1 for any other action.
int toolOfAction(const QAction* action)
{
    const QString name = action->objectName();
    if (name == QLatin1String("actionSegment"))
        return SheetDrawing::ToolSegment;
    if (name == QLatin1String("actionRectangle"))
        return SheetDrawing::ToolRectangle;
    if (name == QLatin1String("actionCircle"))
        return SheetDrawing::ToolEllipse;
    return -1;
}

// The caller must make sure that four bytes exist from `at` on; there is no bounds check here.
quint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

/// Whether an image file ends before its picture does, for the formats whose reader decodes a cut
/// file without complaint and fills the rest: a BMP shorter than its rows, a JPEG without the end
/// marker after its last scan, a GIF without its trailer. Other formats fail in their reader.
bool endsTooEarly(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened is not reported as cut; loadImage is left to deal with it.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // peek leaves the read position at the start, so the readAll calls below still get the whole
    // file.
    const QByteArray head = file.peek(64);
    // The last header field read below ends at byte 34. An information header under 40 bytes lays
    // its fields out differently, so such files are not judged here.
    if (head.startsWith("BM") && head.size() >= 34 && le32(head, 14) >= 40) {
        const quint32 compression = le32(head, 30);
        const qint64 offset = le32(head, 10);
        // Uncompressed rows have a size that follows from the header: width, height and bits per
        // pixel.
        if (compression == 0 || compression == 3) {
            const qint64 width = qAbs(qint32(le32(head, 18)));
            // A negative height is valid and means that the rows are stored top-down; the amount
            // of data is the same.
            const qint64 height = qAbs(qint32(le32(head, 22)));
            const qint64 bits = qFromLittleEndian<quint16>(head.constData() + 28);
            // Rows are padded to a multiple of four bytes. For 10 pixels of 24 bits, (240 + 31) /
            // 32 is 8, times 4 gives 32 bytes, not 30.
            const qint64 stride = ((width * bits + 31) / 32) * 4;
            return size < offset + stride * height;
        }
        // The length of compressed rows cannot be computed from the dimensions, so the file size
        // declared in the header is compared instead. A declared size of 0 says nothing and
        // passes.
        const qint64 declared = le32(head, 2);
        return declared > 0 && size < declared;
    }
    if (head.startsWith("\xFF\xD8\xFF")) {
        // Scan data never holds a marker (a 0xFF byte in it is followed by 0), so the picture is whole
        // when an end marker follows the last scan.
        const QByteArray bytes = file.readAll();
        // The search starts from the last scan because an embedded thumbnail can bring an end
        // marker of its own earlier in the file. A file without any scan counts as cut.
        const int lastScan = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
        return lastScan < 0 || bytes.indexOf(QByteArray("\xFF\xD9", 2), lastScan) < 0;
    }
    if (head.startsWith("GIF8")) {
        QByteArray bytes = file.readAll();
        // Zero bytes padded after the trailer do not make a picture incomplete, so they are
        // stripped before the last byte is tested.
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        return !bytes.endsWith(';');
    }
    return false;
}

} // namespace

// initialize has to run before createActionButtons, which fills the button group made there and
// does nothing without it.
SheetDrawing::SheetDrawing(DesignerSheet* designer, CommandManager* commandManager, const QList<QAction*>& actions,
                           QWidget* parent)
    : BaseSheetEdit(designer, commandManager, parent)
{
    labelTitle->setText(tr("Inserting element"));
    initialize(true);
    createActionButtons(actions);
}

// With an empty list, value(0) gives a null component, which setProperties ignores, so the
// settings keep their defaults.
SheetDrawing::SheetDrawing(const QList<SheetComponentPtr>& edited, DesignerSheet* designer,
                           CommandManager* commandManager, const QList<QAction*>& actions, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent)
{
    labelTitle->setText(tr("Editing elements"));
    initialize(false);
    createActionButtons(actions);
    setProperties(edited.value(0));
}

SheetDrawing::SheetDrawing(const SheetComponentPtr& edited, DesignerSheet* designer, CommandManager* commandManager,
                           const QList<QAction*>& actions, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent)
{
    labelTitle->setText(tr("Editing element"));
    initialize(false);
    createActionButtons(actions);
    setProperties(edited);
}

SheetDrawing::~SheetDrawing() = default;

// ---- building

void SheetDrawing::initialize(bool drawing)
{
    currentFigure.reset();

    toolBox = new CTabToolBox(this);
    mainLayout->addWidget(toolBox);

    // The draw list and its four controls exist just for a drawing panel. When editing, their
    // pointers stay null, and the methods that use them test for that.
    if (drawing) {
        drawList = new CToolList(tr("Draw"), toolBox, QVariant(0));
        toolBox->addCToolList(drawList);

        figureButtons = new CButtonsGroup(tr("Components"), drawList, Qt::ToolButtonIconOnly);
        figureButtons->setCanBeNotCurrent(false);
        drawList->addTool(figureButtons);
        connect(figureButtons, &CButtonsGroup::signalClickData, this, &SheetDrawing::buttonDrawClickData);

        fillColor = new CColor(tr("Fill color"), drawList, QColor(Qt::gray));
        drawList->addTool(fillColor);
        connect(fillColor, &CColor::signalChange, this, &SheetDrawing::slotBaseColorChanged);

        useBackgroundColor = new CBool(tr("Use background color"), drawList);
        useBackgroundColor->setChecked(false);
        drawList->addTool(useBackgroundColor);
        connect(useBackgroundColor, &CBool::signalChange, this, &SheetDrawing::slotUseBackgroundColorChanged);

        lineSize = new CValue(tr("Line size"), 1.0f, 0.0f, 99.0f, drawList, 0);
        drawList->addTool(lineSize);
        connect(lineSize, &CValue::signalChangeValue, this, &SheetDrawing::slotBaseLineWidthChanged);
    }

    settingsList = new CToolList(tr("Settings"), toolBox, QVariant(0));
    toolBox->addCToolList(settingsList);
    drawSetting = new CDrawSetting(settingsList, CDrawSetting::ALL, true);
    drawSetting->setVisibleStartEndLineStyle(false);
    settingsList->addTool(drawSetting);
    connect(drawSetting, &CDrawSetting::signalChange, this, &SheetDrawing::drawSettingsChange);
}

void SheetDrawing::createActionButtons(const QList<QAction*>& actions)
{
    if (!figureButtons)
        return;
    // The group is already connected to buttonDrawClickData; blocking it keeps a signal sent while
    // buttons are added from switching the tool half way through.
    const QSignalBlocker blocker(figureButtons);
    int added = 0;
    for (QAction* action : actions) {
        if (!action)
            continue;
        const int tool = toolOfAction(action);
        if (tool < 0)
            continue;
        const int index = figureButtons->addButtons(action->icon(), action->text(), QVariant(tool), true, true);
        QToolButton* button = figureButtons->getButton(index);
        if (button) {
            // Action and button follow each other: triggering the action clicks the button, and
            // toggling the button checks the action. This cannot loop, because setChecked does not
            // emit triggered.
            connect(action, &QAction::triggered, button, &QToolButton::click);
            connect(button, &QToolButton::toggled, action, &QAction::setChecked);
        }
        // Just the buttons really added are counted, so skipped actions leave no gaps in the rows
        // of three.
        if (++added % 3 == 0)
            figureButtons->addBreak();
    }
}

// ---- geometry

QRectF SheetDrawing::dragRect(const gp_Pnt& a, const gp_Pnt& b, Qt::KeyboardModifiers modifiers)
{
    // The corners are sorted first, so the result has no negative size whichever way the drag
    // goes. Which corner belongs to a must then be found again below.
    QRectF r(QPointF(std::min(a.X(), b.X()), std::min(a.Y(), b.Y())),
             QPointF(std::max(a.X(), b.X()), std::max(a.Y(), b.Y())));
    if (modifiers != Qt::ShiftModifier)
        return r;
    const double width = r.width();
    const double height = r.height();
    // setWidth and setHeight keep the top-left corner, so when a is another corner the rectangle
    // is moved first by the amount it will shrink. With a = (10, 0) and b = (0, 4), the 10 by 4
    // rectangle moves right by 6 and is cut to width 4, ending as (6, 0) to (10, 4) with its
    // corner still at a. When a is the top-left corner no move is needed.
    if (sameCorner(r.topRight(), a) && width > height) {
        r.translate(width - height, 0.0);
    } else if (sameCorner(r.bottomRight(), a)) {
        if (width > height)
            r.translate(width - height, 0.0);
        else
            r.translate(0.0, height - width);
    } else if (sameCorner(r.bottomLeft(), a) && height > width) {
        r.translate(0.0, height - width);
    }
    if (height > width)
        r.setHeight(width);
    else
        r.setWidth(height);
    return r;
}

QRectF SheetDrawing::segmentRect(const gp_Pnt& a, const gp_Pnt& b, Qt::KeyboardModifiers modifiers)
{
    const QPointF start(a.X(), a.Y());
    if (modifiers != Qt::ShiftModifier)
        return QRectF(start, QPointF(b.X(), b.Y()));

    // These are the feet of b on the axes through a, so the distances from b to them are |dy| and
    // |dx|. The smaller one picks the axis, and the diagonal on that side then competes with it.
    const gp_Pnt horizontal(b.X(), a.Y(), 0.0);
    const gp_Pnt vertical(a.X(), b.Y(), 0.0);
    gp_Pnt end;
    if (b.Distance(horizontal) < b.Distance(vertical)) {
        const double length = static_cast<float>(a.Distance(horizontal));
        const gp_Pnt diagonal(b.X(), a.Y() > b.Y() ? a.Y() - length : a.Y() + length, 0.0);
        // With a = (0, 0) and b = (10, 4), b is 4 from the horizontal end and 6 from the diagonal
        // end (10, 10), so the segment ends at (10, 0). With b = (10, 6) the distances are 6 and 4
        // and it ends at (10, 10).
        end = b.Distance(diagonal) <= b.Distance(horizontal) ? diagonal : horizontal;
    } else {
        const double length = static_cast<float>(a.Distance(vertical));
        const gp_Pnt diagonal(a.X() > b.X() ? a.X() - length : a.X() + length, b.Y(), 0.0);
        end = b.Distance(diagonal) <= b.Distance(vertical) ? diagonal : vertical;
    }
    // Width or height is negative when the end lies left of or above the start; normalising would
    // lose which end is the start.
    return QRectF(start, QPointF(end.X(), end.Y()));
}

// The keys are read at each call, so pressing or releasing Shift during a drag shows at the next
// mouse move.
QRectF SheetDrawing::createRect(gp_Pnt a, gp_Pnt b)
{
    return dragRect(a, b, QGuiApplication::keyboardModifiers());
}

QRectF SheetDrawing::createRectToLine(gp_Pnt a, gp_Pnt b)
{
    const QRectF r = segmentRect(a, b, QGuiApplication::keyboardModifiers());
    // The rectangle is not normalised, so its bottom-right is the snapped end. The next segment of
    // the chain starts from here and not from the raw click, which keeps the chain joined when
    // Shift is held.
    segmentEnd = r.bottomRight();
    return r;
}

// ---- tools

void SheetDrawing::buttonDrawClickData(QVariant data)
{
    // Just the list is emptied; segments already added stay on the sheet.
    segments.clear();
    // Everything is hidden first, so data that is no integer or names no known tool leaves the
    // settings hidden.
    drawSetting->setVisible(false);
    drawSetting->setVisibleFillSettings(false);
    drawSetting->setVisibleStartEndLineStyle(false);
    bool isInt = false;
    const int tool = data.toInt(&isInt);
    if (!isInt)
        return;
    if (tool == ToolSegment) {
        toolBox->disableToolList(settingsList, false);
        drawSetting->setVisible(true);
        drawSetting->setVisibleStartEndLineStyle(true);
        if (useBackgroundColor)
            useBackgroundColor->setVisible(false);
        if (fillColor)
            fillColor->setVisible(false);
    } else if (tool == ToolRectangle || tool == ToolEllipse) {
        toolBox->disableToolList(settingsList, false);
        drawSetting->setVisible(true);
        drawSetting->setVisibleFillSettings(true);
        if (useBackgroundColor)
            useBackgroundColor->setVisible(true);
        if (fillColor)
            fillColor->setVisible(true);
    }
}

bool SheetDrawing::currentIsSegment() const
{
    return currentFigure && currentFigure->getFigureType() == Figure::SEGMENT;
}

void SheetDrawing::designerLeftClick(gp_Pnt point)
{
    if (editing)
        return;
    // A click during drawing ends the current figure with the size the last mouse move gave it. A
    // segment is followed at once by the next one, while a rectangle or ellipse is merely let go
    // of and stays on the sheet.
    if (currentFigure) {
        if (currentIsSegment()) {
            startPoint = gp_Pnt(segmentEnd.x(), segmentEnd.y(), 0.0);
            drawLine(point);
        } else {
            currentFigure.reset();
        }
        return;
    }
    if (!figureButtons)
        return;
    const QVariant data = figureButtons->getCurrentData();
    // No tool is chosen, so the click draws nothing.
    if (!data.isValid())
        return;
    startPoint = point;
    // A chain's first segment ends where it began until the pointer moves.
    segmentEnd = QPointF(point.X(), point.Y());
    bool isInt = false;
    const int tool = data.toInt(&isInt);
    if (isInt && tool == ToolSegment)
        drawLine(point);
    else if (isInt && tool == ToolRectangle)
        drawRect(point);
    else if (isInt && tool == ToolEllipse)
        drawElipse(point);
    else
        ZOK_LOG(EMessage::INFO, QStringLiteral("Niezdefiniowany typ rysowania"));
}

// The figure starts with zero size and becomes the current one, so designerMoveTo can stretch it
// from startPoint. The caller must have set startPoint before.
void SheetDrawing::startFigure(int figureType, const gp_Pnt& point)
{
    auto figure = std::make_shared<FigureSheet>(static_cast<Figure::FigureType>(figureType),
                                                QRectF(point.X(), point.Y(), 0.0, 0.0), drawSetting->getPen(),
                                                drawSetting->getBrush());
    // Line ends belong to segments alone, and the list of segments is what lets a double click or
    // OK take back the tail of the chain.
    if (figureType == Figure::SEGMENT) {
        figure->setLineStyle(drawSetting->getLineStartStyle(), drawSetting->getLineEndStyle());
        segments.append(figure);
    }
    currentFigure = figure;
    addComponent(figure, false);
}

void SheetDrawing::drawLine(gp_Pnt point)
{
    startFigure(figureTypeOf(ToolSegment), point);
}

void SheetDrawing::drawRect(gp_Pnt point)
{
    startFigure(figureTypeOf(ToolRectangle), point);
}

void SheetDrawing::drawElipse(gp_Pnt point)
{
    startFigure(figureTypeOf(ToolEllipse), point);
}

void SheetDrawing::designerMoveTo(gp_Pnt point)
{
    if (!currentFigure)
        return;
    if (currentIsSegment()) {
        // The pen is read again at each move, so a change of settings made while drawing shows on
        // the figure in progress.
        currentFigure->setPen(drawSetting->getPen());
        currentFigure->update(createRectToLine(startPoint, point));
        return;
    }
    const QRectF r = createRect(startPoint, point);
    currentFigure->setPen(drawSetting->getPen());
    // The brush is worked out for the rectangle, so it has to be renewed whenever the size
    // changes.
    currentFigure->setBrush(drawSetting->updateBrush(r));
    currentFigure->update(r);
}

void SheetDrawing::designerDoubleLeftClick(gp_Pnt point)
{
    // With nothing being drawn, the double click belongs to the base panel.
    if (!currentFigure) {
        BaseSheetEdit::designerDoubleLeftClick(point);
        return;
    }
    if (!currentIsSegment())
        return;
    currentFigure.reset();
    // The clicks of the double click ended the last segment and began two more of no length.
    const int dropped = segments.size() >= 3 ? 2 : (segments.size() == 2 ? 1 : 0);
    const QList<std::shared_ptr<FigureSheet>> chain = segments;
    // Removal runs from the end: of segments A, B and C, C and B go and A stays. Of two, just the
    // last goes, and a single segment is kept.
    for (int i = 0; i < dropped; ++i)
        removeComponent(chain.at(chain.size() - 1 - i));
    segments.clear();
    refresh();
}

// ---- closing

void SheetDrawing::slotCancel(bool force)
{
    // OK may have kept the panel open to end a chain (the flag is clear then); a Cancel still cancels.
    closeAllowed = true;
    BaseSheetEdit::slotCancel(force);
}

void SheetDrawing::slotClose(bool force)
{
    // OK during a chain takes this branch, but a cancel must not, or the panel would stay open.
    // Since currentFigure is cleared here, a second OK finds no segment in progress and closes
    // normally.
    if (currentIsSegment() && !canceled) {
        // The last segment still follows the mouse and was not confirmed by a click. If it is the
        // sole one, it is kept as it stands.
        if (segments.size() > 1)
            removeComponent(segments.last());
        segments.clear();
        currentFigure.reset();
        refresh();
        closeAllowed = false;
        return;
    }
    // Undoes the refusal that an earlier OK may have left while ending a chain.
    closeAllowed = true;
    BaseSheetEdit::slotClose(force);
}

// ---- settings

void SheetDrawing::drawSettingsChange()
{
    // The loop walks its own copy of the list, so it does not depend on what the commands run
    // inside it do to components.
    const QList<SheetComponentPtr> edited = components;
    for (const SheetComponentPtr& component : edited) {
        auto figure = std::dynamic_pointer_cast<FigureSheet>(component);
        if (!figure || component->getType() != SheetComponent::SCT_FIGURE_SHEET_TYPE)
            continue;
        // The new style is put on the object from getAttributes and handed to the command along
        // with the figure, so the change goes through the command manager's undo handling instead
        // of being written to the figure directly.
        auto copy = std::dynamic_pointer_cast<FigureSheet>(figure->getAttributes());
        if (!copy)
            continue;
        copy->setPen(drawSetting->getPen());
        if (figure->getFigureType() == Figure::SEGMENT)
            copy->setLineStyle(drawSetting->getLineStartStyle(), drawSetting->getLineEndStyle());
        else
            copy->setBrush(drawSetting->updateBrush(figure->getFigureRect()));
        // Passes on the figure's present rectangle, so this edit changes the style and not the
        // place or size.
        copy->update(figure->getFigureRect());
        executeTemporary(std::make_shared<cmd::EditSheetComponent>(figure, copy, sheetDesigner, false));
    }
    if (!drawList)
        return;
    // Without the blockers, setting these controls would call their slots, which change
    // drawSetting and lead back into this method.
    const QSignalBlocker sizeBlocker(lineSize);
    const QSignalBlocker colorBlocker(fillColor);
    const QSignalBlocker backgroundBlocker(useBackgroundColor);
    const QPen pen = drawSetting->getPen();
    const QBrush brush = drawSetting->getBrush();
    // A hidden line is shown as size 0, the same meaning slotBaseLineWidthChanged gives to 0.
    lineSize->setValue(pen.style() != Qt::NoPen ? drawSetting->getSize() : 0.0f);
    fillColor->setColor(brush.color());
    useBackgroundColor->setChecked(brush.style() != Qt::NoBrush);
}

void SheetDrawing::slotBaseColorChanged()
{
    if (!fillColor || !useBackgroundColor)
        return;
    QBrush brush = drawSetting->getBrush();
    const QColor colour = fillColor->getColor();
    drawSetting->setBackgroundColor(colour);
    const bool use = useBackgroundColor->isChecked();
    // The brush style has to agree with the background switch: solid when on, none when off. If it
    // differs, for example a hatched brush with the switch on, the brush is replaced; otherwise
    // the colour set above is enough and is passed on to the figures.
    if ((brush.style() != Qt::SolidPattern && use) || (brush.style() != Qt::NoBrush && !use)) {
        brush.setStyle(use ? Qt::SolidPattern : Qt::NoBrush);
        // The brush was read before the new colour was set: it carries the new one back.
        brush.setColor(colour);
        drawSetting->setBrush(brush);
    } else {
        drawSettingsChange();
    }
}

// Changing the style leaves the brush colour alone, so switching the background off and on again
// brings the same colour back. Figures follow through drawSetting's change signal, as
// drawSettingsChange is not called here.
void SheetDrawing::slotUseBackgroundColorChanged(bool enable)
{
    QBrush brush = drawSetting->getBrush();
    brush.setStyle(enable ? Qt::SolidPattern : Qt::NoBrush);
    drawSetting->setBrush(brush);
}

void SheetDrawing::slotBaseLineWidthChanged()
{
    if (!lineSize)
        return;
    QPen pen = drawSetting->getPen();
    const float value = lineSize->getValue();
    if (value != 0.0f) {
        // A hidden line must get a style again before a width can show. The pen still carries the
        // width read above, so it is set first and the new size after it.
        if (pen.style() == Qt::NoPen) {
            pen.setStyle(Qt::SolidLine);
            drawSetting->setPen(pen);
        }
        drawSetting->setSize(value);
    } else if (pen.style() != Qt::NoPen) {
        // Size 0 means no line at all. Qt would draw a pen of width 0 as a one-pixel line, so the
        // style is switched off instead.
        pen.setStyle(Qt::NoPen);
        drawSetting->setPen(pen);
    }
    drawSettingsChange();
}

void SheetDrawing::setProperties(SheetComponentPtr component)
{
    auto figure = std::dynamic_pointer_cast<FigureSheet>(component);
    // A null component fails the cast and ends here too.
    if (!figure || component->getType() != SheetComponent::SCT_FIGURE_SHEET_TYPE)
        return;
    // Filling the controls must not count as a user change; otherwise opening the panel would
    // already run edit commands on the figures.
    const QSignalBlocker blocker(drawSetting);
    drawSetting->setVisible(true);
    drawSetting->setVisibleFillSettings(true);
    drawSetting->setVisibleStartEndLineStyle(false);
    drawSetting->setPen(figure->getPen());
    drawSetting->setBrush(figure->getBrush());
    // The fill controls were shown above for closed figures; a segment swaps them for its two line
    // ends.
    if (figure->getFigureType() == Figure::SEGMENT) {
        drawSetting->setVisibleFillSettings(false);
        drawSetting->setLineStartStyle(figure->getFirstLineStyle());
        drawSetting->setLineEndStyle(figure->getSecondLineStyle());
        drawSetting->setVisibleStartEndLineStyle(true);
    }
}

// ---- pictures without a panel

void SheetDrawing::loadImage(DesignerSheet* designer, CommandManager* commandManager)
{
    const QString filter = tr("Image files") +
                           QStringLiteral(" (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm );;") + tr("All files") +
                           QStringLiteral(" (*.*)");
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open image ..."), QDir::currentPath(), filter,
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    // A dialog closed without a choice returns an empty path, which also goes through this check.
    if (!ZOKFile::canOpenFile(path, nullptr))
        return;
    auto image = std::make_shared<ImageSheet>();
    // The test for a cut file comes first, so a shortened picture is turned away before it is
    // decoded.
    if (endsTooEarly(path) || !image->loadImage(path)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Error while loading file"));
        return;
    }
    // Without a command manager the loaded picture is simply dropped.
    if (commandManager)
        commandManager->execute(std::make_shared<cmd::AddSheetComponent>(image, designer));
}

void SheetDrawing::insetProjectQrCode(DesignerSheet* designer, CommandManager* commandManager)
{
    auto image = std::make_shared<ImageSheet>();
    image->setQRCodeType(true);
    // The picture comes from the program's Qt resources and not from a user's file, so it skips
    // the test for cut files.
    if (!image->loadImage(QStringLiteral(":/icons/img/ico/www_qr_code.png"))) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Error while loading default QR code image"));
        return;
    }
    if (commandManager)
        commandManager->execute(std::make_shared<cmd::AddSheetComponent>(image, designer));
}
