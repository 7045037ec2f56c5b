/*
 * Keeps a numbered parts list as items and shows it on a sheet as one text item holding an HTML
 * table: heading, names with dot leaders, amounts with unit. Edits to items, font, unit or pattern
 * lead to updateDescription, which sorts the items, rebuilds the table and hands it to the text
 * item. addToScene creates that item and removeFromScene drops it; without it the data can still
 * change and nothing is drawn. Items hold the composition paths they count and the arrows pointing
 * at them, so removing paths, numbering and colouring also concern the arrows. serialize and
 * deserialize must agree field by field, and older layouts are told apart by version number.
 */
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetstreams.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPair>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Versions of the stored body at which fields were added or changed.
constexpr int LAST_VERSION_WITHOUT_RECT = 10;
constexpr int LAST_VERSION_WITHOUT_PATTERN = 18;
constexpr int LAST_VERSION_WITH_CUID = 20;
constexpr int LAST_VERSION_WITHOUT_NAMES = 101;
// LAST_ constants are compared with <= or >, FIRST_ constants with < or >=. So the two values of
// 103 differ in effect: path lists are read from version 103 on, the unit only from 104 on.
constexpr int FIRST_VERSION_WITH_PATH_LISTS = 103;
constexpr int LAST_VERSION_WITHOUT_UNIT = 103;
constexpr int FIRST_VERSION_WITH_RECT_IN_MM = 105;
constexpr int FIRST_VERSION_UNSCALED = 108;

/// Smallest stored item: name, index, amount and a type or an identity (four bytes at least each).
constexpr qint64 MIN_ITEM_BYTES = 16;
/// Smallest stored composition path, and a path with its name.
constexpr qint64 MIN_PATH_BYTES = 4;
// A path of at least 4 bytes and the 4-byte length that QDataStream writes before a string make 8.
constexpr qint64 MIN_NAME_ENTRY_BYTES = MIN_PATH_BYTES + 4;

/// Largest point size and width that the conversion of old scaled data may give.
constexpr double MAX_CONVERTED_POINT_SIZE = 10000.0;
constexpr double MAX_CONVERTED_WIDTH = 1.0e6;
/// Largest coordinate or size of a stored text rectangle, in scene units (kilometres of paper).
constexpr double MAX_TEXT_RECT_EXTENT = 1.0e7;
/// Dots of one line are bounded: a stored layout width can be anything.
constexpr int MAX_DOTS = 10000;

/// The integer part of a real value, clamped into the int range (NaN gives 0).
int truncated(double value)
{
    // Has to come before the clamp: comparisons with NaN are false, so std::min would return high
    // and NaN would end up as the largest int.
    if (std::isnan(value))
        return 0;
    constexpr double low = double(std::numeric_limits<int>::min());
    constexpr double high = double(std::numeric_limits<int>::max());
    // The clamp precedes the cast because casting a double outside the int range is undefined. 3.9
    // gives 3, -3.9 gives -3 and 1e12 gives 2147483647.
    return int(std::max(low, std::min(high, std::trunc(value))));
}

/// The number an index sorts by: the text after its last ".", or the whole index; 0 when not a number.
int indexNumber(const QString& index)
{
    // "2.10" gives 10 and "12" gives 12, while "3." and "7a" give 0. Prefixes do not count, so
    // "1.2" and "2.2" sort as equals.
    const int dot = index.lastIndexOf(QLatin1Char('.'));
    const QString number = dot >= 0 ? index.mid(dot + 1) : index;
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    return ok ? value : 0;
}

QString defaultUnit()
{
    // Translated at the time of the call, so a sheet keeps the word of the language in use when it
    // was constructed, and stores it as plain text.
    return QCoreApplication::translate("QApplication", "pcs");
}

QString dots(int count)
{
    // Zero and negative counts give no dots, so callers may pass the result of a subtraction
    // without checking it.
    return count > 0 ? QString(std::min(count, MAX_DOTS), QLatin1Char('.')) : QString();
}

} // namespace

// --- DescriptionItem ---

DescriptionItem::~DescriptionItem() = default;

