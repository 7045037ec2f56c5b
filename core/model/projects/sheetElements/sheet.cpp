#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/models/figures/figure.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/titleblock.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLineF>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

float Sheet::calibrationMultiplier = 1.0f;
bool Sheet::drawingMode = true;
bool Sheet::zoomedMode = false;
QPointF Sheet::zoomCursorPosition;

Sheet::Sheet() : Sheet(0) {}

Sheet::Sheet(qint32 paperFormat) : Sheet(nullptr, paperFormat) {}

Sheet::Sheet(Project* project, qint32 format) : parentProject(project)
{
    setPaperSize(format);
    addNewPage(0, false);
}

Sheet::Sheet(const Sheet& other)
    : QObject(), Serializable(other), paperFormat(other.paperFormat), paperOrientation(other.paperOrientation),
      published(other.published), publicationAddress(other.publicationAddress), type(other.type),
      currentPage(other.currentPage), maxDepth(other.maxDepth), minDepth(other.minDepth),
      checkDimensionLengths(other.checkDimensionLengths), editionPublicationMode(other.editionPublicationMode),
      loadedVersion(other.loadedVersion)
{
    QList<SheetComponentPtr> copies;
    for (const SheetComponentPtr& source : other.components) {
        if (!source) {
            copies.append(nullptr);
            continue;
        }
        // The projection kinds copy what storing needs; the others are plain copies. Either way the
        // copy is independent: no clone links, depth as copied, not in a scene. A group is copied
        // empty: the second pass gives it the copies of its members.
        const bool projection = source->isType(SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE) ||
                                source->isType(SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE) ||
                                source->isType(SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE);
        SheetComponentPtr copy = projection ? source->cloneToSerialization() : source->clone();
        if (auto group = std::dynamic_pointer_cast<GroupSheet>(copy))
            group->unconnectAllComponents();
        copies.append(copy);
        if (copy) {
            copy->setSheetNumber(source->getSheetNumber());
            components.append(copy);
            numberInserted(copy);
        }
    }
    relinkCopies(other, copies);
    updatingProjectionsState = false;
    sheetName = other.sheetName;
    closed = false;
    for (int i = 0; i < other.pages.size(); ++i)
        addNewPage(pages.size(), true);
}

Sheet::~Sheet()
{
    // Components that belong together hold each other: break the cycles before the list goes.
    for (const SheetComponentPtr& component : qAsConst(components))
        if (component)
            component->clearConnectedComponents();
}

std::shared_ptr<Sheet> Sheet::clone() const
{
    return std::make_shared<Sheet>(*this);
}

void Sheet::close()
{
    closed = true;
    scene = nullptr;
}

void Sheet::calibrate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        qDebug() << "\n\n"
                 << screen->logicalDotsPerInchX() << screen->logicalDotsPerInchY() << screen->physicalDotsPerInchX()
                 << screen->physicalDotsPerInchY();
    calibrationMultiplier = 3.7792895f;
}

// --- components ---

bool Sheet::containsSheetComponent(const std::shared_ptr<SheetComponent>& component) const
{
    return component && components.contains(component);
}

int Sheet::findIndex(const SheetComponentPtr& component) const
{
    return components.indexOf(component);
}

void Sheet::addComponent(SheetComponentPtr component)
{
    insertComponent(components.size(), component);
}

void Sheet::insertComponent(int index, SheetComponentPtr component)
{
    insertComponent(index, component, true);
}

void Sheet::insertComponent(int index, const SheetComponentPtr& component, bool enterScene)
{
    if (!component)
        return;
    components.insert(qBound(0, index, components.size()), component);
    if (scene && enterScene)
        component->addToScene(scene);
    float d = component->getDepth();
    if (d == 0.0f) {
        maxDepth = float(double(maxDepth) + 0.01);
        d = maxDepth;
    } else if (d > maxDepth) {
        maxDepth = d;
    } else if (d < minDepth) {
        minDepth = d;
    }
    component->setDepth(d);
    numberInserted(component);
    linkInserted(component);
}

void Sheet::removeComponent(SheetComponentPtr component)
{
    if (!component) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Component is NULL. Cannot remove"));
        return;
    }
    unlinkRemoved(component);
    if (components.removeOne(component))
        releaseNumber(component);
    leaveScene(component);
}

