// Off-screen pictures of library compositions and electric symbols, and icons made from images.
#include "thumbnailgenerator.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/electricgrid.h"
#include "core/x/xcore/xoc3dcore.h"
#include "core/x/xcore/xqtcore.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <AIS_InteractiveContext.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <Image_PixMap.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace {

// The turn that shows a composition from camera view 7 of the 3D designer through the top view:
// -10° about Y, then asin(0.33) about X, composed in single precision as the stored pictures were.
gp_Quaternion thumbnailTurn()
{
    // A quaternion holds the cosine and sine of half the angle, hence -5° for the turn of -10° and
    // the asin divided by 2. The parts come to about x 0.167, y -0.086, z -0.015, w 0.982.
    const float pi = 3.14159265358979f;
    const float halfY = -5.0f * pi / 180.0f;
    const float halfX = std::asin(0.33f) / 2.0f;
    const float yw = std::cos(halfY), yy = std::sin(halfY);
    const float xw = std::cos(halfX), xx = std::sin(halfX);
    // qx · qy with qx = (xx, 0, 0, xw) and qy = (0, yy, 0, yw).
    const float w = xw * yw;
    const float x = xx * yw;
    const float y = xw * yy;
    // The sign follows from the order of the factors: i · j = +k. With qy · qx this part would
    // change its sign and the turn about X would come first.
    const float z = xx * yy;
    return gp_Quaternion(double(x), double(y), double(z), double(w));
}

// A missing entry gives false, the same answer as another maker's entry. A caller that must tell
// the two apart has to test for null itself, as the search for foreign parts does.
bool belongsToMaker(const std::shared_ptr<CompositionData>& entry)
{
    return entry && entry->isKorvanProvider();
}

} // namespace

// Lets go of the window and the view before the project. A begin() that failed has already cleared
// started, so end() is not run for it.
ThumbnailGenerator::~ThumbnailGenerator()
{
    if (started)
        end();
    window.Nullify();
    view.Nullify();
    project.reset();
}

Designer3D* ThumbnailGenerator::getDesigner() const
{
    return designer.data();
}

// Builds an empty project with its own 3D designer, into which renderOne puts one copy at a time.
// Core, view and window are emptied first, so that a failure to create the designer leaves none
// from an earlier run.
void ThumbnailGenerator::begin(int width, int height, QWidget* parent)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Thumbnail generator START"));
    started = true;
    auto switchboard = std::make_shared<SwitchboardProject>(true);
    switchboard->initProject();
    project = switchboard;
    core = nullptr;
    view.Nullify();
    window.Nullify();
    try {
        designer = new Designer3D(project, parent);
    } catch (const Standard_Failure& failure) {
        // No viewer on this display: nothing can be rendered, every render refuses as while idle.
        designer = nullptr;
        started = false;
        ZOK_LOG(
            EMessage::ERR,
            QStringLiteral("Thumbnail generator: no 3D view (%1)").arg(QString::fromUtf8(failure.GetMessageString())));
        return;
    }
    core = designer->getXOC3DCore();
    designer->resize(width, height);
    designer->show();
    if (core) {
        view = core->getView();
        if (!view.IsNull())
            window = view->Window();
    }
    // The gradient is set to white at both ends as well as the plain colour, so the background is
    // an even white whichever of the two is drawn.
    if (!view.IsNull()) {
        view->SetBackgroundColor(Quantity_Color(1.0, 1.0, 1.0, Quantity_TOC_RGB));
        view->SetBgGradientColors(Quantity_Color(Quantity_NOC_WHITE), Quantity_Color(Quantity_NOC_WHITE),
                                  Aspect_GFM_HOR, Standard_False);
    }
    if (core)
        core->setTriedronDisplay(false);
    designer->setGridVisibility(false);
    designer->resize(width, height);
    // The camera keeps this view for all compositions; it is the copy that is turned, by
    // thumbnailTurn in renderOne.
    designer->setCameraView(Designer::VIEW_FRONT);
}

