#pragma once

// The bench of the tools that draw into an element's symbol: a relay loaded from a library written by
// our writer stands at (5, 5) on a real scheme, so the scheme's points and the symbol's (the element's
// own coordinates) differ by that placement.

#include "gui/toolbox/tests/toolpagebench.h"

#include "command/tests/support/droplibrary.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace toolbench {

const QPointF placement(5.0, 5.0);

/// The element's own point of a scheme point.
inline QPointF local(const QPointF& scheme)
{
    return scheme - placement;
}

inline QPointF at(const Vec2f& v)
{
    return QPointF(v.x(), v.y());
}

inline bool near(const QPointF& a, const QPointF& b, double tolerance = 1e-6)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < tolerance;
}

/// Keeps the library alive for as long as anything loaded from it (a base built first, gone last).
struct LibraryHolder
{
    cmdtest::DropLibrary library;
};

/// A project whose scheme holds the library relay at (5, 5), selected, with a real electric designer on
/// it with a snapping mode of its own (none), a real manager and history, and a dock that hosts the
/// tool. dress, when given, equips the element before it is measured and placed on the scheme.
template <class Tool> class SymbolToolBench : public LibraryHolder, public ToolPageBench<Tool>
{
public:
    static constexpr const char* notReady = "the library was not read";

    explicit SymbolToolBench(const std::function<void(ElectricElement&)>& dress = {})
    {
        if (!library.ready())
            return;
        composition = library.load(library.relayCuid);
        this->project->addComposition(composition, false);
        symbol = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
        scheme = std::make_shared<ElectricScheme>();
        element = ElectricElement::forComposition(composition, symbol);
        element->setPosition(placement);
        if (dress)
            dress(*element);
        element->rebuildBoundingRect();
        scheme->addElectricElement(element);
        this->attach(scheme);
        this->designer->setCursorSnappingMode(DesignerElectric::SNAP_NONE, nullptr);
        // The tools are opened on the element in focus, which the user selected.
        this->project->selector()->selectElectricComponent(element, SelectionManager::SelectionMode(0));
    }

    bool ready() const { return this->designer != nullptr; }

    /// The project's bytes with the symbol's own record (a library composition may keep its symbol out
    /// of the project's record).
    cmdtest::Snapshot shoot() override
    {
        cmdtest::Snapshot shot = cmdtest::snapshot(*this->project);
        shot.bytes += symbol->getStoredBlock();
        return shot;
    }

    /// After any close: the designer back in plain selection with its own snapping mode, the element
    /// selected and out of its editing state, no 2D figure selected, nothing pending.
    void expectGivenBack()
    {
        EXPECT_EQ(int(this->designer->getSelectionMode()), 0);
        EXPECT_EQ(this->designer->getCursorSnappingMode(), DesignerElectric::SNAP_NONE);
        EXPECT_TRUE(this->designer->isElementsTranslationAllowed());
        EXPECT_TRUE(this->project->selector()->getSelectedElectricComponents()->contains(element));
        EXPECT_TRUE(this->project->selector()->getSelectedFigures2d()->isEmpty());
        EXPECT_FALSE(element->isEdited());
        EXPECT_EQ(this->manager.temporaryCount(), 0);
    }

    CompositionPtr composition;
    std::shared_ptr<ElectricSymbol> symbol;
    std::shared_ptr<ElectricScheme> scheme;
    std::shared_ptr<ElectricElement> element;
};

} // namespace toolbench
