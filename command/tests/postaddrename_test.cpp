// The clean-up after drawing checks the names of the wires it splits and joins; that check may rename
// a wire that was in the scheme before the drawn one. Such a rename belongs to the same step: undo
// gives the old name back, redo the new one.
#include "support/schemecommandsupport.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

using cmdtest::SchemeBench;
using schemetest::SchemeBuilder;
using Components = QList<std::shared_ptr<ElectricComponent>>;

namespace {

/// A wire from (x0, y0) to (x1, y1) named before it is connected, so that the name stays its own.
std::shared_ptr<ElectricWire> namedPath(SchemeBuilder& s, const QString& name, QPointF from, QPointF to)
{
    auto w = s.wire(nullptr, nullptr, {from, to}, {SchemeBuilder::orientationOf(from, to)}, false);
    if (!name.isEmpty())
        w->setName(name);
    w->connectNode(s.nodeAt(float(from.x()), float(from.y())), 0);
    w->connectNode(s.nodeAt(float(to.x()), float(to.y())), 1);
    s.scheme->addElectricWire(w);
    s.scheme->updateSegmentsList();
    return w;
}

} // namespace

TEST(PostAddElectricComponent, aRenameOfAWireThatWasThereIsUndoneAndRedone)
{
    struct Case
    {
        const char* what;
        QString standingName;
        QMessageBox::StandardButton answer; // to "Do you wish to leave current name?"
        QString standingAfter;
    };
    const QList<Case> cases{
        {"weak names, the drawn name wins", QStringLiteral("K7"), QMessageBox::No, QStringLiteral("N5")},
        {"weak names, the standing name stays", QStringLiteral("K7"), QMessageBox::Yes, QStringLiteral("K7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SchemeBench b;
        SchemeBuilder s(b.scheme);
        auto standing = namedPath(s, c.standingName, {0, 0}, {10, 0});
        const auto before = b.shoot();
        // The wire tool has put the drawn wire into the scheme; it meets the standing one at a free
        // two-way node, where the clean-up joins them.
        auto drawn = namedPath(s, QStringLiteral("N5"), {10, 0}, {10, 6});
        const Components added{drawn, drawn->getNodeNo(0), drawn->getNodeNo(1)};
        auto add = std::make_shared<cmd::AddElectricComponent>(added, &b.designer, false);
        add->setExecuteFirstTime(false);
        auto post = std::make_shared<cmd::PostAddElectricComponent>(Components{drawn}, &b.designer);
        auto container = std::make_shared<cmd::CommandContainer>(&b.designer, true);
        container->setName(QStringLiteral("Add electric wire"));
        container->append(add);
        container->append(post);
        {
            zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));
            b.run(container);
        }
        EXPECT_EQ(standing->getName(), c.standingAfter);
        const bool renamed = standing->getName() != c.standingName;
        bool recorded = false;
        for (const auto& step : post->getSubCommands())
            if (auto edit = std::dynamic_pointer_cast<cmd::EditElectricComponent>(step))
                recorded = recorded || edit->getComponent() == standing;
        EXPECT_EQ(recorded, renamed);
        const auto after = b.shoot();

        b.undo();
        EXPECT_EQ(standing->getName(), c.standingName);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "after undo";
        b.redo();
        EXPECT_EQ(standing->getName(), c.standingAfter);
        EXPECT_TRUE(cmdtest::sameSnapshot(after, b.shoot())) << "after redo";
        b.undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "after the second undo";
    }
}