// Pushes the item's index into its arrows. The arrows hold their own description text, so a
// changed index does not show on them until this has run.
void DescriptionItem::updateArrowIndexes()
{
    for (const auto& arrow : qAsConst(arrows)) {
        if (!arrow)
            continue;
        arrow->setDescription(index);
        arrow->updateSheetComponent();
    }
}

// The record carries amount, name and index only. Paths, type and arrows stay out of it, and
// setAttributes leaves those of the receiver alone.
std::shared_ptr<DescriptionItem> DescriptionItem::getAttributes()
{
    auto record = std::make_shared<DescriptionItem>();
    record->amount = amount;
    record->name = name;
    record->index = index;
    return record;
}

void DescriptionItem::setAttributes(std::shared_ptr<DescriptionItem> other)
{
    if (!other)
        return;
    amount = other->amount;
    name = other->name;
    index = other->index;
}

uint qHash(const std::shared_ptr<DescriptionItem>& item, uint)
{
    // Hashes the pointer, not the content, which matches the equality of shared_ptr: two items
    // with the same text are different keys. The shift folds the upper half of a 64-bit address
    // into the 32-bit result.
    const quint64 p = quint64(reinterpret_cast<quintptr>(item.get()));
    return uint((p >> 31) ^ p);
}

// --- construction and copies ---

TechnicalDescriptionSheet::TechnicalDescriptionSheet(const QFont& font, int width, const QString& descriptionName)
    : SheetComponent(SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE), font(font), descriptionName(descriptionName), width(width),
      unit(defaultUnit())
{
}

TechnicalDescriptionSheet::TechnicalDescriptionSheet(const TechnicalDescriptionSheet& other)
    : SheetComponent(other), font(other.font), descriptionName(other.descriptionName), width(other.width),
      namePattern(other.namePattern), textRect(other.textRect), names(other.names), unit(other.unit),
      exchangedFrom(other.exchangedFrom), exchangedTo(other.exchangedTo), recordedParameters(other.recordedParameters)
{
    connectedComponents = other.connectedComponents;
    // Items are copied one by one, so editing the copy does not touch the original. Null entries
    // are kept to preserve positions.
    for (const auto& item : other.items) {
        if (!item) {
            items.append(nullptr);
            continue;
        }
        auto copy = std::make_shared<DescriptionItem>(*item);
        // An arrow belongs to the description it was added to; the copied item starts without any,
        // otherwise both descriptions would recolour and renumber the same arrows.
        copy->arrows.clear();
        items.append(copy);
    }
}

TechnicalDescriptionSheet::~TechnicalDescriptionSheet() = default;

SheetComponentPtr TechnicalDescriptionSheet::clone()
{
    return std::make_shared<TechnicalDescriptionSheet>(*this);
}

SheetComponentPtr TechnicalDescriptionSheet::getAttributes()
{
    // The width is passed here because setAttributes keeps the width of its receiver.
    // shared_from_this needs this object to be owned by a shared_ptr already.
    auto record = std::make_shared<TechnicalDescriptionSheet>(font, width, descriptionName);
    record->setAttributes(shared_from_this());
    return record;
}

void TechnicalDescriptionSheet::setAttributes(SheetComponentPtr other)
{
    // A null pointer or a component of another type leaves this description unchanged.
    auto source = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(other);
    if (!source)
        return;
    SheetComponent::setAttributes(other);
    update(source->font, width);
    descriptionName = source->descriptionName;
    updateSheetComponent();
    // With no project the pattern is only stored; no item is renamed.
    setNamePattern(source->namePattern, nullptr);
    unit = source->unit;
    updateDescription();
    names = source->names;
    // Copies the list of pointers, not the items: both descriptions then refer to the same
    // DescriptionItem objects, and a change to one is seen through the other.
    items = source->items;
}

QGraphicsTextItem* TechnicalDescriptionSheet::getTextItem() const
{
    // The cast is unchecked, so graphicsItem must be null or the QGraphicsTextItem made in
    // addToScene. Null comes through as null, and callers test for it.
    return static_cast<QGraphicsTextItem*>(graphicsItem);
}

// --- items ---

void TechnicalDescriptionSheet::addItem(std::shared_ptr<DescriptionItem> item)
{
    // Does not refresh the text, so several items can be added before one updateDescription call.
    items.append(item);
}

