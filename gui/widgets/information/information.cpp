/*
 * Supplies the text and icon that describe model objects: compositions, 3D objects, electric
 * parts, figures and sheet parts. Each getInfo overload writes into the caller's text and icon,
 * and a null object leaves both untouched, so callers should initialise them. The icons come
 * through resourceIcon, which caches them on the application's thread. The electric and sheet
 * overloads also pass their text through correctStringLength.
 */
#include "gui/widgets/information/information.h"

#include "core/model/compositiongroup.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/object3d.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QThread>

namespace {

// The context "QApplication" must match the one in the QT_TRANSLATE_NOOP marks at the calls: those
// only mark a string for extraction, and this lookup finds it by context and text.
QString translated(const char* text)
{
    return QApplication::translate("QApplication", text);
}

/// The icon of a resource file. A tree of a big project asks for the same few icons thousands of times,
/// and each icon made from a file reads that file: on the application's thread, which draws them, each
/// icon is made once and handed out again until the application object goes.
QIcon resourceIcon(const char* path)
{
    const QString name = QString::fromLatin1(path);
    // Off the application's thread, or with no application object, the icon is made afresh. The
    // hash has no lock, so only one thread may touch it.
    if (!qApp || QThread::currentThread() != qApp->thread())
        return QIcon(name);
    static QHash<QString, QIcon>* made = nullptr;
    if (!made) {
        made = new QHash<QString, QIcon>();
        // The cached icons must go before the application object does, hence the post routine
        // instead of a plain static object. Resetting the pointer lets a later application object
        // start a new cache and register its own routine.
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    auto found = made->constFind(name);
    if (found == made->constEnd())
        found = made->insert(name, QIcon(name));
    // Returns a copy that shares its data with the cached icon; assigning another icon to the
    // caller's variable leaves the cache unchanged.
    return found.value();
}

} // namespace

// Collapses line breaks and runs of spaces to single spaces, trims the ends, then limits the
// length. The cut keeps 997 characters and adds three dots, so a text of 1200 ends at exactly
// 1000, while one of 1000 is left whole.
void correctStringLength(QString& text)
{
    text = text.simplified();
    if (text.size() > 1000)
        text = text.left(997) + QStringLiteral("...");
}

// The "<P>" put before the name is plain text marking a composition from a private library. A view
// that reads rich text could take it for a tag.
void getInfo(std::shared_ptr<Composition> composition, QString& text, QIcon& icon)
{
    if (!composition)
        return;
    text = composition->getCompositionTranslateName();
    if (composition->isFromPrivateLib())
        text.prepend(QStringLiteral("<P>"));
    // Hidden wins over transparent: a composition that is both shows the hidden icon.
    if (!composition->isVisible())
        icon = resourceIcon(":/icons/img/ico/project/Composition_hide.png");
    else if (composition->isTransparencyOn())
        icon = resourceIcon(":/icons/img/ico/project/Composition_transparent.png");
    else
        icon = resourceIcon(":/icons/img/ico/project/Composition.png");
}

// Only a group gets a name and an icon. Any other object, or one that says it is a group but is no
// CompositionGroup, falls through to the fixed text and leaves the caller's icon as it was.
void getInfo(std::shared_ptr<Object3D> object, QString& text, QIcon& icon)
{
    if (!object)
        return;
    if (object->isGroupType()) {
        if (auto group = std::dynamic_pointer_cast<CompositionGroup>(object)) {
            text = group->getName();
            // The fallback name is set before the prefix is added, so an unnamed private group
            // reads "<P>" followed by the translated word.
            if (text.isEmpty())
                text = translated(QT_TRANSLATE_NOOP("QApplication", "Group"));
            if (group->isFromPrivateLib())
                text.prepend(QStringLiteral("<P>"));
            icon = resourceIcon(":/icons/img/ico/group.png");
            return;
        }
    }
    text = QStringLiteral("Object 3D");
}

void getInfo(std::shared_ptr<ElectricComponent> component, QString& text, QIcon& icon)
{
    if (!component)
        return;
    // Results are gathered in locals and copied out after the switch, so an exception from inside
    // it leaves the caller's text and icon unchanged.
    QString newText;
    QIcon newIcon;
    switch (component->getType()) {
    case ElectricComponent::ELECTRIC_ELEMENT_TYPE: {
        auto element = std::dynamic_pointer_cast<ElectricElement>(component);
        // The type value and the real class are checked separately: if the cast fails, the text is
        // empty but the icon still follows the type. The wire, label, group and complex element
        // cases work the same way.
        newText = element ? element->getElectricElementTrName() : QString();
        // The scene item's own visibility, not the element's grouped state.
        newIcon = component->QGraphicsItem::isVisible() ? resourceIcon(":/icons/img/ico/project/electric_element.png")
                                                        : resourceIcon(":/icons/img/ico/electric_element_hide.png");
        break;
    }
    case ElectricComponent::ELECTRIC_NODE_TYPE:
        newText = translated(QT_TRANSLATE_NOOP("QApplication", "Node"));
        newIcon = resourceIcon(":/icons/img/ico/project/electric_node.png");
        break;
    case ElectricComponent::ELECTRIC_WIRE_TYPE: {
        auto wire = std::dynamic_pointer_cast<ElectricWire>(component);
        // The placeholder is filled after translation, so a translated string must keep %1 for the
        // wire's name to appear.
        newText = translated(QT_TRANSLATE_NOOP("QApplication", "Wire %1")).arg(wire ? wire->getName() : QString());
        newIcon = resourceIcon(":/icons/img/ico/project/electric_wire.png");
        break;
    }
    case ElectricComponent::ELECTRIC_LABEL_TYPE: {
        auto label = std::dynamic_pointer_cast<ElectricLabel>(component);
        newText = label ? label->getLabel() : QString();
        newIcon = resourceIcon(":/icons/img/ico/project/electric_label.png");
        break;
    }
    case ElectricComponent::ELECTRIC_BLOCK_TYPE:
        newText = translated(QT_TRANSLATE_NOOP("QApplication", "Block"));
        newIcon = resourceIcon(":/icons/img/ico/project/electric_block.png");
        break;
    case ElectricComponent::ELECTRIC_GROUP_TYPE: {
        auto group = std::dynamic_pointer_cast<ElectricGroup>(component);
        newText = group ? group->getElectricElementTrName() : QString();
        newIcon = resourceIcon(":/icons/img/ico/project/electric_group.png");
        break;
    }
    case ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE: {
        auto complex = std::dynamic_pointer_cast<ComplexElement>(component);
        newText = complex ? complex->getName() : QString();
        newIcon = resourceIcon(":/icons/img/ico/electric_complex_element.png");
        break;
    }
    default:
        ZOK_THROW(int(0x80000000), 0x4000000, 0,
                  QStringLiteral("Nie zdefiniowane działanie dla typu: %1").arg(int(component->getType())));
    }
    correctStringLength(newText);
    text = newText;
    icon = newIcon;
}

// Names the figure by its kind alone. The icon parameter is unnamed because it is never written,
// so the caller's icon stays.
void getInfo(std::shared_ptr<Figure> figure, QString& text, QIcon&)
{
    if (!figure)
        return;
    switch (figure->getType()) {
    case Figure::POINT:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Point"));
        break;
    case Figure::ELLIPSE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Ellipse"));
        break;
    case Figure::TRIANGLE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Triangle"));
        break;
    case Figure::POLYGON:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Polygon"));
        break;
    case Figure::RECTANGLE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Rectangle"));
        break;
    case Figure::CIRCLE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Circle"));
        break;
    case Figure::SURFACE_OF_REVOLUTION:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Surface of revolution"));
        break;
    case Figure::SPHERE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Sphere"));
        break;
    case Figure::SEGMENT:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Segment"));
        break;
    case Figure::ARC:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Arc"));
        break;
    case Figure::CURVE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Curve"));
        break;
    default:
        // The trailing space is part of the lookup key; removing it here would miss the existing
        // translation. The 2D overload uses the same key.
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Figure "));
        break;
    }
}

// The 2D types have an enumeration of their own, so the switch is separate, but the strings equal
// those of the Figure overload and share their translations.
void getInfo(std::shared_ptr<Figure2d> figure, QString& text, QIcon&)
{
    if (!figure)
        return;
    switch (figure->getType()) {
    case Figure2d::SEGMENT2D_TYPE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Segment"));
        break;
    case Figure2d::CIRCLE2D_TYPE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Circle"));
        break;
    case Figure2d::ELLIPSE2D_TYPE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Ellipse"));
        break;
    case Figure2d::ARC2D_TYPE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Arc"));
        break;
    case Figure2d::RECTANGLE2D_TYPE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Rectangle"));
        break;
    case Figure2d::POLYGON2D_TYPE:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Polygon"));
        break;
    default:
        text = translated(QT_TRANSLATE_NOOP("QApplication", "Figure "));
        break;
    }
}

// Draws the icon shrunk to 13 by 13 behind two pairs of edge lines, like a stack of sheets. The
// lines run along the top and left at offsets 0 and 2, and the icon starts at 3, so 3 + 13 fills
// the 16-pixel square exactly.
QIcon cloneMarkIcon(const QIcon& icon)
{
    QPixmap picture(16, 16);
    // A new pixmap has undefined content, so it must be cleared before anything is drawn on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawLine(0, 0, 16, 0);
    painter.drawLine(2, 2, 16, 2);
    painter.drawLine(0, 0, 0, 16);
    painter.drawLine(2, 2, 2, 16);
    painter.drawPixmap(3, 3, icon.pixmap(13, 13));
    // Painting has to end before the pixmap is handed to the icon, as the painter is still active
    // on it until then.
    painter.end();
    return QIcon(picture);
}

void getInfo(std::shared_ptr<SheetComponent> component, QString& text, QIcon& icon)
{
    if (!component)
        return;
    // The built name is the default. Description, arrow, text and image cases replace it with
    // their own content when the cast succeeds; the other cases keep it.
    text = component->buildName();
    switch (component->getType()) {
    case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
        icon = resourceIcon(":/icons/img/ico/view_tab_electric.png");
        break;
    case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE:
        icon = resourceIcon(":/icons/img/ico/view_tab_model.png");
        break;
    case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
        if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
            text = description->getDescriptionName();
        icon = resourceIcon(":/icons/img/ico/technical_description.png");
        break;
    case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        if (auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component))
            text = arrow->getDescription();
        icon = resourceIcon(":/icons/img/ico/project/sheet_description_arrow.png");
        break;
    case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
    case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
        icon = resourceIcon(":/icons/img/ico/project/sheet_dimensioning.png");
        break;
    case SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE:
        icon = resourceIcon(":/icons/img/ico/sheet_electric_group.png");
        break;
    case SheetComponent::SCT_TEXT_SHEET_TYPE:
        if (auto textSheet = std::dynamic_pointer_cast<TextSheet>(component))
            text = textSheet->getText();
        icon = resourceIcon(":/icons/img/ico/project/sheet_text.png");
        break;
    case SheetComponent::SCT_FIGURE_SHEET_TYPE: {
        auto figure = std::dynamic_pointer_cast<FigureSheet>(component);
        const int figureType = figure ? int(figure->getFigureType()) : 0;
        // The sheet figure reuses the Figure type values, but only three have an icon of their
        // own; other kinds, and a failed cast, can end at the undefined-figure icon.
        if (figureType == Figure::ELLIPSE)
            icon = resourceIcon(":/icons/img/ico/project/sheet_ellipse.png");
        else if (figureType == Figure::RECTANGLE)
            icon = resourceIcon(":/icons/img/ico/project/sheet_rectangle.png");
        else if (figureType == Figure::SEGMENT)
            icon = resourceIcon(":/icons/img/ico/project/sheet_segment.png");
        else
            icon = resourceIcon(":/icons/img/ico/project/sheet_undefine_figure.png");
        break;
    }
    case SheetComponent::SCT_IMAGE_SHEET_TYPE: {
        auto image = std::dynamic_pointer_cast<ImageSheet>(component);
        if (image && image->isQrCode()) {
            // A QR code shows this fixed text, not its content or a file name.
            text = QStringLiteral("QR");
            icon = resourceIcon(":/icons/img/ico/www_qr_code.png");
        } else {
            if (image)
                text = QFileInfo(image->getImageFilePath()).fileName();
            icon = resourceIcon(":/icons/img/ico/project/sheet_image.png");
        }
        break;
    }
    case SheetComponent::SCT_TABLE_SHEET_TYPE:
        icon = resourceIcon(":/icons/img/ico/project/sheet_electric_group.png");
        break;
    case SheetComponent::SCT_GROUP_SHEET_TYPE:
        icon = resourceIcon(":/icons/img/ico/group.png");
        break;
    default:
        // An unknown type is only logged: the text stays the built name and the icon stays what
        // the caller passed in, which the steps below may still alter.
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nie obsługiwany komponent"));
        break;
    }
    // Without an icon there is nothing to mark, and the null check avoids a picture of bare edge
    // lines.
    if (component->isCloned() && !icon.isNull())
        icon = cloneMarkIcon(icon);
    // Runs after the clone mark, so a component that is both cloned and blocked gets the greyed
    // look over the mark as well. Both steps assign a new icon and leave the cached one as it is.
    if (component->isBlocked())
        icon = QIcon(icon.pixmap(16, QIcon::Disabled));
    // Comes last, because the text of a sheet or an arrow may span several lines and must fit on
    // one.
    correctStringLength(text);
}