// Hides and closes the designer without deleting it. With started cleared, compositions are
// refused until the next begin(); electric symbols do not depend on it.
void ThumbnailGenerator::end()
{
    if (designer) {
        designer->hide();
        designer->close();
    }
    started = false;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Thumbnail generator END"));
}

// Gives an empty list, one picture, or a list with a fixed place for each provider. In the last
// case the method calls itself once per provider with perProvider false. Past the null check,
// every return clears the composition's parameters, so a caller that needs them afterwards must
// load them again.
QList<QImage> ThumbnailGenerator::generateThumbnailForComposition(std::shared_ptr<Composition> composition, int width,
                                                                  int height, std::shared_ptr<CompositionData> entry,
                                                                  LibraryManager* libraryManager, bool perProvider)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Thumbnail generation"));
    if (!started || !designer || !project) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("You need to call ThumbnailGenerator::begin() before calling this method"));
        return {};
    }
    if (!composition)
        return {};

    // A composition without a model of its own can still be drawn if a part at any level has one;
    // it is given up only when none does.
    if (!composition->hasModel()) {
        bool found = false;
        for (const auto& part : composition->getAllLevelsCompositions(false)) {
            if (part && part->hasModel()) {
                found = true;
                break;
            }
        }
        if (!found) {
            ZOK_LOG(EMessage::DEBUG,
                    QStringLiteral("Composition %1 without model 3d!").arg(composition->getCompositionName()));
            composition->clearParameters();
            return {};
        }
    }

    System::ProviderScope provider; // whatever happens below, the caller's provider comes back
    if (libraryManager)
        libraryManager->loadParameters(composition, entry);

    // This is also where the nested calls end: they pass perProvider false and so go no deeper
    // than one level.
    if (!perProvider || !(composition->isBruxProvider() || composition->isTelvoProvider())) {
        QList<QImage> result = renderOne(composition, width, height);
        composition->clearParameters();
        return result;
    }

    // Foreign content: not the maker's own, or built of library parts some of which are not.
    bool foreign = !composition->isKorvanProvider();
    // One part from another maker is enough, even when the composition itself is the maker's own,
    // and the search stops there. Parts that are not from the library are passed over.
    if (libraryManager) {
        for (const auto& part : composition->getCompositions(false)) {
            if (foreign)
                break;
            if (!part || !part->isFromLibrary())
                continue;
            // A part whose entry cannot be found says nothing about the catalogues: it does not count.
            const auto partEntry = libraryManager->getCompositionDataByCUID(part->getCUID(), true);
            if (partEntry && !belongsToMaker(partEntry))
                foreign = true;
        }
    }

    // The catalogues are read once: each nested render clears the parameters they come from (and the
    // reload after it finds the entry only through the library).
    const bool korvan = composition->isKorvanProvider();
    const bool brux = composition->isBruxProvider();
    const bool telvo = composition->isTelvoProvider();
    const QList<QImage> result = providerPictures(foreign, korvan, brux, telvo, [&](int providerId) {
        // The provider must be switched before the nested call, because createProjection asks
        // System which one is in force when it picks the parts to draw.
        provider.change(providerId);
        QList<QImage> pictures =
            generateThumbnailForComposition(composition, width, height, entry, libraryManager, false);
        if (libraryManager)
            libraryManager->loadParameters(composition, nullptr);
        return pictures;
    });
    composition->clearParameters();
    return result;
}

// A place holder in the list, not a null image, so isNull() does not reveal it. QImage leaves the
// pixel unset: tell it by its 1 × 1 size, not by its colour.
QImage ThumbnailGenerator::placeholder()
{
    return QImage(1, 1, QImage::Format_Grayscale8);
}

// The place in the list tells the provider: KORVAN, then BRUX, then TELVO. With foreign, korvan
// and telvo true but brux false the result is picture, placeholder, picture. Without foreign it
// has one entry, even if brux or telvo is true.
QList<QImage> ThumbnailGenerator::providerPictures(bool foreign, bool korvan, bool brux, bool telvo,
                                                   const ProviderRender& render)
{
    const auto firstOf = [&](int providerId) {
        const QList<QImage> pictures = render(providerId);
        // An empty render still holds its position, or every later picture would move one place up.
        return pictures.isEmpty() ? placeholder() : pictures.first();
    };
    QList<QImage> result;
    if (foreign) {
        result.append(brux ? firstOf(System::BRUX) : placeholder());
        result.append(telvo ? firstOf(System::TELVO) : placeholder());
    }
    // KORVAN is rendered last although its picture comes first; the renders run in the order BRUX,
    // TELVO, KORVAN.
    result.prepend(korvan ? firstOf(System::KORVAN) : placeholder());
    return result;
}

