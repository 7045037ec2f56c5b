#pragma once

// Switchboard projects whose schemes carry complex nodes, and the complex models, elements and schemes
// made of them, for the complex-scheme and complex-project tests.

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "core/model/projects/switchboardproject.h"

#include "projecttestsupport.h"

#include <QFont>

namespace complextest {

/// A two-terminal symbol with three complex nodes named L1, L2 and N.
inline std::shared_ptr<ElectricSymbol> terminalSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(0, 1)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    symbol->addComplexNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("L1"));
    symbol->addComplexNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("L2"));
    symbol->addComplexNodePosition(Vec2f(1, 1), nullptr, QStringLiteral("N"));
    return symbol;
}

/// A scheme of one element with complex nodes at (x, y), a wire from its terminal to a free node, a free
/// label of three lines (the middle one empty) and a block.
inline std::shared_ptr<ElectricScheme> terminalScheme(const QString& name, float x = 5.0f, float y = 3.0f)
{
    auto scheme = std::make_shared<ElectricScheme>();
    scheme->setElectricSchemeName(name);
    auto element = std::make_shared<ElectricElement>(CUID(), terminalSymbol());
    element->setZOKId(ZOKID(CUID(), 1));
    element->setPlacement(ElectricPlacement(Vec2f(x, y), 0.0f));
    element->rebuildBoundingRect();
    for (const float dx : {0.0f, 2.0f}) {
        auto terminal = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
        scheme->addElectricNode(terminal);
        element->addElectricNode(terminal);
    }
    scheme->addElectricElement(element);
    auto free = std::make_shared<ElectricNode>(Vec2f(x + 6.0f, y - 4.0f));
    scheme->addElectricNode(free);
    scheme->addElectricWire(ElectricWire::makeFromNodes(element->getConnectedNodes().at(1), free, Segment::HORIZONTAL));
    scheme->addElectricLabel(std::make_shared<ElectricLabel>(
        QStringLiteral("top\n\nbottom"), QFont(QStringLiteral("Arial"), 10), gp_Pnt(x, y + 3.0, 0)));
    scheme->addElectricBlock(std::make_shared<ElectricBlock>(QRectF(x - 1.0, y - 6.0, 10.0, 8.0)));
    scheme->updateSegmentsList();
    return scheme;
}

/// A switchboard project of that many terminal schemes.
inline std::shared_ptr<projecttest::OpenProject> switchboard(const QString& name, int schemes = 2)
{
    auto project = projecttest::OpenProject::make();
    project->setProjectName(name);
    for (int i = 0; i < schemes; ++i)
        project->addElectricScheme(terminalScheme(name + QStringLiteral(" scheme %1").arg(i), 5.0f + i, 3.0f));
    return project;
}

/// A complex element of scheme 0 of a new switchboard project.
inline std::shared_ptr<ComplexElement> element(const QString& name = QStringLiteral("RG"))
{
    const auto source = switchboard(name, 1);
    return std::make_shared<ComplexElement>(ComplexModel::fromProject(source, 0),
                                            std::make_shared<PGUID>(*source->getPGUID()), name, 0);
}

/// The positions of the nodes.
inline QList<QPointF> positions(const QList<std::shared_ptr<ElectricNode>>& nodes)
{
    QList<QPointF> out;
    for (const auto& node : nodes)
        out.append(QPointF(node->x(), node->y()));
    return out;
}

} // namespace complextest
