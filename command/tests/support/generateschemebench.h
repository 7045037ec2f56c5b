#pragma once

// The bench of the automatic scheme layout tests: a real electric designer on a scheme of the bench's
// project, a designer container holding it, the special symbols read from a real library by a real
// library manager, devices of a vertical two-node symbol placed on the scheme, and the snapshot taken
// across execute, undo and redo (project bytes, scheme bytes, list sizes and the scheme's tree).

#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/fixtures.h"
#include "support/layoutsymbollibrary.h"

#include "command/cmd/designer/designerElectric/generateelectricalscheme.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/electricElements/powerconnectiontree.h"
#include "core/model/projects/levelnode.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "system/settings/types/typeint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace cmdtest {

/// A vertical device: node "1" on top at the origin, node "2" two units below, a 1 x 1 body between;
/// hat lengthens the lead above node "1", which lowers the node under the top of the symbol.
inline std::shared_ptr<ElectricSymbol> verticalDeviceSymbol(double hat = 0.0)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    const QPointF corners[4] = {QPointF(-0.5, -0.5), QPointF(0.5, -0.5), QPointF(0.5, -1.5), QPointF(-0.5, -1.5)};
    for (int i = 0; i < 4; ++i)
        symbol->addFigure(std::make_shared<Segment2d>(corners[i], corners[(i + 1) % 4]));
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, hat), QPointF(0, -0.5)));
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, -1.5), QPointF(0, -2)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(0, -2), nullptr, QStringLiteral("2"));
    return symbol;
}