// Draws a turned clone, so the caller's composition keeps its position, and lays the black edge
// lines of createProjection over it. Whether the drawing succeeds or throws, the clone and the
// lines are taken out again before the method returns.
QList<QImage> ThumbnailGenerator::renderOne(const std::shared_ptr<Composition>& composition, int width, int height)
{
    const auto copy = std::dynamic_pointer_cast<Composition>(composition->clone());
    if (!copy)
        return {};
    copy->rotate(thumbnailTurn());

    // Made after the turn, because the lines are projected along a fixed axis and would not match
    // the model if the copy were turned later.
    gp_Vec offset;
    const Handle(AIS_ColoredShape) projection = createProjection(copy, offset);

    copy->setWireframeDisplay(false);
    project->addComposition(copy, true);
    const Handle(AIS_InteractiveContext) context = project->getContext();
    QImage image;
    try {
        if (!context.IsNull()) {
            // Guards the context only while the lines are added; the block ends before the
            // repaints. The Standard_False arguments put off redrawing, so model and lines appear
            // together.
            QMutexLocker lock(project->getContextMutex());
            context->SetColor(projection, Quantity_Color(Quantity_NOC_BLACK), Standard_False);
            context->Display(projection, Standard_False);
        }

        // With animations on, the picture could be read while the camera is still moving to the
        // fitted view.
        designer->setAnimationsEnabled(false);
        if (core) {
            core->fit(true);
            core->repaint();
        }
        designer->repaint();

        // Reads four times the size wanted, 400 × 320 for 100 × 80, and scales down at the end to
        // smooth the lines. If no such picture can be had, the window's own size is tried.
        image = readBack(4 * width, 4 * height);
        if (image.isNull() && !window.IsNull()) {
            Standard_Integer w = 0;
            Standard_Integer h = 0;
            window->Size(w, h);
            image = readBack(w, h);
        }
    } catch (const Standard_Failure& failure) {
        // The kernel refused to show or draw the copy: no picture, and the project as it was.
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Thumbnail of %1 not rendered: %2")
                    .arg(composition->getCompositionName(), QString::fromUtf8(failure.GetMessageString())));
        image = QImage();
    }

    project->removeComposition(copy, true);
    // The lines were put straight into the context, not into the project, so removing the copy
    // does not remove them.
    if (!context.IsNull()) {
        QMutexLocker lock(project->getContextMutex());
        context->RemoveAll(Standard_False);
    }
    if (image.isNull())
        return {};
    // The proportions are kept, so after the fallback to the window's size the picture can be
    // smaller than asked for: 200 × 100 into 100 × 100 gives 100 × 50.
    image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {image};
}

// Every failure, a kernel exception included, becomes a null image, which lets renderOne try a
// second size. For rows stored bottom-up, turn and mirror add up to a vertical flip: in 400 × 320,
// pixel (10, 0) goes to (389, 319) and then to (10, 319).
QImage ThumbnailGenerator::readBack(int w, int h)
{
    if (view.IsNull() || w <= 0 || h <= 0)
        return QImage();
    // Gone when the method returns, while the first QImage below only points into its bytes. The
    // conversion must be to a different format: for the same one Qt would hand back an image still
    // sharing them.
    Image_PixMap pixmap;
    bool done = false;
    try {
        done = view->ToPixMap(pixmap, w, h, Graphic3d_BT_RGBA, Standard_True, V3d_SDO_MONO);
    } catch (const Standard_Failure&) {
        done = false;
    }
    if (!done || pixmap.IsEmpty() || !pixmap.Data())
        return QImage();
    // The kernel's RGBA bytes; copied out of the pixel map by the conversion.
    QImage image = QImage(pixmap.Data(), int(pixmap.SizeX()), int(pixmap.SizeY()), int(pixmap.SizeRowBytes()),
                          QImage::Format_RGBA8888)
                       .convertToFormat(QImage::Format_RGB32);
    // Rows come bottom-up: the half turn and the mirror of the finished picture set them upright.
    if (!pixmap.IsTopDown())
        image = image.transformed(QTransform().rotate(180.0, Qt::ZAxis), Qt::FastTransformation).mirrored(true, false);
    return image;
}