// The switchboard test comes first and decides if both tests hold. A null project, or one that is
// neither kind, gets a null icon, so callers must cope with having no picture.
QIcon getProjectIcon(std::shared_ptr<Project> project)
{
    if (project && project->isSwitchboard())
        return resourceIcon(":/icons/img/ico/project/Project.png");
    if (project && project->isComplex())
        return resourceIcon(":/icons/img/ico/project/complex_project.png");
    return QIcon();
}

// Uses the same file as a model-view projection on a sheet, so on the application's thread both
// share one cached icon.
QIcon getModel3Dicon()
{
    return resourceIcon(":/icons/img/ico/view_tab_model.png");
}

// Shares its picture with the electric scheme projection in the sheet overload; changing that file
// changes both places.
QIcon getElectricIcon()
{
    return resourceIcon(":/icons/img/ico/view_tab_electric.png");
}

QIcon getSheetIcon()
{
    return resourceIcon(":/icons/img/ico/view_tab_sheet.png");
}

QIcon getTableIcon()
{
    return resourceIcon(":/icons/img/ico/view_tab_table.png");
}

QIcon getValuationIcon()
{
    return resourceIcon(":/icons/img/ico/view_tab_valuation.png");
}

// A different picture from the one getProjectIcon gives a complex project: this one is for the
// scheme, that one for the project itself.
QIcon getComplexIcon()
{
    return resourceIcon(":/icons/img/ico/view_tab_complex_scheme.png");
}