class GenerateSchemeBench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.set(QStringLiteral("Electric scheme/Grid level"), QVariant::fromValue(TypeInt(9, 5, 10, 1)));
        library = std::make_unique<LayoutSymbolLibrary>();
        ASSERT_TRUE(library->ready());
        open();
    }

    void TearDown() override { close(); }

    void open()
    {
        scheme = std::make_shared<ElectricScheme>();
        scheme->setElectricSchemeName(QStringLiteral("layout"));
        bench.project->addElectricScheme(scheme);
        designer = std::make_unique<DesignerElectric>(bench.project, scheme, nullptr);
        container.designers = {designer.get()};
        bench.manager.addActiveDesigner(designer.get());
    }

    void close()
    {
        if (!designer)
            return;
        waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(designer.get());
        designer->closeDesigner();
        designer.reset();
    }

    /// A device composition of the project with its element on the scheme at (x, y), a node on each
    /// terminal; the composition carries the same parameters as every other device.
    std::shared_ptr<ElectricElement> device(const QString& name, float x, float y, double hat = 0.0, float angle = 0.0f)
    {
        auto composition = boxComposition(name, 10.0);
        bench.project->addComposition(composition, false);
        return place(composition, x, y, hat, angle);
    }

    /// The element of the composition on the scheme (the composition stays where it is).
    std::shared_ptr<ElectricElement> place(const CompositionPtr& composition, float x, float y, double hat = 0.0,
                                           float angle = 0.0f)
    {
        auto symbol = verticalDeviceSymbol(hat);
        composition->setElectricSymbol(symbol, 0);
        return schemetest::symbolElement(*scheme, symbol, x, y, angle, composition);
    }

    static std::shared_ptr<LevelNode> cell(const QList<std::shared_ptr<ElectricElement>>& elements)
    {
        auto node = std::make_shared<LevelNode>();
        for (const auto& element : elements)
            node->addComposition(element->getParentComposition());
        return node;
    }

    static std::shared_ptr<LevelNode> cell(const std::shared_ptr<ElectricElement>& element)
    {
        return cell(QList<std::shared_ptr<ElectricElement>>{element});
    }

    std::shared_ptr<cmd::GenerateElectricalScheme>
    generation(const PowerConnectionTree& tree,
               cmd::GenerateElectricalScheme::AccessPosition access = cmd::GenerateElectricalScheme::ACCESS_TOP)
    {
        return std::make_shared<cmd::GenerateElectricalScheme>(tree, library->manager.get(), access, &container,
                                                               designer.get());
    }

    /// Project bytes (the scheme among them), the scheme's own bytes, list sizes and the tree it holds.
    Snapshot shoot()
    {
        EXPECT_TRUE(schemetest::consistentScheme(*scheme));
        // Without the compositions' selection: adding the special symbols selects them, which no undo
        // gives back.
        Snapshot shot = snapshotWithoutSelection(*bench.project);
        shot.bytes += schemetest::schemeBytes(*scheme);
        shot.display << QStringLiteral("elements %1 nodes %2 wires %3 groups %4 compositions %5")
                            .arg(scheme->getElectricElements().size())
                            .arg(scheme->getElectricNodes().size())
                            .arg(scheme->getElectricWires().size())
                            .arg(scheme->getElectricGroups().size())
                            .arg(bench.project->getAllCompositions().size());
        shot.display << QStringLiteral("tree %1").arg(quintptr(scheme->getPowerConnectionTree().get()));
        return shot;
    }

    /// The elements of the special symbol of that name on the scheme, in scheme order.
    QList<std::shared_ptr<ElectricElement>> specials(const QString& name) const
    {
        QList<std::shared_ptr<ElectricElement>> found;
        for (const auto& element : scheme->getElectricElements())
            if (element->getSpecialElectricSymbolName() == name)
                found << element;
        return found;
    }

    /// True when a segment of a wire holds the point (scheme frame).
    bool onWire(const QPointF& p, int wireType = -1) const
    {
        for (const auto& wire : scheme->getElectricWires()) {
            if (wireType >= 0 && wire->getWireType() != wireType)
                continue;
            for (const auto& segment : *wire->getSegments()) {
                const gp_Pnt a = segment->getFirstPoint();
                const gp_Pnt b = segment->getLastPoint();
                const double minX = std::min(a.X(), b.X()) - 1e-4, maxX = std::max(a.X(), b.X()) + 1e-4;
                const double minY = std::min(a.Y(), b.Y()) - 1e-4, maxY = std::max(a.Y(), b.Y()) + 1e-4;
                const double cross = (b.X() - a.X()) * (p.y() - a.Y()) - (b.Y() - a.Y()) * (p.x() - a.X());
                const double length = std::hypot(b.X() - a.X(), b.Y() - a.Y());
                if (p.x() >= minX && p.x() <= maxX && p.y() >= minY && p.y() <= maxY &&
                    std::abs(cross) <= 1e-4 * std::max(1.0, length))
                    return true;
            }
        }
        return false;
    }

    /// The wire route of two axis-parallel legs from a to b, leaving a vertically (or horizontally).
    bool routed(const QPointF& a, const QPointF& b, bool vertically) const
    {
        const QPointF corner = vertically ? QPointF(a.x(), b.y()) : QPointF(b.x(), a.y());
        return onWire(a) && onWire(corner) && onWire(b) && onWire((a + corner) / 2) && onWire((corner + b) / 2);
    }

    static QPointF at(const std::shared_ptr<ElectricNode>& node)
    {
        return QPointF(node->getPosition().x(), node->getPosition().y());
    }
    static QPointF top(const std::shared_ptr<ElectricComponent>& c)
    {
        return at(cmd::GenerateElectricalScheme::getTopNode(c));
    }
    static QPointF bottom(const std::shared_ptr<ElectricComponent>& c)
    {
        return at(cmd::GenerateElectricalScheme::getBottomNode(c));
    }
    static QPointF firstNode(const std::shared_ptr<ElectricComponent>& c) { return at(c->getConnectedNodes().first()); }

    viewtest::SettingsScope settings;
    std::unique_ptr<LayoutSymbolLibrary> library;
    Bench bench;
    std::shared_ptr<ElectricScheme> scheme;
    std::unique_ptr<DesignerElectric> designer;
    TestDesignerContainer container;
};

} // namespace cmdtest