void TechnicalDescriptionSheet::removeItem(std::shared_ptr<DescriptionItem> item)
{
    items.removeAll(item);
    updateDescription();
}

void TechnicalDescriptionSheet::moveUpItem(std::shared_ptr<DescriptionItem> item)
{
    // indexOf gives -1 for an unknown item, which the test rejects together with the first
    // position. The next text build calls sortItems, so a move lasts only between items whose
    // index numbers are equal, unless the indexes are changed to match.
    const int i = items.indexOf(item);
    if (i > 0)
        items.move(i, i - 1);
}

void TechnicalDescriptionSheet::moveDownItem(std::shared_ptr<DescriptionItem> item)
{
    const int i = items.indexOf(item);
    if (i >= 0 && i < items.size() - 1)
        items.move(i, i + 1);
}

void TechnicalDescriptionSheet::moveToTop(std::shared_ptr<DescriptionItem> item)
{
    const int i = items.indexOf(item);
    if (i > 0)
        items.move(i, 0);
}

void TechnicalDescriptionSheet::moveToBottom(std::shared_ptr<DescriptionItem> item)
{
    const int i = items.indexOf(item);
    if (i >= 0 && i < items.size() - 1)
        items.move(i, items.size() - 1);
}

bool TechnicalDescriptionSheet::hasPath(const CompositionPath& path) const
{
    for (const auto& item : items)
        if (item && item->paths.contains(path))
            return true;
    return false;
}

// Takes one path out of the first item that has it and lowers that item's amount. With paths A and
// B and amount 2, removing A leaves amount 1 and returns an empty list; removing B then drops the
// item and returns its arrows, which the caller has to deal with. An empty result therefore does
// not tell whether the path was found. The text is not refreshed here.
QList<std::shared_ptr<DescriptionArrowSheet>> TechnicalDescriptionSheet::tryRemoveItem(const CompositionPath& path)
{
    for (const auto& item : qAsConst(items)) {
        if (!item)
            continue;
        const int at = item->paths.indexOf(path);
        if (at < 0)
            continue;
        item->paths.removeAt(at);
        // Decrementing the smallest int would overflow, which is undefined for signed values; such
        // an amount stays as it is.
        if (item->amount > std::numeric_limits<int>::min())
            --item->amount;
        if (!item->paths.isEmpty())
            return {};
        // item is a reference into the list, so a copy of the pointer has to be taken before the
        // entry is removed. It keeps the object alive for reading its arrows, and the return ends
        // the loop over the list that was just changed.
        const std::shared_ptr<DescriptionItem> removed = item;
        items.removeOne(removed);
        return removed->arrows;
    }
    return {};
}

void TechnicalDescriptionSheet::sortItems()
{
    // Each index is converted once; equal numbers keep their order.
    QVector<QPair<int, std::shared_ptr<DescriptionItem>>> keyed;
    keyed.reserve(items.size());
    // Null entries get key 0, like indexes that are not numbers, and so come before the positive
    // numbers. "1.10", "1.2" and "3" have keys 10, 2 and 3 and end up as "1.2", "3", "1.10".
    for (const auto& item : qAsConst(items))
        keyed.append(qMakePair(item ? indexNumber(item->index) : 0, item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const QPair<int, std::shared_ptr<DescriptionItem>>& a,
                        const QPair<int, std::shared_ptr<DescriptionItem>>& b) { return a.first < b.first; });
    for (int i = 0; i < keyed.size(); ++i)
        items[i] = keyed.at(i).second;
}

// --- arrows ---

bool TechnicalDescriptionSheet::canAddArrow(std::shared_ptr<ModelviewProjection> projection,
                                            const CompositionPath& path) const
{
    // Searches all items, not just the one the arrow is meant for: a pair of projection and path
    // may have one arrow in the whole description.
    for (const auto& item : items) {
        if (!item)
            continue;
        for (const auto& arrow : item->arrows)
            if (arrow && arrow->getModelviewProjection() == projection && arrow->getPath() == path)
                return false;
    }
    return true;
}

bool TechnicalDescriptionSheet::addArrow(std::shared_ptr<DescriptionArrowSheet> arrow,
                                         std::shared_ptr<DescriptionItem> item)
{
    // Rejects null arguments and a second arrow for the same projection and path. False means that
    // nothing was changed.
    if (!arrow || !item || !canAddArrow(arrow->getModelviewProjection(), arrow->getPath()))
        return false;
    item->arrows.append(arrow);
    return true;
}

