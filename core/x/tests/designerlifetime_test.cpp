// A designer is a view: when it is destroyed (its project tab goes, a built designer is dropped) the
// project keeps its data. Only closing the designer, which the undoable close command does, takes
// the sheet, the export definition or the valuation out of the project.
#include "sheetviewsupport.h"

#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/valuation.h"
#include "core/model/tests/objectstreams.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(DesignerLifetime, destroyingAViewKeepsItsDataInTheProjectClosingTakesItOut)
{
    sheetview::SheetStatics statics;
    Sheet::calibrationMultiplier = sheetview::CALIBRATED;
    struct Case
    {
        const char* name;
        std::function<Designer*(const ProjectPtr&)> make;
        std::function<bool(Project&)> held; ///< the designer's data is in the project
    };
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<BaseExport> definition;
    std::shared_ptr<Valuation> valuation;
    const Case cases[] = {
        {"sheet",
         [&](const ProjectPtr& p) {
             sheet = std::make_shared<Sheet>(p.get(), PaperSheet::A4);
             return new DesignerSheet(p, sheet, nullptr, nullptr);
         },
         [&](Project& p) { return p.getSheets()->contains(sheet); }},
        {"table",
         [&](const ProjectPtr& p) {
             auto* table = new DesignerExport(p);
             definition = table->getBaseExport();
             return table;
         },
         [&](Project& p) { return p.getExports()->contains(definition); }},
        {"valuation",
         [&](const ProjectPtr& p) {
             auto* price = new DesignerPrice(p, nullptr, true);
             valuation = price->getValuation();
             return price;
         },
         [&](Project& p) { return p.getValuations().contains(valuation); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = viewtest::makeProject();
        std::unique_ptr<Designer> view(c.make(project));
        ASSERT_TRUE(c.held(*project));
        const QByteArray before = objectstest::storedBytes(*project);
        view.reset();
        EXPECT_TRUE(c.held(*project)) << "the view went, its data stays";
        EXPECT_EQ(objectstest::storedBytes(*project), before);
        EXPECT_FALSE(project->isChangedAny());

        view.reset(c.make(project));
        view->closeDesigner();
        EXPECT_FALSE(c.held(*project)) << "closing takes it out";
    }
}