void Sheet::numberInserted(const SheetComponentPtr& component)
{
    KindNumbers& kind = kindNumbers[QString::fromLatin1(component->kindName())];
    quint32 number = component->getSheetNumber();
    if (number == 0 || kind.used.contains(number)) {
        number = kind.firstFree;
        while (kind.used.contains(number))
            ++number;
        kind.firstFree = number + 1;
    }
    kind.used.insert(number);
    component->setSheetNumber(number);
}

void Sheet::releaseNumber(const SheetComponentPtr& component)
{
    const auto kind = kindNumbers.find(QString::fromLatin1(component->kindName()));
    const quint32 number = component->getSheetNumber();
    if (kind == kindNumbers.end() || !kind->used.remove(number))
        return;
    // The number stays with the component: put back (an undo), it has it again while no other took it.
    kind->firstFree = std::min(kind->firstFree, number);
}

QList<SheetComponentPtr> Sheet::getComponentsByGraphicsItem(QGraphicsItem* item, QPointF point, bool byArrowHead)
{
    QList<SheetComponentPtr> found;
    for (const SheetComponentPtr& component : qAsConst(components))
        if (component && component->containsGraphicsItem(item) && takesPick(component, point, byArrowHead))
            found.append(component);
    return found;
}

SheetComponentPtr Sheet::getComponentByGraphicsEditingRect(QGraphicsItem* item, SheetComponent::RectPosition& position)
{
    for (const SheetComponentPtr& component : qAsConst(components)) {
        if (!component)
            continue;
        const QList<QGraphicsRectItem*>* handles = component->getGraphicsEditingRects();
        for (int i = 0; item && i < handles->size(); ++i)
            if (handles->at(i) == item) {
                position = SheetComponent::RectPosition(i);
                return component;
            }
    }
    position = SheetComponent::RP_NONE;
    return nullptr;
}

SheetComponentPtr Sheet::getComponentByGraphicsSelectionRect(QGraphicsItem* item)
{
    for (const SheetComponentPtr& component : qAsConst(components))
        if (component && component->getGraphicsSelectionRect() && component->getGraphicsSelectionRect() == item)
            return component;
    return nullptr;
}

QList<SheetComponentPtr> Sheet::getComponentsFromPageNo(int pageNo)
{
    const SheetPage& page = pages.at(qBound(1, pageNo, pages.size()) - 1);
    QList<SheetComponentPtr> found;
    for (const SheetComponentPtr& component : qAsConst(components)) {
        const double y = component->getCenterOfGravity().y();
        if (y > page.top() && y < page.bottom())
            found.append(component);
    }
    return found;
}

// --- stacking order ---

float Sheet::nextMaxDepth()
{
    maxDepth = float(double(maxDepth) + 0.01);
    return maxDepth;
}

float Sheet::nextMinDepth()
{
    minDepth = float(double(minDepth) - 0.01);
    return minDepth;
}

void Sheet::moveFront(QList<SheetComponentPtr>& list)
{
    std::sort(list.begin(), list.end(),
              [](const SheetComponentPtr& a, const SheetComponentPtr& b) { return a->getDepth() < b->getDepth(); });
    for (const SheetComponentPtr& component : qAsConst(list))
        component->setDepth(nextMaxDepth());
}

void Sheet::moveBack(QList<SheetComponentPtr>& list)
{
    std::sort(list.begin(), list.end(),
              [](const SheetComponentPtr& a, const SheetComponentPtr& b) { return a->getDepth() > b->getDepth(); });
    for (const SheetComponentPtr& component : qAsConst(list))
        component->setDepth(nextMinDepth());
}

// --- pages ---

void Sheet::showPaper(const SheetPage& page)
{
    if (!scene)
        return;
    page.getPaperSheet()->addToScene(scene);
    page.getPaperSheet()->setDepth(PAPER_DEPTH);
}

void Sheet::addNewPage(bool loading)
{
    addNewPage(pages.size(), loading);
}