std::shared_ptr<DescriptionItem>
TechnicalDescriptionSheet::containsArrow(std::shared_ptr<DescriptionArrowSheet> arrow) const
{
    for (const auto& item : items)
        if (item && item->arrows.contains(arrow))
            return item;
    return nullptr;
}

// --- names ---

void TechnicalDescriptionSheet::setNamePattern(const QString& pattern, std::shared_ptr<Project> project)
{
    // An unchanged pattern returns before any renaming, so calling this again with the same
    // pattern does not pick up compositions that have changed since.
    if (pattern == namePattern)
        return;
    namePattern = pattern;
    if (!project)
        return;
    for (const auto& item : qAsConst(items)) {
        if (!item)
            continue;
        // The first path that the project can resolve supplies the name, and the others are not
        // asked. An item with no such path keeps its old name.
        for (const CompositionPath& path : qAsConst(item->paths)) {
            if (const auto composition = project->getCompositionByCompositionPath(path)) {
                item->name = getCompositionName(composition, namePattern);
                break;
            }
        }
    }
    updateSheetComponent();
}

QString TechnicalDescriptionSheet::getCompositionName(std::shared_ptr<Composition> composition, const QString& pattern)
{
    if (!composition)
        return QString();
    // An empty pattern falls back to the translated name of the composition.
    if (!pattern.isEmpty())
        return composition->getLabelFromParameters(pattern, false, true);
    return composition->getCompositionTranslateName();
}

void TechnicalDescriptionSheet::addNewName(const CompositionPath& path, const QString& name)
{
    // Replaces a name already held for this path. The texts built here use the name in the item,
    // not this table.
    names.insert(path, name);
}

void TechnicalDescriptionSheet::removeNewName(const CompositionPath& path)
{
    names.remove(path);
}

// --- text and appearance ---

void TechnicalDescriptionSheet::setDescriptionName(const QString& value)
{
    descriptionName = value;
    updateSheetComponent();
}

void TechnicalDescriptionSheet::setUnit(const QString& value)
{
    unit = value;
    updateDescription();
}

void TechnicalDescriptionSheet::setFont(const QFont& value)
{
    update(value, width);
}

// Rebuilds the text item instead of changing it, so a pointer got from getTextItem before the call
// must not be used afterwards. Off the scene the values are only stored and take effect in
// addToScene.
void TechnicalDescriptionSheet::update(const QFont& newFont, int newWidth)
{
    font = newFont;
    width = newWidth;
    if (!scene)
        return;
    // Kept in a local because removeFromScene sets scene to null.
    QGraphicsScene* target = scene;
    removeFromScene(target);
    addToScene(target);
    // The new graphics item starts with a Z value of 0, so the depth has to be set again.
    setDepth(depth);
}

QString TechnicalDescriptionSheet::createOneTextLine(std::shared_ptr<DescriptionItem> item, float layoutWidth)
{
    if (!item)
        return QString();
    const QFontMetrics metrics(font);
    const QString amount = QString::number(item->amount);
    const QString full = item->index + QStringLiteral(". ") + item->name + QStringLiteral("  ") + amount + unit;
    // Measured with two spaces and no dots, the same spaces that stand around the leader below, so
    // the rest of the width is left for dots. A layout width of 300, a text of 180 and a dot of 4
    // give 120 / 4 = 30 dots.
    const int w = metrics.horizontalAdvance(full);
    const int d = metrics.horizontalAdvance(QLatin1Char('.'));
    const int n = d > 0 ? truncated(float(truncated(double(layoutWidth) - w)) / float(d)) : 0;
    return item->index + QStringLiteral(". ") + item->name + QLatin1Char(' ') + dots(n) + QLatin1Char(' ') + amount +
           unit;
}

QString TechnicalDescriptionSheet::createText()
{
    QString text = descriptionName + QLatin1Char('\n');
    if (items.isEmpty())
        return text;
    // Reorders the stored items, not a copy: building the text also changes the order seen by
    // other methods.
    sortItems();
    const float layoutWidth = float(textRect.width());
    for (int i = 0; i < items.size(); ++i) {
        text += createOneTextLine(items.at(i), layoutWidth);
        if (i < items.size() - 1)
            text += QLatin1Char('\n');
    }
    return text;
}

