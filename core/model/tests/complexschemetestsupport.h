#pragma once

// A complex scheme drawn for the editing tests, apart from schemetestsupport.h because its complex
// elements come from switchboard projects (complextestsupport.h).

#include "core/model/tests/complextestsupport.h"
#include "core/model/tests/schemetestsupport.h"

namespace schemetest {

/// A complex scheme of two complex elements (switchboard projects "RG" and "RP") at (0, 0) and (30, 0),
/// their first nodes joined by a wire, and a free node with a wire to the second element's last node.
struct DrawnComplexScheme
{
    SchemeBuilder b{std::make_shared<ComplexScheme>()};
    std::shared_ptr<ComplexElement> first, second;
    std::shared_ptr<ElectricWire> joining, hanging;
    std::shared_ptr<ElectricNode> free;

    DrawnComplexScheme()
    {
        first = b.complexElement(complextest::element(QStringLiteral("RG")), 0, 0);
        second = b.complexElement(complextest::element(QStringLiteral("RP")), 30, 0);
        const auto a = first->getConnectedNodes();
        const auto c = second->getConnectedNodes();
        if (!a.isEmpty() && !c.isEmpty()) {
            joining = ElectricWire::makeFromNodes(a.first(), c.first(), Segment::HORIZONTAL);
            b.scheme->addElectricWire(joining);
        }
        free = b.node(30, -20);
        if (!c.isEmpty()) {
            hanging = ElectricWire::makeFromNodes(c.last(), free, Segment::VERTICAL);
            b.scheme->addElectricWire(hanging);
        }
        b.scheme->updateSegmentsList();
    }

    std::shared_ptr<ComplexScheme> scheme() const { return std::static_pointer_cast<ComplexScheme>(b.scheme); }
};

} // namespace schemetest