void Sheet::addNewPage(int index, bool loading)
{
    if (index < 0 || index > pages.size())
        index = pages.size();
    SheetPage page(paperFormat, paperOrientation);
    const double step = page.step();
    if (!pages.isEmpty()) {
        // Index 0 takes the place of the former first page, which moves down with everything else.
        const QPointF reference =
            index > 0 ? pages[index - 1].getPosition() + QPointF(0.0, pages[index - 1].step()) : pages[0].getPosition();
        page.setPosition(reference);
    }
    if (!loading) {
        for (int i = index; i < pages.size(); ++i)
            pages[i].moveDown();
        // One pass over the components as they were: what lies below the new page's place moves down a
        // step, and the first cloned member of each clone family in list order is taken as the one the
        // family's new member is made from. Moving changes no component's clone flag or family, so the
        // members found are those a second walk after the moves would find; the list is walked once,
        // each component's data brought in once. Walked on a constant copy: a copy that is not constant
        // would detach from the list and copy every element to walk it.
        const bool movesBelow = !pages.isEmpty();
        const double above =
            movesBelow && index > 0 ? pages[index - 1].bottom() : -std::numeric_limits<double>::infinity();
        QVector<SheetComponentPtr> firstMembers;
        {
            // Gone before the list grows below: the first insertion would otherwise copy the list.
            const QList<SheetComponentPtr> walked = components;
            const quint64 walk = SheetComponent::newFamilyWalk();
            for (const SheetComponentPtr& component : walked) {
                if (movesBelow && component->getCenterOfGravity().y() > above)
                    component->translate(QVector2D(0.0f, float(step)), false);
                if (component->isCloned() && component->meetsFamilyFirst(walk))
                    firstMembers.append(component);
            }
        }
        // One new member per clone family, on the new page at the place its family has on its own page,
        // in the order of the families' first members. The new members go to the end of the list. A
        // member's page is read when its turn comes: the copies made before it may have moved it (a
        // copied group moves the members it shares with its original).
        for (const SheetComponentPtr& member : qAsConst(firstMembers)) {
            const int p = findPageByComponent(member);
            if (p < 0)
                continue;
            SheetComponentPtr copy = member->clone();
            copy->setCloned(true);
            member->connectClone(copy);
            copy->translate(QVector2D(0.0f, float(page.getPosition().y() - pages[p].getPosition().y())), false);
            addComponent(copy);
        }
    }
    pages.insert(index, page);
    if (scene) {
        showPaper(page);
        updateSceneRect();
    }
    emit signalNewPageAdded();
}

void Sheet::removePage(int index)
{
    if (pages.size() <= 1 || index < 0 || index >= pages.size())
        return;
    const SheetPage page = pages[index];
    const float top = page.top();
    const float bottom = page.bottom();
    const float h = page.getHeight();
    const float gap = 0.05f * h;
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(components)) {
        const double y = component->getCenterOfGravity().y();
        if (top - gap < y && y < bottom + gap)
            removeComponent(component);
        else if (y > bottom + gap)
            component->translate(QVector2D(0.0f, -h - gap), false);
    }
    if (scene)
        page.getPaperSheet()->removeFromScene(scene);
    for (int i = index + 1; i < pages.size(); ++i)
        pages[i].moveUp();
    pages.removeAt(index);
    updateSceneRect();
    emit signalPageRemoved();
}

void Sheet::removeLastPage()
{
    if (pages.size() > 1)
        removePage(pages.size() - 1);
}

SheetPage Sheet::getSiteNo(int index) const
{
    if (index < 0 || index >= pages.size())
        return pages.first();
    return pages[index];
}

QList<QPointF> Sheet::getPagesPositions() const
{
    QList<QPointF> positions;
    for (const SheetPage& page : pages)
        positions.append(page.getPosition());
    return positions;
}

int Sheet::findPageByPosition(const QPointF& point) const
{
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].top() < point.y() && point.y() < pages[i].bottom())
            return i;
    return -1;
}

int Sheet::findPageByComponent(const SheetComponentPtr& component) const
{
    return component ? findPageByPosition(component->getCenterOfGravity()) : -1;
}