// Builds a two-column table: names with leaders in m units, amounts in h + 4. Side effects are the
// sorting of items and the setting of shownTableWidth, which updateDescription reads afterwards.
QString TechnicalDescriptionSheet::createHTMLText()
{
    sortItems();
    const QFontMetrics metrics(font);
    int h = 0;
    QSet<int> measured; // amounts repeat: each text is measured once
    for (const auto& item : qAsConst(items))
        if (item && !measured.contains(item->amount)) {
            measured.insert(item->amount);
            h = std::max(h, metrics.boundingRect(QString::number(item->amount) + unit).width());
        }
    // Each line is measured as the text item lays it out: advances in fractions of a unit, the space
    // after the name included. Whole-unit advances and bounding boxes fell short of it, so that the name
    // column of the layout width was too narrow for the longest name and the leaders came out longer
    // than the room beside a name: both wrapped onto a line of their own.
    const QFontMetricsF layout(font);
    const double dot = layout.horizontalAdvance(QLatin1Char('.'));
    QVector<QString> cells;
    QVector<double> cellWidths;
    cells.reserve(items.size());
    cellWidths.reserve(items.size());
    // Starts with the width left beside the amounts and grows to fit the longest name. With a
    // rectangle 200 wide and h = 30, m starts at 166; a name 180.4 wide raises it to 181 + 1 =
    // 182, and the table becomes 182 + 30 + 4 = 216 wide.
    int m = truncated(double(truncated(textRect.width())) - h - 4);
    for (const auto& item : qAsConst(items)) {
        if (!item)
            continue;
        cells.append(item->index + QStringLiteral(". ") + item->name + QLatin1Char(' '));
        cellWidths.append(layout.horizontalAdvance(cells.last()));
        m = std::max(m, truncated(std::ceil(cellWidths.last())) + 1);
    }
    shownTableWidth = m + h + 4;

    QString html = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\"><tr><td width='");
    html += QString::number(m) + QStringLiteral("'><b>") + descriptionName.toHtmlEscaped() +
            QStringLiteral("</b></td><td width='") + QString::number(qint64(h) + 4) + QStringLiteral("'></td></tr>");
    // Title, names and unit are user text, so they are escaped; a "<" in one of them would
    // otherwise be read as markup.
    const QString escapedUnit = unit.toHtmlEscaped();
    // Counts the non-null items. Null ones have no entry in cells or cellWidths, so the position
    // in items cannot be used as the index.
    int cell = 0;
    for (const auto& item : qAsConst(items)) {
        if (!item)
            continue;
        // With m = 182, a name 100 wide and a dot of 4, the room of 82 holds 20 dots and 19 are
        // written.
        const double w = cellWidths.at(cell);
        // One dot less than the room holds, so that rounding in the layout never pushes the last one over.
        const int k = dot > 0.0 && w < m ? truncated((m - w) / dot) - 1 : 0;
        html += QStringLiteral("<tr><td>") + cells.at(cell).toHtmlEscaped() + dots(k) + QStringLiteral("</td><td>") +
                QString::number(item->amount) + escapedUnit + QStringLiteral("</td></tr>");
        ++cell;
    }
    html += QStringLiteral("</table>");
    return html;
}

QRectF TechnicalDescriptionSheet::calculateTextRect()
{
    const QFontMetrics metrics(font);
    if (items.isEmpty()) {
        QRectF rect(metrics.boundingRect(descriptionName + QStringLiteral("\n\n")));
        // With no items there is no line to take a width from, so an empty description gets a
        // fixed 100 times the calibration multiplier.
        rect.setWidth(double(Sheet::calibrationMultiplier) * 100.0);
        return rect;
    }
    QString text = descriptionName + QLatin1Char('\n');
    int maxWidth = metrics.horizontalAdvance(text);
    // The last item is left out here and added after the loop without a line break.
    for (int i = 0; i < items.size() - 1; ++i) {
        const auto& item = items.at(i);
        if (!item)
            continue;
        const QString line =
            QStringLiteral("%1. %2  %3%4\n").arg(item->index).arg(item->name).arg(item->amount).arg(unit);
        maxWidth = std::max(maxWidth, metrics.horizontalAdvance(line));
        text += line;
    }
    QString last;
    if (const auto& item = items.last())
        last = item->index + QStringLiteral(". ") + item->name + QStringLiteral("  ") + QString::number(item->amount) +
               unit;
    text += last;
    QRectF rect(metrics.boundingRect(text));
    // Replaces the width of the joined text by that of the widest single line.
    rect.setWidth(std::max(metrics.horizontalAdvance(last), maxWidth));
    return rect;
}

