#pragma once

// Model fixtures of the command tests: three box compositions (from a library, a user one, one with a
// child) and a group of two more; a scheme of two elements, four nodes and three wires; a sheet of
// three pages with a component on each.

#include "core/model/compositiongroup.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheettestsupport.h"

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>

#include <memory>

namespace cmdtest {

/// The volume of the solids of the composition's models.
inline double volumeOf(const CompositionPtr& composition)
{
    double volume = 0.0;
    for (const auto& model : composition->getAllModels()) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(model->getCurrentTopoShape(), props);
        volume += props.Mass();
    }
    return volume;
}

using compositiontest::boxComposition;

struct Compositions3D
{
    CompositionPtr library;
    CompositionPtr user;
    CompositionPtr parent;
    CompositionPtr child;
    CompositionPtr grouped1;
    CompositionPtr grouped2;
    std::shared_ptr<CompositionGroup> group;
};

/// Adds the compositions and the group to the project.
inline Compositions3D addCompositions3D(Project& project)
{
    Compositions3D f;
    f.library = boxComposition(QStringLiteral("library box"), 10.0, 3);
    f.user = boxComposition(QStringLiteral("user box"), 20.0);
    f.parent = boxComposition(QStringLiteral("parent box"), 30.0);
    f.child = boxComposition(QStringLiteral("child box"), 5.0);
    f.parent->addComposition(f.child, false, true);
    f.grouped1 = boxComposition(QStringLiteral("grouped one"), 7.0);
    f.grouped2 = boxComposition(QStringLiteral("grouped two"), 8.0);
    for (const auto& c : {f.library, f.user, f.parent, f.grouped1, f.grouped2})
        project.addComposition(c, false);
    f.group = project.addCompositionGroup({f.grouped1, f.grouped2}, nullptr);
    f.group->setName(QStringLiteral("the group"));
    return f;
}

struct Scheme
{
    std::shared_ptr<ElectricScheme> scheme;
    std::shared_ptr<ElectricElement> first;  ///< at (0, 0), terminals at x 0 and 2
    std::shared_ptr<ElectricElement> second; ///< at (10, 0), terminals at x 10 and 12
    std::shared_ptr<ElectricNode> free1;     ///< at (0, -4)
    std::shared_ptr<ElectricNode> free2;     ///< at (12, -4)
    std::shared_ptr<ElectricWire> between;   ///< first's right terminal to second's left one
    std::shared_ptr<ElectricWire> left;      ///< first's left terminal to free1
    std::shared_ptr<ElectricWire> right;     ///< second's right terminal to free2
};

/// Two elements (four terminal nodes), two free nodes and three wires, added to the project.
inline Scheme addScheme(Project& project)
{
    Scheme f;
    f.scheme = std::make_shared<ElectricScheme>();
    f.scheme->setElectricSchemeName(QStringLiteral("scheme"));
    f.first = schemetest::placeElement(*f.scheme, 1, 0.0f, 0.0f);
    f.second = schemetest::placeElement(*f.scheme, 2, 10.0f, 0.0f);
    f.free1 = std::make_shared<ElectricNode>(Vec2f(0.0f, -4.0f));
    f.free2 = std::make_shared<ElectricNode>(Vec2f(12.0f, -4.0f));
    f.scheme->addElectricNode(f.free1);
    f.scheme->addElectricNode(f.free2);
    f.between = schemetest::connect(*f.scheme, f.first->getConnectedNodes().at(1), f.second->getConnectedNodes().at(0));
    f.left = schemetest::connect(*f.scheme, f.first->getConnectedNodes().at(0), f.free1);
    f.right = schemetest::connect(*f.scheme, f.second->getConnectedNodes().at(1), f.free2);
    project.addElectricScheme(f.scheme);
    return f;
}

/// A rectangle whose handles move its position by the drag (the plain component has no handles).
class HandleRect : public sheettest::RectComponent
{
public:
    void resizeBoundingRect(QPointF from, QPointF to, RectPosition, bool) override
    {
        position += QVector2D(float(to.x() - from.x()), float(to.y() - from.y()));
    }
};

struct ThreePageSheet
{
    std::shared_ptr<Sheet> sheet;
    QList<std::shared_ptr<sheettest::RectComponent>> components; ///< one per page
};

inline ThreePageSheet addThreePageSheet(Project& project)
{
    ThreePageSheet f;
    f.sheet = std::make_shared<Sheet>(&project, 4);
    f.sheet->addNewPage(true);
    f.sheet->addNewPage(true);
    for (int page = 0; page < 3; ++page) {
        auto component = std::make_shared<HandleRect>();
        component->translate(QVector2D(20.0f + 5.0f * page, 30.0f + 300.0f * page), false);
        f.sheet->addComponent(component);
        f.components << component;
    }
    project.addSheet(f.sheet);
    return f;
}

} // namespace cmdtest