// Collects the parts in one compound, computes its visible edges as seen along Z and returns them
// as a flat drawing lifted above the model. The handle is not null even after a failure: the shape
// in it is then empty and the model is drawn without lines.
Handle(AIS_ColoredShape) ThumbnailGenerator::createProjection(std::shared_ptr<Composition> composition, gp_Vec& offset)
{
    // A composition without parts stands for itself as the only one.
    QList<CompositionPtr> parts = composition->getCompositions(false);
    if (parts.isEmpty())
        parts.append(composition);

    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const auto& part : qAsConst(parts)) {
        if (!part)
            continue;
        // A part that does not handle providers is drawn under all of them. Otherwise it must be
        // of the current provider and, while BRUX or KORVAN is in force, belong to that one too.
        const bool taken = !part->hadleProvider() ||
                           ((!System::isBruxProvider() || part->isBruxProvider()) &&
                            (!System::isKorvanProvider() || part->isKorvanProvider()) && part->isCurrentProvider());
        if (taken)
            builder.Add(compound, part->makeCompoundShape(false, true, true));
    }

    try {
        Bnd_Box box;
        BRepBndLib::Add(compound, box, Standard_True);
        double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
        // Get() throws for a box around nothing, so a compound to which no part was added ends in
        // the catch below.
        box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
        // The projected lines lie in the plane z = 0. With a model up to z = 40 they move to z =
        // 41, in front of it for a view down the Z axis instead of hidden inside.
        offset = gp_Vec(0.0, 0.0, zmax + 1.0);

        // The constructor does the meshing, so the object itself is not used again. It has to come
        // before Load(), because the polygonal algorithm works on the triangles of the faces and
        // not on the exact surfaces.
        BRepMesh_IncrementalMesh mesh(compound, double(0.1f), Standard_False, 0.5, Standard_False);
        (void)mesh;

        Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
        algo->Load(compound);
        algo->Projector(HLRAlgo_Projector());
        algo->Update();

        HLRBRep_PolyHLRToShape toShape;
        toShape.Update(algo);
        // Only visible edges are taken: the sharp ones here and the outlines of curved faces next.
        // Either can be null when the model has no such edge, and a null shape cannot be added to
        // a compound.
        const TopoDS_Shape sharp = toShape.VCompound();
        const TopoDS_Shape outline = toShape.OutLineVCompound();

        TopoDS_Compound drawing;
        builder.MakeCompound(drawing);
        if (!sharp.IsNull())
            builder.Add(drawing, sharp);
        if (!outline.IsNull())
            builder.Add(drawing, outline);
        gp_Trsf lift;
        lift.SetTranslation(offset);
        return new AIS_ColoredShape(drawing.Located(TopLoc_Location(lift)));
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Problem z generowaniem rzutu dla modelu"));
        return new AIS_ColoredShape(TopoDS_Shape());
    }
}

// Takes the first symbol of the composition and leaves the drawing to the other overload; a null
// composition and one without a symbol both give an empty list.
QList<QImage> ThumbnailGenerator::generateThumbnailForElectricSymbol(std::shared_ptr<Composition> composition,
                                                                     int width, int height)
{
    std::shared_ptr<ElectricSymbol> symbol;
    if (composition && composition->hasElectricSymbol(true))
        symbol = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    if (!symbol) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nie znaleziono modelu elektrycznego"));
        return {};
    }
    const QImage image = generateThumbnailForElectricSymbol(symbol, width, height);
    if (image.isNull())
        return {};
    return {image};
}