void TechnicalDescriptionSheet::resumeRefresh()
{
    // Suspensions nest, and the counter stops at zero. Of two suspensions only the second resume
    // refreshes, and it does so once however many updates were put off meanwhile.
    if (refreshSuspensions > 0)
        --refreshSuspensions;
    if (refreshSuspensions == 0 && refreshPending) {
        // Cleared before the call, so that a request made during the refresh is not lost.
        refreshPending = false;
        updateDescription();
    }
}

void TechnicalDescriptionSheet::updateDescription()
{
    if (refreshSuspensions > 0) {
        refreshPending = true;
        return;
    }
    QGraphicsTextItem* item = getTextItem();
    if (!item)
        return;
    // Has to run before the text width is set, since it computes shownTableWidth. For a rectangle
    // 200 wide and a table of 216 with a margin of 4, the text width is the larger of 210 and 224.
    const QString html = createHTMLText();
    // The table never gets less room than it needs beside the document's margins.
    item->setTextWidth(std::max(textRect.width() * 1.05, shownTableWidth + 2.0 * item->document()->documentMargin()));
    item->setHtml(html);
    // setHtml replaces the content together with its block formats, so the fixed line height has
    // to be merged into the whole document again after each rebuild.
    QTextCursor cursor = item->textCursor();
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format = cursor.blockFormat();
    format.setLineHeight(System::calculateTextLineHeightPx(font.pointSize()), QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    cursor.clearSelection();
    item->setTextCursor(cursor);
    updateSelections();
    updateEditions();
}

void TechnicalDescriptionSheet::updateSheetComponent()
{
    updateDescription();
}

// Scaling does nothing here: the size lives in the font and in textRect, and deserialize sets
// scale back to 1.
void TechnicalDescriptionSheet::setScale(float, bool) {}

void TechnicalDescriptionSheet::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    QGraphicsTextItem* item = getTextItem();
    // Without a text item the arrows are not recoloured either; they get the colour when
    // addToScene calls setColor.
    if (!item)
        return;
    item->setDefaultTextColor(value);
    for (const auto& entry : qAsConst(items)) {
        if (!entry)
            continue;
        for (const auto& arrow : qAsConst(entry->arrows))
            if (arrow)
                arrow->setColor(value);
    }
}

void TechnicalDescriptionSheet::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

// Gives the area of textRect, not of the laid-out text, which may be wider. Off the scene it is
// worked out by hand: position (10, 20), a 100 by 50 rectangle at the origin and scale 1 give (10,
// 20) to (110, 70).
QRectF TechnicalDescriptionSheet::getGlobalBoundingRect()
{
    if (QGraphicsTextItem* item = getTextItem())
        return QRectF(item->mapToScene(textRect.topLeft()), item->mapToScene(textRect.bottomRight()));
    const QPointF at = position.toPointF();
    return QRectF(at + textRect.topLeft() * scale, at + textRect.bottomRight() * scale);
}

// --- scene ---

void TechnicalDescriptionSheet::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    if (!scene)
        return;
    // Computed only while width and height are both 0. A rectangle that was loaded or resized
    // survives removal from the scene and the rebuild in update.
    if (textRect.isNull())
        textRect = calculateTextRect();
    // The plain text is a first filling which updateDescription replaces by the table. While
    // refreshes are suspended it stays visible until the last resume.
    auto* item = new QGraphicsTextItem(createText());
    item->setFont(font);
    QTextCursor cursor = item->textCursor();
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format = cursor.blockFormat();
    format.setLineHeight(System::calculateTextLineHeightPx(font.pointSize()), QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    cursor.clearSelection();
    item->setTextCursor(cursor);
    // Must come before setColor and updateDescription, which reach the item through getTextItem
    // and would find none.
    setOwnedGraphicsItem(item);
    item->setPos(position.x(), position.y());
    setColor(color);
    updateDescription();
}

