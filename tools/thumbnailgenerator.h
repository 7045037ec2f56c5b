#pragma once

#include "auxkit_export.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPointer>

#include <AIS_ColoredShape.hxx>
#include <Aspect_Window.hxx>
#include <V3d_View.hxx>
#include <gp_Vec.hxx>

#include <functional>
#include <memory>

class Composition;
class CompositionData;
class Designer3D;
class ElectricSymbol;
class LibraryManager;
class Project;
class QWidget;
class XOC3DCore;

/// Renders the pictures that identify library entries: a shaded picture of a composition seen from a
/// fixed oblique direction with its visible edges drawn over it in black, and a line picture of an
/// electric symbol. Composition pictures come from a private project shown in a private 3D designer,
/// built by begin and retired by end; symbol pictures from a short-lived electric designer.
///
/// Call order: begin, any number of generateThumbnailForComposition, end. The symbol renderers and
/// buildIconFromImage need no begin. Everything runs on the user-interface thread. While a composition
/// is rendered per provider the process-wide provider id is changed through System::ProviderScope and
/// is back at its former value when the call returns.
class AUXKIT_EXPORT ThumbnailGenerator
{
public:
    ThumbnailGenerator() = default;
    /// Copies share the project, the designer and its view, and take over the started state.
    ThumbnailGenerator(const ThumbnailGenerator& other) = default;
    ThumbnailGenerator& operator=(const ThumbnailGenerator& other) = default;
    /// Calls end while started, then lets the view handles and the project go.
    virtual ~ThumbnailGenerator();

    /// Builds a fresh project and a shown 3D designer of width × height under parent (which owns it):
    /// white background, no trihedron, no grid, the camera in view 0 (looking along -Z, +Y up).
    void begin(int width, int height, QWidget* parent);
    /// The composition's picture of width × height; per provider, one picture for each provider
    /// position of a composition with foreign content ([maker's, BRUX, Telvo], a 1 × 1 grey placeholder
    /// where it does not belong or nothing could be rendered). Empty while idle, for a composition
    /// without any model and when the view cannot be read back. The composition itself is not moved;
    /// its library parameters are cleared afterwards.
    QList<QImage> generateThumbnailForComposition(std::shared_ptr<Composition> composition, int width, int height,
                                                  std::shared_ptr<CompositionData> entry,
                                                  LibraryManager* libraryManager, bool perProvider);
    /// The line picture of the composition's first electric symbol; empty when it has none.
    QList<QImage> generateThumbnailForElectricSymbol(std::shared_ptr<Composition> composition, int width, int height);
    /// The line picture of the symbol without its expression labels; a null image for no symbol.
    QImage generateThumbnailForElectricSymbol(std::shared_ptr<ElectricSymbol> symbol, int width, int height);
    /// Hides and closes the designer; it and the project stay until the parent, the next begin or the
    /// destructor lets them go.
    void end();

    /// The image scaled into width × height (aspect kept, smooth) as an icon.
    static QIcon buildIconFromImage(const QImage& image, int width, int height);

    bool isStarted() const { return started; }
    /// The designer of the last begin while its parent keeps it; null otherwise.
    Designer3D* getDesigner() const;

protected:
    /// The black drawing of the composition's visible edges seen from +Z (its direct sub-compositions,
    /// or its own models when it has none), lifted 1 unit above its top; offset receives that lift.
    /// An empty shape when meshing or hidden-line removal fails.
    Handle(AIS_ColoredShape) createProjection(std::shared_ptr<Composition> composition, gp_Vec& offset);

    /// Renders one picture as the provider with that id.
    using ProviderRender = std::function<QList<QImage>(int providerId)>;
    /// The per-provider list: [maker's, BRUX, Telvo] for a composition with foreign content, else [maker's].
    /// Each position holds the first picture of render for a catalogue the composition belongs to (BRUX,
    /// then Telvo, then the maker's own are rendered), the 1 × 1 grey placeholder for the others and for a
    /// render that gave no picture, so positions keep their meaning.
    static QList<QImage> providerPictures(bool foreign, bool korvan, bool brux, bool telvo,
                                          const ProviderRender& render);
    /// The 1 × 1 8-bit grey picture that holds the place of a provider without a picture.
    static QImage placeholder();

private:
    /// One picture of the composition as it stands (its parameters already loaded).
    QList<QImage> renderOne(const std::shared_ptr<Composition>& composition, int width, int height);
    /// The view read back at w × h; null when it gave no pixels.
    QImage readBack(int w, int h);

    std::shared_ptr<Project> project;
    QPointer<Designer3D> designer;
    XOC3DCore* core = nullptr;
    Handle(V3d_View) view;
    Handle(Aspect_Window) window;
    bool started = false;
};