void Sheet::setPaperSize(PaperSheet::PaperFormat format)
{
    paperFormat = format;
    for (SheetPage& page : pages)
        page.setPaperFormat(format);
    updatePagesPositions();
    updateSceneRect();
}

void Sheet::setPaperOrientation(PaperSheet::PaperOrientation orientation)
{
    paperOrientation = orientation;
    for (SheetPage& page : pages)
        page.setPaperOrientation(orientation);
    updatePagesPositions();
    updateSceneRect();
}

void Sheet::getPaperSize(float& width, float& height) const
{
    width = pages.first().getWidth();
    height = pages.first().getHeight();
}

void Sheet::getPaperSizeMM(double& width, double& height) const
{
    pages.first().getPaperSheet()->getPaperSizeMM(width, height);
}

QRectF Sheet::getAllSitesRect() const
{
    const SheetPage& last = pages.last();
    return QRectF(0.0, 0.0, last.getWidth(), last.bottom());
}

void Sheet::updatePagesPositions()
{
    if (pages.isEmpty())
        return;
    const float h = float(pages.first().getPaperSheet()->getPaperRect().height());
    const float step = float(double(h) * 0.05 + h);
    for (int i = 1; i < pages.size(); ++i)
        pages[i].setPosition(pages[i - 1].getPosition() + QPointF(0.0, step));
}

void Sheet::updateSceneRect()
{
    if (!scene || pages.isEmpty())
        return;
    const QRectF all = getAllSitesRect();
    const QRectF shown(all.left() - 100.0, all.top() - 100.0, all.width() + 200.0, all.height() + 200.0);
    for (QGraphicsView* view : scene->views())
        view->setSceneRect(shown);
}

// --- parameters ---

void Sheet::removeParameter(const QString& key)
{
    for (int i = parameters.size() - 1; i >= 0; --i)
        if (parameters[i] && parameters[i]->getKey() == key)
            parameters.removeAt(i);
}

void Sheet::setLabelParameterValue(const QString& key, const QString& text)
{
    const auto parameter = Parameter::findParameter(key, parameters);
    if (!parameter) {
        parameters.append(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key, text));
        return;
    }
    if (auto label = std::dynamic_pointer_cast<PLabel>(parameter))
        label->setLabelText(text);
}

QDate Sheet::getMadeDate() const
{
    const auto made = Parameter::findParameter(QString::fromLatin1(TitleBlock::MADE_DATE), parameters);
    return made ? QDate::fromString(made->getShortContainDesc(), Qt::ISODate) : QDate();
}

void Sheet::setMadeDate(const QDate& day)
{
    setLabelParameterValue(QString::fromLatin1(TitleBlock::MADE_DATE), day.toString(Qt::ISODate));
}

QString Sheet::getCatalogNumber() const
{
    const auto number = Parameter::findParameter(QStringLiteral("sheetNumber"), parameters);
    return number ? number->getShortContainDesc() : QString();
}

// --- scene ---

void Sheet::setScene(QGraphicsScene* value)
{
    scene = value;
    updateSceneRect();
}

void Sheet::clearScene()
{
    if (!scene)
        return;
    for (const SheetPage& page : qAsConst(pages))
        page.getPaperSheet()->removeFromScene(scene);
    for (const SheetComponentPtr& component : qAsConst(components))
        leaveScene(component);
}

void Sheet::leaveScene(const SheetComponentPtr& component)
{
    // The selection frame and its handles belong to the scene, which drops them unfreed when the view
    // goes: the component frees them now and stays marked selected, to draw them again when shown.
    if (component->isSelected() && component->getGraphicsSelectionRect()) {
        component->unselect();
        component->Selectable::select();
    }
    // The edit frame likewise; edit mode is the view's state and the next view sets it again.
    if (component->getEditFrame())
        component->setEditMode(false);
    component->removeFromScene(scene);
}

void Sheet::updateComponents(bool full)
{
    for (const SheetPage& page : qAsConst(pages)) {
        page.getPaperSheet()->removeFromScene(scene);
        showPaper(page);
    }
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(components)) {
        if (!full && keepsDrawingOnUpdate(component))
            continue;
        component->removeFromScene(scene);
        component->addToScene(scene);
    }
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(components))
        component->setDepth(component->getDepth());
}