void TechnicalDescriptionSheet::removeFromScene(QGraphicsScene* from)
{
    SheetComponent::removeFromScene(from);
    // Freed here unless the scene that held it is gone and took it along.
    setOwnedGraphicsItem(nullptr);
    // update and addToScene take a null scene to mean that the description is not placed.
    scene = nullptr;
}

void TechnicalDescriptionSheet::resizeBoundingRect(QPointF from, QPointF to, RectPosition position, bool withClones)
{
    // Clones are called with withClones false, so each resizes itself and does not pass the call
    // on again.
    if (withClones)
        for (const SheetComponentPtr& clone : getConnectedClones())
            if (clone)
                clone->resizeBoundingRect(from, to, position, false);
    // The rectangle grows at its bottom right corner, so a drag of another corner is mirrored into
    // that direction, and a left corner also shifts the component sideways. Dragging the top left
    // from (0, 0) to (-10, -5) gives mirrored = (10, 5) and dx = -10: 10 wider, 5 higher, moved 10
    // to the left. The bottom right corner takes the default branch unmirrored.
    double dx = 0.0;
    QPointF mirrored = to;
    switch (position) {
    case RP_TOP_LEFT:
        mirrored = QPointF(2.0 * from.x() - to.x(), 2.0 * from.y() - to.y());
        dx = to.x() - from.x();
        break;
    case RP_TOP_RIGHT:
        mirrored = QPointF(to.x(), 2.0 * from.y() - to.y());
        break;
    case RP_BOTTOM_LEFT:
        mirrored = QPointF(2.0 * from.x() - to.x(), to.y());
        dx = to.x() - from.x();
        break;
    default:
        break;
    }
    textRect.setBottomRight(textRect.bottomRight() + (mirrored - from));
    updateDescription();
    translate(QVector2D(float(dx), 0.0f), false);
}

// --- connected components ---

void TechnicalDescriptionSheet::connectComponent(SheetComponentPtr component)
{
    // Null and already connected components are ignored, so the list holds no duplicates added
    // here.
    if (!component || connectedComponents.contains(component))
        return;
    connectedComponents.append(component);
}

void TechnicalDescriptionSheet::unconnectComponent(SheetComponentPtr component)
{
    connectedComponents.removeAll(component);
}

// --- storage ---

void TechnicalDescriptionSheet::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    // Null items are left out before counting, because the count written must equal the number of
    // records that follow; the layout has no mark for an empty entry. Arrows are not written with
    // the items.
    QList<std::shared_ptr<DescriptionItem>> stored;
    for (const auto& item : qAsConst(items))
        if (item)
            stored.append(item);
    stream << font << descriptionName << qint32(width) << qint32(stored.size());
    for (const auto& item : qAsConst(stored)) {
        stream << item->name << item->index << qint32(item->amount) << qint32(item->type) << qint32(item->paths.size());
        for (CompositionPath path : item->paths)
            path.serialize(stream);
    }
    // The rectangle is stored divided by the calibration multiplier, and deserialize multiplies it
    // again. With a multiplier of 4, a width of 400 is stored as 100.
    const double k = Sheet::calibrationMultiplier;
    stream << QRectF(textRect.x() / k, textRect.y() / k, textRect.width() / k, textRect.height() / k);
    stream << namePattern << qint32(names.size());
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        CompositionPath path = it.key();
        path.serialize(stream);
        stream << it.value();
    }
    stream << unit;
    write_end(stream);
}