// Needs no begin(): each call sets up its own project, designer and scene. The symbol is drawn at
// twice the size on white, without an alpha channel, and scaled down at the end.
QImage ThumbnailGenerator::generateThumbnailForElectricSymbol(std::shared_ptr<ElectricSymbol> symbol, int width,
                                                              int height)
{
    if (!symbol) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nie znaleziono modelu elektrycznego"));
        return QImage();
    }
    QImage image(2 * width, 2 * height, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);

    auto switchboard = std::make_shared<SwitchboardProject>(true);
    switchboard->initProject();
    auto* schemeDesigner = new DesignerElectric(switchboard, nullptr, nullptr);
    auto* core = dynamic_cast<XQTCore*>(schemeDesigner->getXCore());
    if (!core) {
        delete schemeDesigner;
        return QImage();
    }
    core->getElectricGrid()->visible = false;
    // Belongs to core and takes over the area of the previous scene, which must be read before
    // setScene() puts this one in its place.
    auto* scene = new QGraphicsScene(core);
    if (core->getScene())
        scene->setSceneRect(core->getScene()->sceneRect());
    core->setScene(scene);

    // Must come before the bounds are read below, as itemsBoundingRect() relies on the rectangle
    // each item reports.
    symbol->rebuildBoundingRect();
    scene->addItem(symbol.get());
    for (const auto& label : *symbol->getLabels()) {
        if (label && !label->isExpression())
            scene->addItem(label.get());
    }

    const QRectF bounds = scene->itemsBoundingRect();
    // Leaves 0.05 at the left and top and 0.10 at the right and bottom: bounds of 2 × 4 at (0, 0)
    // become 2.15 × 4.15 at (-0.05, -0.05). The margin also keeps the divisions below from a zero
    // when the symbol is a single straight line.
    const QRectF source(bounds.x() - 0.05, bounds.y() - 0.05, bounds.width() + 0.15, bounds.height() + 0.15);
    const float targetWidth = float(2 * width);
    const float targetHeight = float(2 * height);
    const float sourceWidth = float(source.width());
    const float sourceHeight = float(source.height());
    // Takes the tighter side. For a 200 × 200 image and a source of 2.15 × 4.15 that is the
    // height: 200 / 4.15 is about 48.2, the drawing gets about 103.6 wide and is moved in by 48.2
    // to stand in the middle.
    const float scale = (targetWidth / targetHeight <= sourceWidth / sourceHeight) ? targetWidth / sourceWidth
                                                                                   : targetHeight / sourceHeight;
    const float drawnWidth = sourceWidth * scale;
    const float drawnHeight = sourceHeight * scale;
    const QRectF target(double((targetWidth - drawnWidth) / 2.0f), double((targetHeight - drawnHeight) / 2.0f),
                        double(drawnWidth), double(drawnHeight));

    // The flag belongs to the class and not to one scheme, so it is off for all of them while this
    // render runs.
    ElectricScheme::drawMode = false;
    {
        QPainter painter(&image);
        // A cosmetic pen of width 0 stays one pixel wide at any scale; a pen of width 1 would grow
        // with the drawing, to some 48 pixels in a case like the one above.
        QPen pen(QColor(0, 0, 0, 255), 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        scene->render(&painter, target, source, Qt::KeepAspectRatio);
        painter.end();
    }
    ElectricScheme::drawMode = true;

    // The symbol and its labels belong to the caller: out of the scene before it goes.
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder)) {
        // Only top-level items are taken out, as their children go with them; removing a child on
        // its own would part it from its parent. Whatever stays in a scene is deleted by it,
        // although shared pointers still own the symbol and labels.
        if (!item->parentItem())
            scene->removeItem(item);
    }
    delete schemeDesigner;

    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Keeps the proportions, so the icon can be smaller than asked for: 200 × 100 into 32 × 32 gives
// 32 × 16. A null image gives an icon without a picture.
QIcon ThumbnailGenerator::buildIconFromImage(const QImage& image, int width, int height)
{
    const QImage scaled = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QIcon(QPixmap::fromImage(scaled, Qt::AutoColor));
}