// --- screen geometry ---

QPointF Sheet::getScreenCenter() const
{
    if (!scene || scene->views().isEmpty())
        return QPointF(0, 0);
    QGraphicsView* view = scene->views().first();
    return view->mapToScene(QPoint(view->width() / 2, view->height() / 2));
}

bool Sheet::isVisibleOnScreen(const QRectF& rect, QGraphicsScene* target)
{
    if (!target || target->views().isEmpty())
        return false;
    QGraphicsView* view = target->views().first();
    const QRectF shown =
        QRectF(view->mapToScene(QPoint(0, 0)), view->mapToScene(QPoint(view->width(), view->height()))).normalized();
    return shown.intersects(rect);
}

bool Sheet::isVisibleOnScreen(const SheetComponentPtr& component, QGraphicsScene* target)
{
    return component && isVisibleOnScreen(component->getGlobalBoundingRect(), target);
}

QVector2D Sheet::translationToCenterOfScreen(const SheetComponentPtr& component) const
{
    return QVector2D(getScreenCenter() - component->getCenterOfGravity());
}

QVector2D Sheet::translationToPosition(const SheetComponentPtr& component, QPointF point)
{
    return QVector2D(point - component->getCenterOfGravity());
}

namespace {

/// A page without a frame keeps what is placed on it this far from its edges (ISO 5457's border).
constexpr double PAGE_MARGIN_MM = 10.0;
/// What is placed in a frame keeps this far from the frame's and the title block's lines.
constexpr double CLEARANCE_MM = 2.0;

/// An unrotated rectangle figure shown on the sheet: its box on the scene (its line included) and its
/// line's width.
struct DrawnRectangle
{
    QRectF box;
    double pen = 0.0;
};

QList<DrawnRectangle> drawnRectangles(const QList<SheetComponentPtr>& components, const QRectF& page,
                                      const SheetComponent* except)
{
    QList<DrawnRectangle> found;
    for (const SheetComponentPtr& component : components) {
        if (component.get() == except)
            continue;
        const auto figure = std::dynamic_pointer_cast<FigureSheet>(component);
        if (!figure || figure->getFigureType() != Figure::RECTANGLE || figure->getAngle() != 0.0f)
            continue;
        const QRectF box = figure->getGlobalBoundingRect();
        if (box.isValid() && page.intersects(box))
            // The pen's width is in millimetres of paper.
            found.append(
                {box, figure->getPen().widthF() * double(Sheet::calibrationMultiplier) * double(figure->getScale())});
    }
    return found;
}

/// The least move along one axis that brings [low, high] into [areaLow, areaHigh]; one longer than the
/// area starts at its low end.
double shiftInto(double low, double high, double areaLow, double areaHigh)
{
    if (high - low >= areaHigh - areaLow || low < areaLow)
        return areaLow - low;
    if (high > areaHigh)
        return areaHigh - high;
    return 0.0;
}

} // namespace

QList<QRectF> Sheet::getDrawingAreas(int pageIndex)
{
    return drawingAreas(pageIndex, nullptr);
}