// The fields of this class are read into locals and assigned together at the end, so an exception
// while reading leaves font, items, names and the rest as they were. The common data and scale are
// changed earlier. The text item is not refreshed here.
void TechnicalDescriptionSheet::deserialize(QDataStream& stream, int version)
{
    const int r = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, r);
    streamlimits::requireOk(stream);
    QFont readFont = sheetstreams::readFont(stream);
    QString readTitle;
    stream >> readTitle;
    int readWidth = streamlimits::readInt32(stream);

    if (r < FIRST_VERSION_UNSCALED) {
        // Old data kept the description's size in its scale; it moves into the font and the width.
        const double s = scale;
        // A font sized in pixels reports -1 and is left alone. With scale 1.5, 12 points become 18
        // and a width of 200 becomes 300; a result below 1 point is dropped, since setPointSize
        // needs a positive size.
        const double points = readFont.pointSizeF();
        if (points > 0) {
            const double converted = std::trunc(points * s);
            if (std::isfinite(converted) && converted >= 1.0)
                readFont.setPointSize(int(std::min(converted, MAX_CONVERTED_POINT_SIZE)));
        }
        readWidth = truncated(std::max(-MAX_CONVERTED_WIDTH, std::min(MAX_CONVERTED_WIDTH, double(readWidth) * s)));
    }
    // Must follow the conversion above, which still needs the old scale.
    scale = 1.0f;

    QList<std::shared_ptr<DescriptionItem>> readItems;
    const qint32 itemCount = streamlimits::readCount(stream, MIN_ITEM_BYTES);
    for (qint32 i = 0; i < itemCount; ++i) {
        auto item = std::make_shared<DescriptionItem>();
        stream >> item->name >> item->index;
        item->amount = streamlimits::readInt32(stream);
        // Three item layouts: up to version 20 a cuid and no paths, from 21 to 102 a type and one
        // path, from 103 a type and a counted list of paths.
        if (r <= LAST_VERSION_WITH_CUID) {
            item->cuid.deserialize(stream, r);
        } else {
            item->type = DescriptionItem::ItemType(streamlimits::readInt32(stream));
            if (r >= FIRST_VERSION_WITH_PATH_LISTS) {
                const qint32 pathCount = streamlimits::readCount(stream, MIN_PATH_BYTES);
                for (qint32 p = 0; p < pathCount; ++p) {
                    CompositionPath path;
                    path.deserialize(stream, r);
                    streamlimits::requireOk(stream);
                    item->paths.append(path);
                }
            } else {
                CompositionPath path;
                path.deserialize(stream, r);
                item->paths.append(path);
            }
        }
        streamlimits::requireOk(stream);
        readItems.append(item);
    }

    // Stays null for versions up to 10, so that addToScene computes a rectangle from the text.
    QRectF readRect;
    QString readPattern = namePattern;
    if (r > LAST_VERSION_WITHOUT_RECT) {
        stream >> readRect;
        streamlimits::requireOk(stream);
        if (r >= FIRST_VERSION_WITH_RECT_IN_MM) {
            const double k = Sheet::calibrationMultiplier;
            readRect = QRectF(readRect.x() * k, readRect.y() * k, readRect.width() * k, readRect.height() * k);
        }
        // No sheet is that large: such a rectangle is damage, and it would reach the text layout.
        for (const double value : {readRect.x(), readRect.y(), readRect.width(), readRect.height()})
            if (!std::isfinite(value) || std::fabs(value) > MAX_TEXT_RECT_EXTENT)
                streamlimits::throwCorrupt(stream);
        // Nested in the rectangle branch without loss: a version with a pattern, 19 or later, also
        // has a rectangle.
        if (r > LAST_VERSION_WITHOUT_PATTERN) {
            stream >> readPattern;
            streamlimits::requireOk(stream);
        }
    }

    QHash<CompositionPath, QString> readNames;
    if (r > LAST_VERSION_WITHOUT_NAMES) {
        const qint32 nameCount = streamlimits::readCount(stream, MIN_NAME_ENTRY_BYTES);
        for (qint32 i = 0; i < nameCount; ++i) {
            CompositionPath path;
            path.deserialize(stream, r);
            QString name;
            stream >> name;
            streamlimits::requireOk(stream);
            readNames.insert(path, name);
        }
    }

    // Versions up to 103 have no unit field and keep the one this object already has, which the
    // constructor takes from defaultUnit.
    QString readUnit = unit;
    if (r > LAST_VERSION_WITHOUT_UNIT) {
        stream >> readUnit;
        streamlimits::requireOk(stream);
    }

    font = readFont;
    descriptionName = readTitle;
    width = readWidth;
    items = readItems;
    textRect = readRect;
    namePattern = readPattern;
    names = readNames;
    unit = readUnit;
    read_end(stream);
}
