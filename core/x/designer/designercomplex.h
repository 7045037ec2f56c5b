#pragma once

#include "viewcraft_export.h"

#include "core/x/designer/designerelectric.h"

#include <QPoint>

#include <memory>

class ComplexElement;
class ComplexProject;
class ComplexScheme;

/// The designer of a complex project's scheme (designer type 6): the electric designer on a ten times
/// larger scene, whose elements each stand for one scheme of a switchboard project. The scheme is not
/// listed among the project's schemes nor registered with the styler; it becomes the project's complex
/// scheme.
class VIEWCRAFT_EXPORT DesignerComplex : public DesignerElectric
{
    Q_OBJECT

public:
    DesignerComplex(std::shared_ptr<ComplexProject> project, std::shared_ptr<ComplexScheme> scheme, QWidget* parent);
    ~DesignerComplex() override;

    std::shared_ptr<ComplexScheme> getComplexScheme() const { return complexScheme; }
    /// Places the project's scheme of that index at the widget point of the view (scheme coordinates
    /// are the scene point with y negated); the caller adds the returned element to the scheme.
    std::shared_ptr<ComplexElement> addSwitchBoardProject(ProjectPtr project, int schemeIndex, QPoint position);

    void setSettingsValues() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<ComplexScheme> complexScheme;
    std::shared_ptr<ComplexProject> complexProject;
};
