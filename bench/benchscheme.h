#pragma once

// The generated scheme of the scheme benchmarks: 5,000 elements, 20,000 wires, 40,000 nodes and 1,000
// groups per unit of scale.

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <memory>
#include <vector>

namespace benchscheme {

inline constexpr int ELEMENTS = 5000;
inline constexpr int WIRES = 20000;
inline constexpr int NODES = 40000;
inline constexpr int GROUPS = 1000;

inline std::shared_ptr<ElectricSymbol> symbol()
{
    auto s = std::make_shared<ElectricSymbol>();
    s->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    s->addFigure(std::make_shared<Segment2d>(QPointF(0, -0.5), QPointF(2, -0.5)));
    s->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    s->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    return s;
}

/// The i-th element of a grid of the given number of columns (8 wide, 6 high per cell), with its two
/// terminals added to the scheme and to the element; the element itself is not yet in the scheme.
inline std::shared_ptr<ElectricElement> gridElement(ElectricScheme& scheme, const std::shared_ptr<ElectricSymbol>& sym,
                                                    int i, int columns,
                                                    std::vector<std::shared_ptr<ElectricNode>>* terminals = nullptr)
{
    const float x = float(i % columns) * 8.0f;
    const float y = -float(i / columns) * 6.0f;
    auto element = std::make_shared<ElectricElement>(CUID(), sym);
    element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
    element->setPlacement(ElectricPlacement(Vec2f(x, y), 0.0f));
    for (const float dx : {0.0f, 2.0f}) {
        auto terminal = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
        scheme.addElectricNode(terminal);
        element->addElectricNode(terminal);
        if (terminals)
            terminals->push_back(terminal);
    }
    return element;
}

/// Elements with two terminals each, wires joining the nodes pairwise (the first nodes are the
/// terminals, the rest free nodes), and groups of two elements each.
inline std::shared_ptr<ElectricScheme> generate(int scale)
{
    const auto sym = symbol();
    auto scheme = std::make_shared<ElectricScheme>();
    scheme->setElectricSchemeName(QStringLiteral("generated"));
    const int elements = ELEMENTS * scale;
    const int nodes = NODES * scale;
    const int wires = WIRES * scale;
    const int groups = GROUPS * scale;
    std::vector<std::shared_ptr<ElectricNode>> all;
    all.reserve(size_t(nodes));
    std::vector<std::shared_ptr<ElectricElement>> placed;
    for (int i = 0; i < elements; ++i) {
        auto element = gridElement(*scheme, sym, i, 100, &all);
        scheme->addElectricElement(element);
        placed.push_back(element);
    }
    for (int i = int(all.size()); i < nodes; ++i) {
        auto free = std::make_shared<ElectricNode>(Vec2f(float(i % 200) * 4.0f + 1.0f, -float(i / 200) * 3.0f - 1.0f));
        scheme->addElectricNode(free);
        all.push_back(free);
    }
    for (int i = 0; i < wires; ++i)
        scheme->addElectricWire(ElectricWire::makeFromNodes(all[size_t(2 * i + 1) % all.size()],
                                                            all[size_t(2 * i + 2) % all.size()], Segment::HORIZONTAL));
    for (int i = 0; i < groups; ++i) {
        auto group = std::make_shared<ElectricGroup>();
        group->groupElements({placed[size_t(2 * i)], placed[size_t(2 * i + 1)]});
        scheme->addElectricGroup(group);
    }
    scheme->updateSegmentsList();
    return scheme;
}

} // namespace benchscheme
