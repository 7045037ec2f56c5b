// The sheet designer's questions to the project's 3D designer: the compositions under a point of a
// model-view projection, and 3D pictures of the project.
#include "core/x/designer/designersheet.h"

#include "core/model/projects/project.h"
#include "core/x/designer/designer3d.h"

QList<CompositionPtr> DesignerSheet::findCompositionsAt(float x, float y, gp_Quaternion rotation, bool hideFronts,
                                                        bool collectUser, bool acceptVirtual)
{
    if (compositionFinder)
        return compositionFinder(x, y, 0.0f, rotation, hideFronts, collectUser, acceptVirtual);
    if (!designer3D)
        return {};
    return designer3D->getCompositionAt(x, y, 0.0f, rotation, hideFronts, collectUser, acceptVirtual);
}

QImage DesignerSheet::printScreen3D(ModelviewProjection::ProjectionType type, QColor color)
{
    if (!designer3D || !project)
        return QImage();
    const gp_Quaternion orientation =
        ModelviewProjection::makeRotationQuaternion(type, designer3D->getProj(), designer3D->getUp());
    const QColor background(251, 241, 239, 255);
    int left = 0, top = 0, width = 0, height = 0;
    const QImage image = designer3D->generateImageEx(1024, 768, project->getCompositions(true), left, top, width,
                                                     height, background, orientation);
    // The view shows the background in its sRGB form: both forms count as background.
    return cropAndRecolour(image, left, top, width, height, QList<QColor>{background, renderedBackground(background)},
                           color);
}
