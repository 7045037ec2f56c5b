#pragma once

// The designers of one project gathered as the project tab gathers them, for the commands that reach
// every designer of a project: a plain list for tests that bring their own designers, and a set of
// real designers (a 3D designer in an X window, two electric designers on two schemes of the project,
// and a sheet designer) for the tests that need the real views.

#include "command/cmd/base.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/xoc3dcore.h"

#include <Standard_Failure.hxx>

#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace cmdtest {

/// A designer container over designers owned elsewhere, in the order given (the tab order).
class TestDesignerContainer : public DesignerContainerWidget
{
public:
    TestDesignerContainer() = default;
    explicit TestDesignerContainer(const QList<Designer*>& designers) : designers(designers) {}

    QList<Designer*> getDesignersList() const override { return designers; }

    QList<Designer*> designers;
};

/// Real designers of one project: a 3D designer shown in an X window, an electric designer on each of
/// two schemes added to the project, and a sheet designer on a sheet added to the project; gathered in
/// that order by the container. ready() is false (with the reason) when no X display or no OpenGL view
/// can be made; the electric and sheet designers exist either way.
struct ProjectDesigners
{
    explicit ProjectDesigners(const ProjectPtr& project, bool with3D = true)
    {
        schemes[0] = std::make_shared<ElectricScheme>();
        schemes[0]->setElectricSchemeName(QStringLiteral("scheme one"));
        schemes[1] = std::make_shared<ElectricScheme>();
        schemes[1]->setElectricSchemeName(QStringLiteral("scheme two"));
        project->addElectricScheme(schemes[0]);
        project->addElectricScheme(schemes[1]);
        sheet = std::make_shared<Sheet>(project.get(), 4);
        project->addSheet(sheet);
        if (with3D)
            make3D(project);
        electric[0] = std::make_unique<DesignerElectric>(project, schemes[0], nullptr);
        electric[1] = std::make_unique<DesignerElectric>(project, schemes[1], nullptr);
        sheetDesigner = std::make_unique<DesignerSheet>(project, sheet, designer3D.get(), nullptr);
        if (designer3D)
            container.designers << designer3D.get();
        container.designers << electric[0].get() << electric[1].get() << sheetDesigner.get();
    }

    bool ready() const { return designer3D != nullptr && reason.isEmpty(); }

    std::shared_ptr<ElectricScheme> schemes[2];
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<Designer3D> designer3D;
    std::unique_ptr<DesignerElectric> electric[2];
    std::unique_ptr<DesignerSheet> sheetDesigner;
    TestDesignerContainer container;
    QString reason;

private:
    void make3D(const ProjectPtr& project)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            reason = QStringLiteral("No X display (run under xvfb-run)");
            return;
        }
        try {
            designer3D = std::make_unique<Designer3D>(project, nullptr);
        } catch (const Standard_Failure& e) {
            reason = QStringLiteral("No 3D viewer here: ") + QString::fromLatin1(e.GetMessageString());
            return;
        }
        designer3D->resize(400, 300);
        designer3D->show();
        // The first GL window on a busy shared display can take longer than QTest's default five seconds.
        if (!QTest::qWaitForWindowExposed(designer3D.get(), 30000)) {
            reason = QStringLiteral("The window was never exposed");
            return;
        }
        XOC3DCore* core = designer3D->getXOC3DCore();
        if (!core || core->getView().IsNull())
            reason = QStringLiteral("No OpenGL view can be made on this display");
    }
};

} // namespace cmdtest
