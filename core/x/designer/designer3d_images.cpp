// The 3D designer's camera views, fitting, projection data, images and triangle statistics.
#include "designer3d.h"

#include "core/model/grid.h"
#include "core/model/projects/project.h"
#include "core/x/animations/viewanimation.h"
#include "core/x/xcore/xoc3dcore.h"

#include <QGuiApplication>

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

// Gives the direction from the scene towards the eye and the upward direction of the screen for a
// named view. Any other number returns false and leaves both vectors as they were.
bool Designer3D::cameraViewVectors(int view, gp_Vec& proj, gp_Vec& up)
{
    // Exact decimal values, not normalised further.
    switch (view) {
    case VIEW_FRONT:
        proj = gp_Vec(0, 0, 1);
        up = gp_Vec(0, 1, 0);
        return true;
    case VIEW_BACK:
        proj = gp_Vec(0, 0, -1);
        up = gp_Vec(0, 1, 0);
        return true;
    case VIEW_LEFT:
        proj = gp_Vec(-1, 0, 0);
        up = gp_Vec(0, 1, 0);
        return true;
    case VIEW_RIGHT:
        proj = gp_Vec(1, 0, 0);
        up = gp_Vec(0, 1, 0);
        return true;
    case VIEW_TOP:
        proj = gp_Vec(0, 1, 0);
        // Y is the viewing axis here and cannot also be the up direction, so the top view puts -Z
        // at the upper edge of the screen and the bottom view puts +Z there.
        up = gp_Vec(0, 0, -1);
        return true;
    case VIEW_BOTTOM:
        proj = gp_Vec(0, -1, 0);
        up = gp_Vec(0, 0, 1);
        return true;
    case VIEW_ISOMETRIC:
        // 0.57735 is about 1 / sqrt(3), so the vector has length 1 within rounding. The up vector
        // is perpendicular to it: its components add up to 0.000001, which leaves a dot product of
        // nearly zero.
        proj = gp_Vec(0.57735, 0.57735, 0.57735);
        up = gp_Vec(-0.408248, 0.816497, -0.408248);
        return true;
    case VIEW_DIMETRIC:
        proj = gp_Vec(0.163921, 0.33, 0.92964);
        up = gp_Vec(-0.057304, 0.943981, -0.324987);
        return true;
    case VIEW_ISOMETRIC_MIRROR:
        // The mirrored views flip the sign of x in both vectors, which keeps them perpendicular to
        // each other.
        proj = gp_Vec(-0.57735, 0.57735, 0.57735);
        up = gp_Vec(0.408248, 0.816497, -0.408248);
        return true;
    case VIEW_DIMETRIC_MIRROR:
        proj = gp_Vec(-0.163921, 0.33, 0.92964);
        up = gp_Vec(0.057304, 0.943981, -0.324987);
        return true;
    default:
        return false;
    }
}

void Designer3D::setCameraView(CameraView cameraView)
{
    gp_Vec proj;
    gp_Vec up;
    // A number without a table entry starts no animation, but the grid is still brought up to date
    // below.
    if (cameraViewVectors(cameraView, proj, up)) {
        auto* animation = new ViewAnimation(getFramesPerAnimation(), getFramesPerSecond(), isAnimationEnabled());
        // The turn keeps the scene's centre but not its extent in view: the turned camera is fitted to
        // the scene once the turn has ended (the animation deletes itself then).
        connect(animation, &QObject::destroyed, this, [this] { fitViewToScene(); });
        // Started only after the connection is made, so the fit also follows if the animation ends
        // within this call.
        animation->animateProjection(core, proj, up);
    }
    const Handle(V3d_View) view = getView();
    // The grid needs the scale from the view and the centre and step length from the core, so it
    // is left alone if one of the three is absent.
    if (!core || view.IsNull() || !grid)
        return;
    float cx = 0.0f;
    float cy = 0.0f;
    core->center(cx, cy);
    const float step = core->recalculatePhysicalMMLength(grid->getStep());
    grid->updateGridAspect(static_cast<float>(view->Scale()), cx, cy, step, true, true, false);
}

void Designer3D::fitViewToScene()
{
    // With the left button down a drag may be running, and a fit would change the view under it.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return;
    auto* animation = new ViewAnimation(getFramesPerAnimation(), getFramesPerSecond(), isAnimationEnabled());
    // No corners are given here, whereas showComposition passes the box of its composition.
    animation->animateFit(core, nullptr, nullptr);
}

