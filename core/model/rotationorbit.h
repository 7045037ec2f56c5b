#pragma once

#include "core/model/hideable.h"
#include "corpus_export.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Standard_Handle.hxx>

#include <QtGlobal>

/// The rotation handle shown around a composition while the user rotates it: a ring about each global
/// axis and a translucent sphere inside them. It builds, shows, hides and identifies its four
/// presentations; the designer keeps the rotation itself.
class CORPUS_EXPORT RotationOrbit : public Hideable
{
public:
    enum OrbitSelection : qint32 {
        X_RING = 0,
        Y_RING = 1,
        Z_RING = 2,
        SPHERE = 3,
        NOTHING = 4,
    };

    RotationOrbit() = default;
    RotationOrbit(const RotationOrbit&) = default;
    RotationOrbit& operator=(const RotationOrbit&) = default;
    /// Releases the presentations without removing them from the context.
    ~RotationOrbit() override;

    /// Builds the rings and the sphere around the box and displays them; the selection becomes NOTHING.
    void show(opencascade::handle<AIS_InteractiveContext> ctx, float xmin, float ymin, float zmin, float xmax,
              float ymax, float zmax);
    using Hideable::show;
    /// Marks the orbit hidden and removes its presentations from the context; they stay known to select.
    void hide() override;
    /// Which of the four presentations the picked object is (by identity); NOTHING for anything else.
    void select(const opencascade::handle<AIS_InteractiveObject>& picked);
    OrbitSelection getSelection() const { return selection; }

private:
    opencascade::handle<AIS_InteractiveObject> xRing;
    opencascade::handle<AIS_InteractiveObject> yRing;
    opencascade::handle<AIS_InteractiveObject> zRing;
    opencascade::handle<AIS_InteractiveObject> sphere;
    opencascade::handle<AIS_InteractiveContext> context;
    OrbitSelection selection = NOTHING;
};