QList<QRectF> Sheet::drawingAreas(int pageIndex, const SheetComponent* except)
{
    if (pageIndex < 0 || pageIndex >= pages.size())
        return {};
    const double k = double(calibrationMultiplier);
    const QRectF page = pages[pageIndex].getPaperSheet()->getPaperRect();
    const QList<DrawnRectangle> rectangles = drawnRectangles(components, page, except);

    // The frame: the largest rectangle on the page that covers at least half of it.
    int frame = -1;
    for (int i = 0; i < rectangles.size(); ++i) {
        const QRectF& box = rectangles[i].box;
        const double area = box.width() * box.height();
        if (area >= 0.5 * page.width() * page.height() &&
            (frame < 0 || area > rectangles[frame].box.width() * rectangles[frame].box.height()))
            frame = i;
    }
    const double margin = PAGE_MARGIN_MM * k;
    if (frame < 0)
        return {page.adjusted(margin, margin, -margin, -margin)};
    const QRectF frameBox = rectangles[frame].box;
    const double gap = rectangles[frame].pen + CLEARANCE_MM * k;
    const QRectF inside = frameBox.adjusted(gap, gap, -gap, -gap);

    // The title block: the largest other rectangle in the frame's lower right corner.
    int block = -1;
    for (int i = 0; i < rectangles.size(); ++i) {
        if (i == frame)
            continue;
        const QRectF& box = rectangles[i].box;
        const double reach = std::max(rectangles[i].pen, rectangles[frame].pen) + k;
        const bool inCorner = std::abs(box.right() - frameBox.right()) <= reach &&
                              std::abs(box.bottom() - frameBox.bottom()) <= reach &&
                              frameBox.adjusted(-reach, -reach, reach, reach).contains(box);
        if (inCorner && box.width() * box.height() < 0.5 * frameBox.width() * frameBox.height() &&
            (block < 0 || box.width() * box.height() > rectangles[block].box.width() * rectangles[block].box.height()))
            block = i;
    }
    if (block < 0)
        return {inside};
    const QRectF blockBox = rectangles[block].box;
    const double clearance = CLEARANCE_MM * k;
    QList<QRectF> areas;
    const QRectF above(inside.topLeft(), QPointF(inside.right(), blockBox.top() - clearance));
    const QRectF beside(inside.topLeft(), QPointF(blockBox.left() - clearance, inside.bottom()));
    for (const QRectF& area : {above, beside})
        if (area.width() > 0.0 && area.height() > 0.0)
            areas.append(area);
    if (areas.isEmpty())
        areas.append(inside);
    return areas;
}

void Sheet::fitIntoPage(const SheetComponentPtr& component)
{
    if (!component || pages.isEmpty())
        return;
    const QPointF centre = component->getCenterOfGravity();
    int index = findPageByPosition(centre);
    if (index < 0) {
        double nearest = std::numeric_limits<double>::max();
        for (int i = 0; i < pages.size(); ++i) {
            const double distance = std::abs(pages[i].getPaperSheet()->getPaperRect().center().y() - centre.y());
            if (distance < nearest) {
                nearest = distance;
                index = i;
            }
        }
    }
    QRectF rect = component->getGlobalBoundingRect();
    if (!(rect.width() > 0.0 && rect.height() > 0.0))
        return;
    // The component itself is no part of the drawing area it is fitted into.
    const QList<QRectF> areas = drawingAreas(index, component.get());
    // The area that takes it at the largest scale (its own when it fits), and of those the nearest.
    int best = -1;
    double bestFit = 0.0;
    double bestMove = 0.0;
    for (int i = 0; i < areas.size(); ++i) {
        const QRectF& area = areas.at(i);
        const double fit = std::min({1.0, area.width() / rect.width(), area.height() / rect.height()});
        const QSizeF size = rect.size() * fit;
        const QRectF scaled(rect.center() - QPointF(size.width(), size.height()) / 2.0, size);
        const double move =
            QLineF(QPointF(0, 0), QPointF(shiftInto(scaled.left(), scaled.right(), area.left(), area.right()),
                                          shiftInto(scaled.top(), scaled.bottom(), area.top(), area.bottom())))
                .length();
        if (best < 0 || fit > bestFit + 1e-9 || (std::abs(fit - bestFit) <= 1e-9 && move < bestMove)) {
            best = i;
            bestFit = fit;
            bestMove = move;
        }
    }
    if (best < 0)
        return;
    const QRectF area = areas.at(best);
    if (bestFit < 1.0) {
        // A component scales about its own origin: it is put back on the centre it had.
        component->setScale(float(double(component->getScale()) * bestFit), false);
        const QRectF scaled = component->getGlobalBoundingRect();
        component->translate(QVector2D(rect.center() - scaled.center()), false);
        rect = component->getGlobalBoundingRect();
    }
    const QVector2D move(float(shiftInto(rect.left(), rect.right(), area.left(), area.right())),
                         float(shiftInto(rect.top(), rect.bottom(), area.top(), area.bottom())));
    if (!move.isNull())
        component->translate(move, false);
}

float Sheet::rescaleGraphicsItem(QGraphicsItem* item, float width, float height)
{
    const QRectF rect = item->boundingRect();
    return float(std::min(width / rect.width(), height / rect.height()));
}