gp_Vec Designer3D::getProj() const
{
    const Handle(V3d_View) view = getView();
    // Without a view the result is the zero vector. It has no direction, and normalising it would
    // raise an exception.
    if (view.IsNull())
        return gp_Vec(0, 0, 0);
    double x = 0, y = 0, z = 0;
    view->Proj(x, y, z);
    return gp_Vec(x, y, z);
}

gp_Vec Designer3D::getUp() const
{
    const Handle(V3d_View) view = getView();
    if (view.IsNull())
        return gp_Vec(0, 0, 0);
    double x = 0, y = 0, z = 0;
    view->Up(x, y, z);
    return gp_Vec(x, y, z);
}

void Designer3D::getProjectionData(double& projX, double& projY, double& projZ, double& atX, double& atY, double& atZ,
                                   double& upX, double& upY, double& upZ, unsigned int& flags, gp_Pnt& corner1,
                                   gp_Pnt& corner2, gp_Pnt& corner3, gp_Pnt& corner4, int width, int height)
{
    flags = 0;
    // With no active view only flags has been set; the other outputs keep the caller's values.
    if (viewer.IsNull() || viewer->ActiveViews().IsEmpty())
        return;
    const Handle(V3d_View) view = viewer->ActiveViews().First();
    view->Proj(projX, projY, projZ);
    view->At(atX, atY, atZ);
    view->Up(upX, upY, upZ);
    auto convert = [&view](int x, int y) {
        double px = 0, py = 0, pz = 0;
        view->Convert(x, y, px, py, pz);
        return gp_Pnt(px, py, pz);
    };
    // Pixel y runs downwards, so the corners go bottom right, bottom left, top left, top right.
    // For 800 x 600 these are the pixels (800, 600), (0, 600), (0, 0) and (800, 0).
    corner1 = convert(width, height);
    corner2 = convert(0, height);
    corner3 = convert(0, 0);
    corner4 = convert(width, 0);
}

QImage Designer3D::generateImage(int width, int height)
{
    // Without a project there are no compositions to draw, so the base class makes the image.
    if (!project)
        return Designer::generateImage(width, height);
    return project->generateImage(width, height, project->getCompositions(true));
}

QImage Designer3D::generateImageEx(int width, int height, QList<CompositionPtr> compositions, int& left, int& top,
                                   int& contentWidth, int& contentHeight, QColor background, gp_Quaternion orientation)
{
    if (!project)
        return QImage(width, height, QImage::Format_ARGB32);
    return project->generateImageEx(width, height, compositions, left, top, contentWidth, contentHeight, background,
                                    orientation);
}

// Projects the eight corners of the composition's box to the screen and takes the rectangle around
// them. It can be larger than the visible outline, since the corners of a box need not touch the
// shape. When false is returned the outputs are untouched.
bool Designer3D::getBoundingRect(CompositionPtr composition, int& left, int& top, int& right, int& bottom)
{
    if (!composition || !core)
        return false;
    const Bnd_Box box = composition->getBoundingBox(false, false);
    if (box.IsVoid())
        return false;
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    const gp_Trsf placement = composition->getPlacement().getTransformation();
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the sides: i = 5 is binary 101 and gives xmax, ymin, zmax.
        gp_Pnt corner((i & 1) ? xmax : xmin, (i & 2) ? ymax : ymin, (i & 4) ? zmax : zmin);
        corner.Transform(placement);
        int x = 0;
        int y = 0;
        core->sceneToScreenPosition(corner, x, y);
        // The caller's values may be anything, so the first corner sets all four sides and the
        // others only widen them.
        if (first) {
            left = right = x;
            top = bottom = y;
            first = false;
            continue;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return true;
}

int Designer3D::countTriangles(CompositionPtr composition)
{
    if (!composition)
        return 0;
    const TopoDS_Compound shape = composition->makeCompoundShape(false, true, true);
    int count = 0;
    // The explorer visits a face once for each place it holds in the compound, so a shape used
    // twice counts twice.
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        TopLoc_Location location;
        // The call hands back the face's location too, but a placement does not change how many
        // triangles there are.
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location);
        // A face that was never meshed adds nothing.
        if (!mesh.IsNull())
            count += mesh->NbTriangles();
    }
    return count;
}

int Designer3D::countProjectTriangles()
{
    if (!project)
        return 0;
    int sum = 0;
    for (const CompositionPtr& composition : project->getCompositions(true))
        sum += countTriangles(composition);
    return sum;
}
