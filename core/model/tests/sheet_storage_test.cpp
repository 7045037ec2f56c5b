// A sheet in a project file: its body in every stored version, the references between its components,
// the template form, and damaged data.

#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionpoint.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include <cmath>

using namespace sheettest;

namespace {

// Version of the enclosing data that readSheet() assumes unless told otherwise. It is not the
// version of the sheet's own body: a sheet written here reports 104 from getLoadedVersion() while
// it is read under 107.
constexpr int PROJECT_VERSION = 107;

// Takes the sheet by non-const reference because writing changes it: a template comes out of
// serialize() with type 0, so a test that needs the template again has to read it back from the
// bytes. An exception from serialize() passes through to the caller, which is why tests of refused
// sheets wrap this call in failureOf().
QByteArray writtenSheet(Sheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    sheet.serialize(stream);
    return bytes;
}

/// Reads the bytes into a new sheet of the project; where the stream stood afterwards goes to end.
std::shared_ptr<Sheet> readSheet(const QByteArray& bytes, Project* project, int outer = PROJECT_VERSION,
                                 qint64* end = nullptr)
{
    // The project has to be set before deserialize(), since records bind against it while they are
    // read: the same bytes give a bound scheme projection under a complex project and no component
    // at all under an ordinary one.
    auto sheet = std::make_shared<Sheet>(0);
    sheet->setParentProject(project);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    sheet->deserialize(stream, outer);
    // Reached only when deserialize() returned, so after an exception the caller's value stays as
    // it was. Callers compare it with the size of the bytes, or with the block length, to see that
    // the reader took neither too little nor too much.
    if (end)
        *end = buffer.pos();
    return sheet;
}

// Turns a BaseException into a string so that a test can compare it: an empty result means the
// action went through. Other exceptions are not caught and fail the test by themselves. The code
// is written on failure only, so callers give it a start value.
QString failureOf(const std::function<void()>& action, int* code = nullptr)
{
    try {
        action();
    } catch (const BaseException& e) {
        if (code)
            *code = e.getCode();
        // An exception without a message must not look like success, hence the placeholder text.
        return e.getMessage().isEmpty() ? QStringLiteral("(empty message)") : e.getMessage();
    }
    return QString();
}

// The text belongs to no sheet until a test adds it. Its place defaults to (10, 10), so texts that
// should lie apart or on another page need their own coordinates.
std::shared_ptr<TextSheet> text(const QString& value, float x = 10, float y = 10)
{
    auto t = std::make_shared<TextSheet>(value, QFont(), QColor(Qt::black));
    t->setPosition(x, y);
    return t;
}

// Gives null for a component of another kind. Where a test calls straight through the result, it
// relies on the fixed order in which the components were added, so a change of that order must be
// followed in the indices.
template <typename T> std::shared_ptr<T> as(const SheetComponentPtr& c)
{
    return std::dynamic_pointer_cast<T>(c);
}

// getConnectedClones() leaves out the component it is asked on, so the component is added to
// compare the family as a whole. The set is a copy; inserting into it does not touch the
// component's own links.
QSet<SheetComponentPtr> familyOf(const SheetComponentPtr& c)
{
    QSet<SheetComponentPtr> family = c->getConnectedClones();
    family.insert(c);
    return family;
}

// Fixture with one open project that holds one electric scheme. As this is the project's first
// scheme, a projection of it is stored with index 0, while a scheme made by a separate boxScheme()
// call is foreign to the project; the tests of scheme projections rest on that difference.
class SheetStorage : public Calibrated
{
protected:
    void SetUp() override
    {
        // GoogleTest calls just this override, so the set-up of the base class has to be run by
        // hand, and it comes before any project or scheme is made.
        Calibrated::SetUp();
        project = projecttest::OpenProject::make();
        scheme = electrictest::boxScheme(2, 1);
        project->addElectricScheme(scheme);
    }

    // Sheets are given the bare pointer from project.get(). The fixture holds the owner, so the
    // project outlives the sheets that are local to a test body.
    std::shared_ptr<projecttest::OpenProject> project;
    std::shared_ptr<ElectricScheme> scheme;
    electrictest::SwitchesGuard switches;
};

// --- the current body ---

TEST_F(SheetStorage, emptySheetKeepsItsPagesFormatAndOrientation)
{
    // The second argument is the paper format, here 2 so that it differs from the 0 used by most
    // sheets below. A new sheet already has one page, so the two calls of addNewPage() make three.
    Sheet sheet(project.get(), 2);
    sheet.setSheetName(QStringLiteral("empty"));
    sheet.addNewPage(true);
    sheet.addNewPage(true);
    // Set after the pages were added, so it has to reach pages that exist already; the loop below
    // asks each page's paper and not just the sheet.
    sheet.setPaperOrientation(PaperSheet::LANDSCAPE);
    qint64 end = 0;
    const QByteArray bytes = writtenSheet(sheet);
    auto back = readSheet(bytes, project.get(), PROJECT_VERSION, &end);
    // The reader must stop exactly at the end of the body, because in a project file other data
    // follows it.
    EXPECT_EQ(end, bytes.size());
    EXPECT_EQ(back->getSheetName(), QStringLiteral("empty"));
    EXPECT_EQ(back->getPaperFormat(), 2);
    EXPECT_EQ(back->getPagesCount(), 3);
    EXPECT_EQ(back->getPaperOrientation(), PaperSheet::LANDSCAPE);
    for (const SheetPage& page : back->getPages())
        EXPECT_EQ(page.getPaperSheet()->getPaperOrientation(), PaperSheet::LANDSCAPE);
    EXPECT_TRUE(back->getComponents()->isEmpty());
    // The version comes from the body itself, not from the 107 passed in as the enclosing version.
    EXPECT_EQ(back->getLoadedVersion(), 104);
}

TEST_F(SheetStorage, componentsComeBackWithTheirGroupsAndCloneFamiliesUnderNewIds)
{
    // Three pages in all, since the clone family below takes the positions of pages 1 and 2.
    Sheet sheet(project.get(), 0);
    sheet.addNewPage(true);
    sheet.addNewPage(true);
    auto first = text(QStringLiteral("first"));
    auto second = text(QStringLiteral("second"), 50, 10);
    auto figure = std::make_shared<FigureSheet>(Figure::FigureType(16), QRectF(0, 0, 20, 10), QPen(Qt::red), QBrush());
    auto table = std::make_shared<TableSheet>(QFont(), QList<QList<QString>>{{"a", "b"}, {"c", "d"}});
    auto image = std::make_shared<ImageSheet>();
    auto projection = std::make_shared<ElectricSchemeProjection>(scheme);
    auto schemes = std::make_shared<ElectricSchemeGroup>();
    for (const SheetComponentPtr& c :
         QList<SheetComponentPtr>{first, second, figure, table, image, projection, schemes})
        sheet.addComponent(c);
    // The group is appended behind the seven components, so it is at index 7 and the three clones
    // added next are at 8, 9 and 10. The checks after reading use these numbers.
    auto group = sheet.groupComponents({first, second});
    // A clone family of three texts on three pages.
    auto clone1 = text(QStringLiteral("header"), 10, 5);
    // Positions count from the sheet's origin, not from the page. Adding the page's own y puts the
    // copy at the same spot of its page: 5 below the top of page 1, as the first text is 5 below
    // the top of page 0.
    auto clone2 = text(QStringLiteral("header"), 10, 5 + float(sheet.getPages()[1].getPosition().y()));
    auto clone3 = text(QStringLiteral("header"), 10, 5 + float(sheet.getPages()[2].getPosition().y()));
    for (const auto& c : {clone1, clone2, clone3}) {
        c->setCloned(true);
        sheet.addComponent(c);
    }
    // Both links start from the first clone. The family is checked from that same component after
    // reading, where it must hold all three.
    clone1->connectClone(clone2);
    clone1->connectClone(clone3);

    const QByteArray bytes = writtenSheet(sheet);
    auto back = readSheet(bytes, project.get());
    // A reference into the sheet that was read, so back has to stay alive as long as read is used.
    const QList<SheetComponentPtr>& read = *back->getComponents();
    // An assertion rather than an expectation, because the loop and the fixed indices below would
    // run past the end of a shorter list.
    ASSERT_EQ(read.size(), sheet.getComponents()->size());
    for (int i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i]->getType(), sheet.getComponents()->at(i)->getType()) << i;
        // The written sheet is still alive and its components keep their ids, so the ones read
        // beside it must have taken others.
        EXPECT_NE(read[i]->getSheetComponentId(), sheet.getComponents()->at(i)->getSheetComponentId());
    }
    EXPECT_EQ(as<TextSheet>(read[0])->getText(), QStringLiteral("first"));
    EXPECT_EQ(as<ElectricSchemeProjection>(read[5])->getElectricScheme(), scheme);
    EXPECT_EQ(as<ElectricSchemeProjection>(read[5])->getSchemeIndex(), 0);
    auto groupBack = as<GroupSheet>(read[7]);
    ASSERT_TRUE(groupBack);
    // The lists compare pointers: the members must be the very objects at 0 and 1 of the sheet
    // that was read, neither copies nor components of the source.
    EXPECT_EQ(groupBack->getGroupedComponents(), (QList<SheetComponentPtr>{read[0], read[1]}));
    EXPECT_EQ(familyOf(read[8]), (QSet<SheetComponentPtr>{read[8], read[9], read[10]}));
    // The figure was never linked, so it must come back without clones even though a family stands
    // in the same sheet.
    EXPECT_TRUE(read[2]->getConnectedClones().isEmpty());
    EXPECT_EQ(back->getMaxDepth(), sheet.getMaxDepth());
}

TEST_F(SheetStorage, sheetFieldsAndPublicationRoundTrip)
{
    Sheet sheet(project.get(), 1);
    // This label parameter is where getCatalogNumber() gets its value, as the check after reading
    // shows; there is no separate setter call for it here.
    sheet.setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
    sheet.setPublished(true, QStringLiteral("https://example.invalid/p/1"));
    sheet.getCompositionPathsForProjections()->append(CompositionPath());
    // The saved publication data is stored apart from the current values. The number K-6 here
    // against K-7 above would reveal a reader that mixes the two up.
    sheet.setSavedPublicationData({QStringLiteral("saved address"), QStringLiteral("K-6")});
    auto back = readSheet(writtenSheet(sheet), project.get());
    EXPECT_EQ(back->getCatalogNumber(), QStringLiteral("K-7"));
    EXPECT_TRUE(back->isPublished());
    EXPECT_EQ(back->getPublicationAddress(), QStringLiteral("https://example.invalid/p/1"));
    EXPECT_EQ(back->getCompositionPathsForProjections()->size(), 1);
    EXPECT_EQ(back->getSavedPublicationData().address, QStringLiteral("saved address"));
    EXPECT_EQ(back->getSavedPublicationData().catalogNumber, QStringLiteral("K-6"));
    // The sheet holds no technical description. The sheet of every kind, which does hold one,
    // comes back with the flag set.
    EXPECT_FALSE(back->getTechnicalDescriptionFlag());
}

TEST_F(SheetStorage, templateIsAnOrdinarySheetAfterWritingAndReadsBackAsTemplate)
{
    Sheet sheet(project.get(), 0);
    // Type 1 marks a template. The mark goes into the bytes, while the sheet in memory is an
    // ordinary one with type 0 once it has been written.
    sheet.setType(1);
    sheet.addComponent(text(QStringLiteral("title")));
    const QByteArray bytes = writtenSheet(sheet);
    EXPECT_EQ(sheet.getType(), 0);
    auto back = readSheet(bytes, project.get());
    EXPECT_EQ(back->getType(), 1);
    // A template read into a project still has to be matched with that project's models and
    // schemes, so both refreshes must be pending, even though this sheet carries nothing but a
    // text.
    EXPECT_TRUE(back->isModelviewsRefreshPending());
    EXPECT_TRUE(back->isElectricSchemesRefreshPending());
    EXPECT_EQ(back->getComponents()->size(), 1);
}

// The projection is made without a project or compositions, which is enough for storing references
// to it. init() is a step of its own after construction, as in the conversion tests, where the
// projection does get a project.
std::shared_ptr<ModelviewProjection> newProjection()
{
    auto projection = std::make_shared<ModelviewProjection>();
    projection->init();
    return projection;
}

// The composition path is empty and the ends are fixed at (10, 10) and (40, 40). The arrow refers
// to its projection but is held by no description item yet; a test that wants it to survive
// reading has to put it into an item's arrows.
std::shared_ptr<DescriptionArrowSheet> arrowOn(const std::shared_ptr<ModelviewProjection>& projection)
{
    return std::make_shared<DescriptionArrowSheet>(projection, CompositionPath(), QStringLiteral("1"), QPointF(10, 10),
                                                   QPointF(40, 40), QFont(), DescriptionArrowSheet::DAS_HEAD_ARROW);
}

/// A sheet of every kind: projection with two dimensions (both kinds) and an arrow, a description
/// whose two items hold the arrow and a second arrow, texts in a group, a clone family, schemes.
struct EveryKind
{
    // Builds the sheet in a fixed order that the tests address by number: projection 0, the two
    // dimensions 1 and 2, description 3, arrows 4 and 5, grouped texts 6 and 7, clones 8 and 9,
    // scheme projection 10, scheme group 11, figure 12, image 13, table 14 and, appended by
    // groupComponents(), the group at 15. Insert new kinds with care, or these indices shift.
    explicit EveryKind(Project* project, const std::shared_ptr<ElectricScheme>& scheme) : sheet(project, 0)
    {
        // The second clone is placed by the position of page 1, which exists only after this call.
        sheet.addNewPage(true);
        projection = newProjection();
        projection->getConnectedComponents(); // attached below by insertion
        auto old = std::make_shared<DimensionSheet>();
        old->setModelviewProjection(projection);
        auto dimension = std::make_shared<DimensionSheet2>();
        dimension->setModelviewProjection(projection);
        auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 40, QStringLiteral("parts"));
        auto first = std::make_shared<DescriptionItem>();
        auto second = std::make_shared<DescriptionItem>();
        arrow = arrowOn(projection);
        other = arrowOn(projection);
        first->arrows = {arrow};
        // The first arrow is shared by both items, and here it stands behind the other one,
        // against their order on the sheet. So reading has to restore the item's own list, 5 then
        // 4, and not collect arrows in sheet order.
        second->arrows = {other, arrow};
        description->getItems()->append(first);
        description->getItems()->append(second);
        auto t1 = text(QStringLiteral("one"));
        auto t2 = text(QStringLiteral("two"), 40, 10);
        auto c1 = text(QStringLiteral("head"), 5, 5);
        auto c2 = text(QStringLiteral("head"), 5, 5 + float(sheet.getPages()[1].getPosition().y()));
        // The description at 3 comes before its arrows at 4 and 5, so its items refer to records
        // that are read later and can be bound only once those exist.
        for (const SheetComponentPtr& c : QList<SheetComponentPtr>{
                 projection, old, dimension, description, arrow, other, t1, t2, c1, c2,
                 std::make_shared<ElectricSchemeProjection>(scheme), std::make_shared<ElectricSchemeGroup>(),
                 std::make_shared<FigureSheet>(Figure::FigureType(16), QRectF(0, 0, 9, 9), QPen(), QBrush()),
                 std::make_shared<ImageSheet>(), std::make_shared<TableSheet>(QFont(), QList<QList<QString>>{{"a"}})})
            sheet.addComponent(c);
        c1->setCloned(true);
        c2->setCloned(true);
        c1->connectClone(c2);
        // The group is made last, which puts it behind its members and at the end of the sheet;
        // the template test finds it with last().
        sheet.groupComponents({t1, t2});
    }

    Sheet sheet;
    std::shared_ptr<ModelviewProjection> projection;
    std::shared_ptr<DescriptionArrowSheet> arrow;
    std::shared_ptr<DescriptionArrowSheet> other;
};

TEST_F(SheetStorage, sheetOfEveryKindComesBackWithEveryReference)
{
    EveryKind source(project.get(), scheme);
    const QByteArray bytes = writtenSheet(source.sheet);
    // The double negation asks for a set flag on the source itself: the sheet has a description,
    // and writing must leave the flag that went into the data on the sheet too.
    EXPECT_FALSE(source.sheet.getTechnicalDescriptionFlag() == false) << "the flag written is kept";
    auto back = readSheet(bytes, project.get());
    const QList<SheetComponentPtr>& read = *back->getComponents();
    ASSERT_EQ(read.size(), source.sheet.getComponents()->size());
    for (int i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i]->getType(), source.sheet.getComponents()->at(i)->getType()) << i;
    auto projection = as<ModelviewProjection>(read[0]);
    // Each dependent must point to the projection read from the same bytes; one still tied to the
    // source's projection would fail here.
    EXPECT_EQ(as<DimensionSheet>(read[1])->getModelviewProjection(), projection);
    EXPECT_EQ(as<DimensionSheet2>(read[2])->getModelviewProjection(), projection);
    EXPECT_EQ(as<DescriptionArrowSheet>(read[4])->getModelviewProjection(), projection);
    EXPECT_EQ(as<DescriptionArrowSheet>(read[5])->getModelviewProjection(), projection);
    // The link is kept on both sides, so the projection has to list its two dimensions and two
    // arrows as well. Index 3 is the description, which refers to arrows and not to the
    // projection.
    for (int i : {1, 2, 4, 5})
        EXPECT_TRUE(projection->getConnectedComponents()->contains(read[i])) << i;
    auto description = as<TechnicalDescriptionSheet>(read[3]);
    ASSERT_EQ(description->getItems()->size(), 2);
    EXPECT_EQ(description->getItems()->at(0)->arrows,
              QList<std::shared_ptr<DescriptionArrowSheet>>{as<DescriptionArrowSheet>(read[4])});
    EXPECT_EQ(description->getItems()->at(1)->arrows,
              (QList<std::shared_ptr<DescriptionArrowSheet>>{as<DescriptionArrowSheet>(read[5]),
                                                             as<DescriptionArrowSheet>(read[4])}));
    // The group is at 15 because groupComponents() ran after the fifteen components were added;
    // its members are the texts at 6 and 7.
    EXPECT_EQ(as<GroupSheet>(read[15])->getGroupedComponents(), (QList<SheetComponentPtr>{read[6], read[7]}));
    EXPECT_EQ(read[8]->getConnectedClones(), QSet<SheetComponentPtr>{read[9]});
    EXPECT_TRUE(back->getTechnicalDescriptionFlag());
}

/// The names the project tree shows ("3D model_1") are numbered per kind on the sheet: read again, in
/// this process or another, the sheet names its components as it did when it was written, whatever ids
/// the process hands out meanwhile.
TEST_F(SheetStorage, componentNamesAreTheSameWhenTheSheetIsReadAgain)
{
    // Lists the names in sheet order, so comparing two lists checks both which name each component
    // has and where it stands.
    auto names = [](Sheet& sheet) {
        QStringList list;
        for (const SheetComponentPtr& c : *sheet.getComponents())
            list << c->buildName();
        return list;
    };
    // Declared outside the block so that the names and bytes outlive the source sheet. The source
    // is destroyed before anything is read, which gives its ids back.
    QStringList before;
    QByteArray bytes;
    {
        EveryKind source(project.get(), scheme);
        before = names(source.sheet);
        bytes = writtenSheet(source.sheet);
    }
    EXPECT_TRUE(before.contains(QStringLiteral("3D model_1")));
    // There is one 3D projection on the sheet, so its name must turn up a single time; a second
    // one would mean that two components share a number.
    EXPECT_EQ(before.count(QStringLiteral("3D model_1")), 1);
    // Ids taken and given back in another order than they were made: the pool no longer matches.
    {
        QList<SheetComponentPtr> held;
        // Seven texts take ids, then those at 6, 4, 2 and 0 are let go and those at 1, 3 and 5
        // stay. What is free now has gaps, so names built from ids would come out differently from
        // before.
        for (int i = 0; i < 7; ++i)
            held << text(QString::number(i));
        // Goes from the back so that removing an entry does not shift the ones still to be
        // removed.
        for (int i = held.size() - 1; i >= 0; i -= 2)
            held.removeAt(i);
        auto back = readSheet(bytes, project.get());
        EXPECT_EQ(names(*back), before);
        // A second round trip starts from the sheet that was read, to show that the numbers do not
        // drift from one save to the next.
        auto again = readSheet(writtenSheet(*back), project.get());
        EXPECT_EQ(names(*again), before);
        // A copy of the project's sheet (a save, a session) names them alike.
        Sheet copy(*back);
        EXPECT_EQ(names(copy), before);
    }
}

/// Numbers of one kind are given lowest first; a removed component leaves its number free, and put
/// back (an undo) it has it again unless another took it.
TEST_F(SheetStorage, numbersOfAKindAreGivenLowestFirstAndComeBackWithAnUndo)
{
    Sheet sheet(project.get(), 0);
    auto first = text(QStringLiteral("a"));
    auto second = text(QStringLiteral("b"));
    auto figure = std::make_shared<FigureSheet>(Figure::FigureType(16), QRectF(0, 0, 20, 10), QPen(Qt::red), QBrush());
    // The figure is added between the two texts. It counts within its own kind, so the second text
    // still becomes Text_2 and not Text_3.
    for (const SheetComponentPtr& c : QList<SheetComponentPtr>{first, figure, second})
        sheet.addComponent(c);
    EXPECT_EQ(first->buildName(), QStringLiteral("Text_1"));
    EXPECT_EQ(second->buildName(), QStringLiteral("Text_2"));
    EXPECT_EQ(figure->buildName(), QStringLiteral("Rectangle_1"));

    sheet.removeComponent(first);
    // Put back at its old place while number 1 is still free, as an undo does.
    sheet.insertComponent(0, first);
    EXPECT_EQ(first->buildName(), QStringLiteral("Text_1")) << "put back, it has its number";

    // Text_1 becomes free again and Text_2 stays with the second text. The third text takes 1, so
    // when the first one returns, 1 and 2 are in use and it gets 3.
    sheet.removeComponent(first);
    auto third = text(QStringLiteral("c"));
    sheet.addComponent(third);
    EXPECT_EQ(third->buildName(), QStringLiteral("Text_1")) << "the lowest free number";
    sheet.addComponent(first);
    EXPECT_EQ(first->buildName(), QStringLiteral("Text_3")) << "its number was taken meanwhile";

    // Outside a sheet a component is named by its id.
    auto loose = text(QStringLiteral("d"));
    EXPECT_EQ(loose->buildName(), QStringLiteral("Text_") + QString::number(loose->getSheetComponentId()));
}

TEST_F(SheetStorage, arrowThatNoItemHoldsIsGoneAfterReading)
{
    Sheet sheet(project.get(), 0);
    auto projection = newProjection();
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 0, QString());
    auto held = arrowOn(projection);
    auto item = std::make_shared<DescriptionItem>();
    item->arrows = {held};
    description->getItems()->append(item);
    // Four components: projection, description, the held arrow at 2 and, at 3, an arrow that no
    // item holds. The reader keeps the first three.
    for (const SheetComponentPtr& c : QList<SheetComponentPtr>{projection, description, held, arrowOn(projection)})
        sheet.addComponent(c);
    auto back = readSheet(writtenSheet(sheet), project.get());
    ASSERT_EQ(back->getComponents()->size(), 3);
    EXPECT_FALSE(back->getComponents()->last()->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE) &&
                 back->getComponents()->size() > 3);
    EXPECT_EQ(as<DescriptionArrowSheet>(back->getComponents()->at(2))->getModelviewProjection(),
              back->getComponents()->at(0));
    // The count covers the held arrow alone. If the dropped arrow were taken out of the sheet but
    // not detached, the projection would still list it and the count would be 2.
    EXPECT_EQ(back->getComponents()->at(0)->getConnectedComponents()->size(), 1)
        << "the removed arrow left its projection";
}

TEST_F(SheetStorage, templateDropsWhatTiesItToTheProjectsCompositions)
{
    EveryKind source(project.get(), scheme);
    source.projection->getCompositionPaths();
    // From here the source is written as a template; the same sheet written with type 0 keeps all
    // of its components, as the test of every kind shows.
    source.sheet.setType(1);
    const QByteArray bytes = writtenSheet(source.sheet);
    EXPECT_EQ(source.sheet.getType(), 0);
    EXPECT_TRUE(source.sheet.getTechnicalDescriptionFlag());
    auto back = readSheet(bytes, project.get());
    EXPECT_EQ(back->getType(), 1);
    EXPECT_TRUE(back->isModelviewsRefreshPending() && back->isElectricSchemesRefreshPending());
    EXPECT_TRUE(back->getTechnicalDescriptionFlag());
    QList<SheetComponent::SheetComponentType> kinds;
    for (const SheetComponentPtr& c : *back->getComponents()) {
        kinds.append(c->getType());
        if (auto projection = as<ModelviewProjection>(c)) {
            // The projection itself stays in the template, but without paths, since those name
            // compositions of the project it was taken from.
            EXPECT_TRUE(projection->getCompositionPaths().isEmpty());
        }
    }
    for (auto gone :
         {SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE, SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE,
          SheetComponent::SCT_DIMENSION_SHEET_TYPE, SheetComponent::SCT_DIMENSION_SHEET2_TYPE})
        EXPECT_FALSE(kinds.contains(gone)) << int(gone);
    // The five are the two dimensions, the description and the two arrows, so 11 of the 16
    // components are left.
    EXPECT_EQ(back->getComponents()->size(), source.sheet.getComponents()->size() - 5);
    // The group was record 15 and is now the last of 11. Its members were records 6 and 7 and have
    // moved to places 1 and 2, so binding by place instead of by record would pick the wrong
    // components.
    auto group = as<GroupSheet>(back->getComponents()->last());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getGroupedComponents().size(), 2) << "members still bind behind the dropped records";
    EXPECT_EQ(as<TextSheet>(group->getGroupedComponents().at(0))->getText(), QStringLiteral("one"));
}

// --- old dimensions ---

TEST_F(SheetStorage, oldDimensionConvertsToTheNewKindWithTheSamePoints)
{
    auto box = projecttest::composition(QStringLiteral("box"));
    gp_Trsf placed;
    placed.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 6);
    // SetRotation() also overwrites the translation, so the shift has to be set after it. The
    // result turns by 30 degrees about Z, then moves: the world point (110, 25, 0) lies (10, 5, 5)
    // from the moved origin and so at about (11.16, -0.67, 5) in the box's own frame.
    placed.SetTranslationPart(gp_Vec(100, 20, -5));
    box->setPlacement(Placement(placed));
    project->addComposition(box, false);
    // An isometric view turns the model, so coordinates in the view differ from those in the
    // world. With a view that leaves points in place the test could not tell the two frames apart.
    auto projection = std::make_shared<ModelviewProjection>(project.get(), ModelviewProjection::PT_ISOMETRIC, gp_Vec(),
                                                            gp_Vec(), false, false);
    projection->init();

    // Two vertices of the placed box in the world; the old dimension turns them into the view.
    const gp_Pnt a(110, 25, 0);
    const gp_Pnt b(150, 45, 30);
    auto first = std::make_shared<CompositionPoint>(a);
    // The path names the composition that the point was measured on. The conversion needs it to
    // find the placement to take back; a path to a composition outside the project makes it give
    // null, as the end of this test shows.
    first->setPath(box->buildInternalPath());
    auto second = std::make_shared<CompositionPoint>(b);
    second->setPath(box->buildInternalPath());
    auto old = std::make_shared<DimensionSheet>();
    old->setModelviewProjection(projection);
    old->setFirstPrimitive(first);
    old->setSecondPrimitive(second);
    old->updateDimension(QPointF(12, 34));
    // Color and position get values of their own, so the comparisons below cannot pass on defaults
    // that both kinds happen to share.
    old->setColor(QColor(10, 120, 30));
    old->setPosition(7, 8);

    auto converted = Sheet::dimensionSheetToDimensionSheet2(old, project.get());
    ASSERT_TRUE(converted);
    DimensionGraphicsItemPtr* items = converted->getDimensionItems();
    // The conversion fills one item per target. Both are asserted before they are dereferenced.
    ASSERT_TRUE(items[0] && items[1]);
    // The old dimension keeps its targets turned into the view; the new one shows them there again.
    const gp_Pnt backA = items[0]->getTransformedCoords3d().at(0);
    const gp_Pnt backB = items[1]->getTransformedCoords3d().at(0);
    EXPECT_LT(backA.Distance(old->getFirstPrimitive()->getMainPoint()), 1e-6);
    EXPECT_LT(backB.Distance(old->getSecondPrimitive()->getMainPoint()), 1e-6);
    // Guards the two checks above: if the view left the point where it was, they would hold even
    // when the conversion mixed up view and world coordinates.
    EXPECT_GT(old->getFirstPrimitive()->getMainPoint().Distance(a), 1.0) << "the view is turned";
    // In the composition's own frame the point is the vertex given in the world, taken back by the
    // placement.
    EXPECT_LT(items[0]->getCoords3d().at(0).Distance(a.Transformed(placed.Inverted())), 1e-6);
    EXPECT_EQ(items[0]->getPath(), box->buildInternalPath());
    EXPECT_EQ(converted->getThirdPoint(), old->getThirdPoint());
    EXPECT_EQ(converted->getFont(), old->getFont());
    EXPECT_EQ(converted->getColor(), old->getColor());
    EXPECT_EQ(converted->getDrawUnit(), old->getDrawUnit());
    // The two kinds of dimension have their own enumerations, which are compared by number. An
    // enumerator that is inserted or moved in one of them has to be matched in the other.
    EXPECT_EQ(int(converted->getDimensionType()), int(old->getDimensionType()));
    EXPECT_EQ(int(converted->getDimensionKind()), int(old->getDimensionKind()));
    EXPECT_EQ(converted->getModelviewProjection(), projection);
    EXPECT_EQ(converted->getPosition(), old->getPosition());

    // A measured composition that left the project gives nothing.
    auto lost = std::make_shared<CompositionPoint>(a);
    // This composition is made but not added to the project. The first target is still good, so
    // one lost target is enough to give up the conversion.
    lost->setPath(projecttest::composition(QStringLiteral("elsewhere"))->buildInternalPath());
    old->setSecondPrimitive(lost);
    EXPECT_FALSE(Sheet::dimensionSheetToDimensionSheet2(old, project.get()));
}

TEST_F(SheetStorage, anOldDimensionOnACircleWithABadStoredRadiusIsLeftAsItIs)
{
    // A file may carry any radius: a negative or not-a-number one must not throw out of the conversion
    // (which runs in the dimension pass of every refresh); the old dimension is kept as it is.
    auto box = projecttest::composition(QStringLiteral("box"));
    project->addComposition(box, false);
    auto projection = std::make_shared<ModelviewProjection>(project.get(), ModelviewProjection::PT_ISOMETRIC, gp_Vec(),
                                                            gp_Vec(), false, false);
    projection->init();
    // A full circle of radius 7.25, a value that a double holds exactly. The centre uses other
    // numbers, which helps the radius to be found in the stored bytes without confusion.
    const gp_Circ circle(gp_Ax2(gp_Pnt(100, 40, 0), gp_Dir(0, 0, 1)), 7.25);
    CompositionArc healthy(BRepAdaptor_Curve(BRepBuilderAPI_MakeEdge(circle).Edge()));
    ASSERT_TRUE(healthy.isClosed());
    const QByteArray stored = objectstest::storedBytes(healthy);
    QByteArray radiusBytes;
    QDataStream(&radiusBytes, QIODevice::WriteOnly) << 7.25;
    // The radius has to occur once in the stored arc. Zero hits would mean that it is stored in
    // another form and the replacement below does nothing; more than one would damage further
    // fields.
    ASSERT_EQ(stored.count(radiusBytes), 1);

    // Besides a negative and a not-a-number radius, infinity and zero are tried too; with each of
    // them the conversion must return null without throwing.
    for (const double radius : {-7.25, std::nan(""), double(INFINITY), 0.0}) {
        SCOPED_TRACE(radius);
        QByteArray badBytes;
        QDataStream(&badBytes, QIODevice::WriteOnly) << radius;
        QByteArray crafted = stored;
        // Both patterns are one stored double of eight bytes, so the fields behind the radius keep
        // their places and the arc still reads in full.
        crafted.replace(radiusBytes, badBytes);
        auto arc = std::make_shared<CompositionArc>();
        objectstest::readBytes(*arc, crafted, CompositionArc::VERSION);
        // The arc must still count as a closed circle, so that the radius is the one thing wrong
        // with it when the conversion sees it.
        ASSERT_TRUE(arc->isClosed());
        arc->setPath(box->buildInternalPath());
        auto old = std::make_shared<DimensionSheet>();
        old->setModelviewProjection(projection);
        old->setFirstPrimitive(arc);
        std::shared_ptr<DimensionSheet2> converted;
        // The result is assigned inside the macro and starts as null. A throw is reported here, a
        // wrongly converted dimension by the next check.
        EXPECT_NO_THROW(converted = Sheet::dimensionSheetToDimensionSheet2(old, project.get()));
        EXPECT_FALSE(converted);
    }

    // The stored radius itself converts.
    auto arc = std::make_shared<CompositionArc>(healthy);
    // The counterpart with the intact radius: same box, projection and path, and again just the
    // first primitive set. It shows that the refusals above came from the radius and not from the
    // way the dimension was put together.
    arc->setPath(box->buildInternalPath());
    auto old = std::make_shared<DimensionSheet>();
    old->setModelviewProjection(projection);
    old->setFirstPrimitive(arc);
    EXPECT_TRUE(Sheet::dimensionSheetToDimensionSheet2(old, project.get()));
}

// --- scheme projections ---

TEST_F(SheetStorage, schemeProjectionOutsideTheProjectStopsWritingUnlessStatic)
{
    Sheet sheet(project.get(), 0);
    auto foreign = std::make_shared<ElectricSchemeProjection>(electrictest::boxScheme(1, 1));
    sheet.addComponent(foreign);
    int code = 0;
    // Writing fails because the scheme has no place in the project's list and the projection is
    // not static, so there is no index to store for it.
    EXPECT_EQ(failureOf([&] { writtenSheet(sheet); }, &code), QStringLiteral("Wrong electric scheme pointer"));
    // The expected value is 0x83000000, whose top bit makes the int negative; the comparison is
    // therefore done unsigned.
    EXPECT_EQ(quint32(code), 0x80000000u | 0x03000000u);
    // The failed write must leave the sheet an ordinary one.
    EXPECT_EQ(sheet.getType(), 0);

    Sheet frozen(project.get(), 0);
    // The second constructor argument makes the projection static. It then needs no scheme of the
    // project, is stored with index -1 and is kept when read.
    frozen.addComponent(std::make_shared<ElectricSchemeProjection>(electrictest::boxScheme(1, 1), true));
    auto back = readSheet(writtenSheet(frozen), project.get());
    ASSERT_EQ(back->getComponents()->size(), 1);
    auto projection = as<ElectricSchemeProjection>(back->getComponents()->first());
    EXPECT_TRUE(projection->isStatic());
    EXPECT_EQ(projection->getSchemeIndex(), -1);
}

TEST_F(SheetStorage, indexMinusOneBindsTheComplexSchemeOfAComplexProject)
{
    auto complex = std::make_shared<ComplexProject>();
    Sheet sheet(complex.get(), 0);
    // The scheme belongs to nothing here either, yet in a complex project writing goes through:
    // the record gets index -1, which on reading stands for the project's complex scheme and not
    // for the scheme that was drawn.
    sheet.addComponent(std::make_shared<ElectricSchemeProjection>(electrictest::boxScheme(1, 1)));
    const QByteArray bytes = writtenSheet(sheet);
    auto back = readSheet(bytes, complex.get());
    ASSERT_EQ(back->getComponents()->size(), 1);
    auto projection = as<ElectricSchemeProjection>(back->getComponents()->first());
    EXPECT_EQ(projection->getElectricScheme(), std::shared_ptr<ElectricScheme>(complex->getComplexScheme()));
    EXPECT_EQ(projection->getSchemeIndex(), -1);

    // In an ordinary project the same record binds nothing and is dropped.
    EXPECT_TRUE(readSheet(bytes, project.get())->getComponents()->isEmpty());
}

// A projection of a foreign scheme has no counterpart in a copied project. The copy keeps pointing
// to the same scheme object and becomes static, because a projection that is foreign and not
// static would stop the next save.
TEST_F(SheetStorage, copiedProjectionOfASchemeOutsideTheSourceStaysStaticAndCanBeStored)
{
    auto sheet = std::make_shared<Sheet>(project.get(), 0);
    // The sheet has to belong to the project, since clone() copies the project with its own
    // sheets.
    project->addSheet(sheet);
    auto own = std::make_shared<ElectricSchemeProjection>(scheme);
    auto foreign = std::make_shared<ElectricSchemeProjection>(electrictest::boxScheme(1, 1));
    sheet->addComponent(own);
    sheet->addComponent(foreign);

    const ProjectPtr copy = project->clone();
    ASSERT_EQ(copy->getSheets()->size(), 1);
    const QList<SheetComponentPtr>& copied = *copy->getSheets()->first()->getComponents();
    auto ownCopy = as<ElectricSchemeProjection>(copied.at(0));
    auto foreignCopy = as<ElectricSchemeProjection>(copied.at(1));
    // The projection of a project scheme moves over to the scheme of the copy; it must not go on
    // pointing into the source project.
    EXPECT_EQ(ownCopy->getElectricScheme(), copy->getElectricSchemes()->first());
    EXPECT_FALSE(ownCopy->isStatic());
    EXPECT_EQ(foreignCopy->getElectricScheme(), foreign->getElectricScheme()) << "the drawing is kept";
    EXPECT_TRUE(foreignCopy->isStatic());
    EXPECT_TRUE(failureOf([&] { writtenSheet(*copy->getSheets()->first()); }).isEmpty());
}

// --- references behind dropped records ---

TEST_F(SheetStorage, arrowBeforeAnyDescriptionIsDroppedAndLaterReferencesStillBind)
{
    // Records are the arrow 0, the texts a, b and c at 1 to 3 and the group at 4. Without the
    // arrow they are at 0 to 3. The group names records 1 and 2; taken as places in the sheet
    // those would give b and c instead of a and b.
    Sheet sheet(project.get(), 0);
    auto arrow =
        std::make_shared<DescriptionArrowSheet>(nullptr, CompositionPath(), QStringLiteral("1"), QPointF(10, 10),
                                                QPointF(40, 40), QFont(), DescriptionArrowSheet::DAS_HEAD_ARROW);
    sheet.addComponent(arrow);
    auto a = text(QStringLiteral("a"));
    auto b = text(QStringLiteral("b"));
    auto c = text(QStringLiteral("c"), 10, 400);
    for (const auto& t : {a, b, c})
        sheet.addComponent(t);
    a->setCloned(true);
    c->setCloned(true);
    // The link from a to c jumps over b, so a shift by one in the clone list would show as well.
    a->connectClone(c);
    sheet.groupComponents({a, b});

    auto back = readSheet(writtenSheet(sheet), project.get());
    const QList<SheetComponentPtr>& read = *back->getComponents();
    ASSERT_EQ(read.size(), 4) << "the arrow is gone";
    EXPECT_EQ(as<TextSheet>(read[0])->getText(), QStringLiteral("a"));
    auto group = as<GroupSheet>(read[3]);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getGroupedComponents(), (QList<SheetComponentPtr>{read[0], read[1]}));
    EXPECT_EQ(read[0]->getConnectedClones(), QSet<SheetComponentPtr>{read[2]});
}

// --- stored versions ---

struct GoldenSheet
{
    // Name of the file that golden() loads; it is also the trace shown when a check fails.
    const char* file;
    int outer; ///< version of the enclosing data
    // Runs on the sheet after a complete read. An assertion that fails inside it leaves the check
    // but not the loop, so the remaining files are still tried.
    std::function<void(Sheet&)> check;
};

TEST_F(SheetStorage, everyStoredVersionReadsByItsOwnRules)
{
    // Factor between stored millimetres and the coordinates of a sheet under the fixture's
    // calibration: a stored x of 10 has to come back as 10 * k.
    const float k = CALIBRATED;
    const auto groupAt = [](Sheet& s, int i) { return as<GroupSheet>(s.getComponents()->at(i)); };
    // The number beside each file is the version of the data around the sheet. Up to 24 it equals
    // the number in the file name; later bodies have a version of their own, such as 102 inside
    // 105 or 104 inside 107.
    const QList<GoldenSheet> cases = {
        {"sheet_v8.bin", 8,
         [&](Sheet& s) {
             EXPECT_TRUE(s.getSheetName().isEmpty());
             ASSERT_EQ(s.getComponents()->size(), 2);
             // The group is stored in front of its member, so members can be bound only after the
             // records behind the group have been read.
             EXPECT_EQ(groupAt(s, 0)->getGroupedComponents(), QList<SheetComponentPtr>{s.getComponents()->at(1)});
             EXPECT_FLOAT_EQ(s.getComponents()->at(0)->getPosition().x(), 10.0f * k);
             EXPECT_FLOAT_EQ(s.getComponents()->at(1)->getScale(), 2.0f * k) << "old scales are in millimetres";
             EXPECT_EQ(s.getPagesCount(), 1);
         }},
        {"sheet_v9.bin", 9,
         [](Sheet& s) {
             EXPECT_EQ(s.getSheetName(), QStringLiteral("nine"));
             EXPECT_EQ(s.getPaperFormat(), 1);
             EXPECT_EQ(s.getComponents()->size(), 1) << "the paper record is dropped";
             // Nothing in this body marks the sheet as published, so it has to come back
             // unpublished.
             EXPECT_FALSE(s.isPublished());
         }},
        {"sheet_v14.bin", 14,
         [](Sheet& s) {
             EXPECT_EQ(s.getPagesCount(), 1);
             EXPECT_EQ(s.getPaperOrientation(), PaperSheet::PORTRAIT);
             EXPECT_TRUE(s.isPublished());
             ASSERT_EQ(s.getComponents()->size(), 1);
             EXPECT_EQ(s.getComponents()->at(0)->getColor(), QColor(200, 10, 20));
         }},
        {"sheet_v16.bin", 16,
         [](Sheet& s) {
             EXPECT_EQ(s.getPagesCount(), 3);
             EXPECT_EQ(s.getPaperOrientation(), PaperSheet::LANDSCAPE);
             ASSERT_EQ(s.getComponents()->size(), 2);
             EXPECT_TRUE(s.getComponents()->at(0)->isCloned());
             EXPECT_TRUE(s.getComponents()->at(0)->getConnectedClones().isEmpty()) << "no clone lists yet";
         }},
        {"sheet_v19.bin", 19,
         [](Sheet& s) {
             ASSERT_EQ(s.getComponents()->size(), 2);
             // From this body on the clones are linked. In the one before, the cloned mark is
             // there but the component has no partners.
             EXPECT_EQ(s.getComponents()->at(0)->getConnectedClones(),
                       QSet<SheetComponentPtr>{s.getComponents()->at(1)});
             EXPECT_TRUE(s.getCompositionPathsForProjections()->isEmpty());
         }},
        {"sheet_v24.bin", 24,
         [&](Sheet& s) {
             ASSERT_EQ(s.getComponents()->size(), 2) << "the paper record is dropped";
             EXPECT_EQ(groupAt(s, 0)->getGroupedComponents(), QList<SheetComponentPtr>{s.getComponents()->at(1)})
                 << "members name records, not places in the sheet";
             ASSERT_EQ(s.getCompositionPathsForProjections()->size(), 2);
             EXPECT_EQ(s.getCompositionPathsForProjections()->at(0).internalIds, (QList<int>{1, 2}));
             EXPECT_EQ(s.getCompositionPathsForProjections()->at(0).zokid.getNumId(), 5u);
             EXPECT_TRUE(s.getPublicationAddress().isEmpty());
         }},
        {"sheet_v102.bin", 105,
         [&](Sheet& s) {
             ASSERT_EQ(s.getComponents()->size(), 3) << "the unknown record is skipped by its head";
             EXPECT_EQ(groupAt(s, 0)->getGroupedComponents(), QList<SheetComponentPtr>{s.getComponents()->at(1)});
             // The clone is at 2, behind the group and its member, and must still be found
             // although a record of unknown kind was skipped.
             EXPECT_EQ(s.getComponents()->at(0)->getConnectedClones(),
                       QSet<SheetComponentPtr>{s.getComponents()->at(2)});
             EXPECT_FLOAT_EQ(s.getComponents()->at(1)->getDepth(), 0.5f);
             EXPECT_EQ(s.getPagesCount(), 2);
             EXPECT_TRUE(s.isPublished());
             EXPECT_TRUE(s.getPublicationAddress().isEmpty()) << "no address before 103";
             EXPECT_EQ(s.getCompositionPathsForProjections()->size(), 1);
         }},
        {"sheet_v103.bin", 105,
         [](Sheet& s) {
             EXPECT_EQ(s.getPaperFormat(), 3);
             EXPECT_EQ(s.getPublicationAddress(), QStringLiteral("https://example.invalid/s/7"));
             // A 103 body has no edition mode and no saved publication data, so these must come
             // back off and empty, not left undefined.
             EXPECT_FALSE(s.isEditionPublicationMode());
             EXPECT_TRUE(s.getSavedPublicationData().address.isEmpty());
             EXPECT_TRUE(s.getSavedPublicationData().catalogNumber.isEmpty());
             ASSERT_EQ(s.getComponents()->size(), 1);
             EXPECT_FLOAT_EQ(s.getComponents()->at(0)->getAngle(), 90.0f);
         }},
        {"sheet_v104_edition.bin", 107,
         [](Sheet& s) {
             // Edition mode is read together with the saved address and catalogue number. The next
             // file has no catalogue number, and there the mode must come back off.
             EXPECT_TRUE(s.isEditionPublicationMode());
             EXPECT_EQ(s.getSavedPublicationData().address, QStringLiteral("https://example.invalid/s/1"));
             EXPECT_EQ(s.getSavedPublicationData().catalogNumber, QStringLiteral("K-7"));
         }},
        {"sheet_v104_no_catalogue.bin", 107,
         [](Sheet& s) { EXPECT_FALSE(s.isEditionPublicationMode()) << "an empty catalogue number ends it"; }},
    };
    for (const GoldenSheet& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = projecttest::golden(QString::fromLatin1(c.file));
        qint64 end = 0;
        std::shared_ptr<Sheet> sheet;
        // The read runs inside failureOf() so that an exception is reported with its message under
        // the file's name. The assertion after it ends the loop, as there is no sheet to check
        // then.
        const QString failure = failureOf([&] { sheet = readSheet(bytes, project.get(), c.outer, &end); });
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_EQ(end, bytes.size()) << "the whole body and nothing more";
        c.check(*sheet);
    }
}

TEST_F(SheetStorage, unknownKindWithoutBlockHeadsStopsTheRead)
{
    // A version 24 body written by hand: an empty sheet head with one page, then a count of two
    // records, of which the first has kind 42. Records of this version carry no length, so the
    // reader cannot step over a kind it does not know, while the 102 body above can.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the encoding of the string, so the bytes do not depend on the default of the Qt in
    // use.
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(24) << QStringLiteral("name") << qint32(0) << qint32(0) << qint32(1) << qint32(0) << qint32(2)
        << qint32(42) << qint32(7) << qint32(11);
    // Leaves enough data for the declared count of two. The read then fails on the unknown kind,
    // which the message check asks for, and not on a lack of bytes.
    bytes.append(QByteArray(64, '\0')); // what a second record would take
    const QString failure = failureOf([&] { readSheet(bytes, project.get(), 24); });
    EXPECT_TRUE(failure.contains(QStringLiteral("unknown type 42"))) << failure.toStdString();
}

TEST_F(SheetStorage, declaredCountsBeyondTheDataFailAtOnce)
{
    // Record, page, clone, item and path counts that the data cannot hold.
    const auto body = [](qint32 pages, qint32 records) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(24) << QString() << qint32(0) << qint32(0) << pages << qint32(0) << records;
        return bytes;
    };
    int code = 0;
    // The count has to be held against the remaining bytes before it drives a loop or an
    // allocation; with 0x7FFFFFFF records either would stall the test or exhaust memory.
    EXPECT_FALSE(failureOf([&] { readSheet(body(1, 0x7FFFFFFF), project.get(), 24); }, &code).isEmpty());
    // The mask keeps six bits of the code and drops the two top ones, so the comparison does not
    // depend on those or on the lower part.
    EXPECT_EQ(code & 0x3F000000, 0x08000000);
    EXPECT_FALSE(failureOf([&] { readSheet(body(50000000, 0), project.get(), 24); }).isEmpty());

    Sheet sheet(project.get(), 0);
    auto a = text(QStringLiteral("a"));
    sheet.addComponent(a);
    // Grouping gives the last record a list of two members, whose count is looked for below.
    sheet.groupComponents({a, text(QStringLiteral("b"))});
    QByteArray bytes = writtenSheet(sheet);
    // The group's member count follows its body: make it huge.
    const QByteArray members = QByteArray::fromHex("00000002");
    // A count of 2 is stored as the big-endian bytes 00 00 00 02. The same bytes may occur earlier
    // in the data, and the group is the last component, hence the search from the end.
    const int at = bytes.lastIndexOf(members);
    ASSERT_GT(at, 0);
    // Four bytes replace four, so the block lengths around them stay right and the count is the
    // one thing that is wrong: 268435455 members instead of 2.
    bytes.replace(at, 4, QByteArray::fromHex("0FFFFFFF"));
    EXPECT_FALSE(failureOf([&] { readSheet(bytes, project.get()); }).isEmpty());
}

// --- robustness ---

/// Reads damaged data: a sheet (whose block was read exactly) or a BaseException, nothing else.
void readDamaged(const QByteArray& bytes, Project* project, int outer, bool headed)
{
    // Any exception that is not a BaseException leaves this function and fails the test that
    // called it; a crash or an endless loop shows by itself.
    try {
        qint64 end = 0;
        auto sheet = readSheet(bytes, project, outer, &end);
        if (headed) {
            // Reads the head again straight from the damaged bytes: two 4-byte numbers and an
            // 8-byte length make 16 bytes. With a length of 200 the reader must stop at 216, even
            // if the records inside were cut short or skipped.
            QDataStream head(bytes);
            qint32 version = 0;
            qint32 oldest = 0;
            qint64 length = 0;
            head >> version >> oldest >> length;
            EXPECT_EQ(end, 16 + length) << "a sheet that was read ends where its block ends";
        }
        // A sheet that was accepted has to stand being copied and written too. An error from these
        // steps is caught like one from reading, so a refusal with a BaseException is allowed here
        // as well.
        Sheet copy(*sheet);
        writtenSheet(copy);
    } catch (const BaseException&) {
    }
}

TEST_F(SheetStorage, everyPrefixAndThousandsOfMutationsGiveASheetOrAnError)
{
    // Each file with the version of the data around it, as in the test of stored versions. Numbers
    // above 100 go with bodies that start with a block head, which decides below whether the end
    // position is checked.
    const QList<QPair<const char*, int>> goldens = {
        {"sheet_v8.bin", 8},     {"sheet_v9.bin", 9},     {"sheet_v14.bin", 14},
        {"sheet_v16.bin", 16},   {"sheet_v19.bin", 19},   {"sheet_v24.bin", 24},
        {"sheet_v102.bin", 105}, {"sheet_v103.bin", 105}, {"sheet_v104_edition.bin", 107}};
    // And a current sheet of several kinds.
    Sheet current(project.get(), 0);
    auto a = text(QStringLiteral("a"));
    auto b = text(QStringLiteral("b"), 10, 400);
    current.addComponent(a);
    current.addComponent(b);
    a->setCloned(true);
    b->setCloned(true);
    a->connectClone(b);
    current.addComponent(std::make_shared<ElectricSchemeProjection>(scheme));
    current.addComponent(std::make_shared<FigureSheet>(Figure::FigureType(16), QRectF(0, 0, 5, 5), QPen(), QBrush()));
    // Index 3 is the figure, behind the two texts and the scheme projection. The group so refers
    // across other records, and the clone link crosses it.
    current.groupComponents({a, current.getComponents()->at(3)});
    QList<QPair<QByteArray, int>> inputs;
    for (const auto& g : goldens)
        inputs.append(qMakePair(projecttest::golden(QString::fromLatin1(g.first)), g.second));
    inputs.append(qMakePair(writtenSheet(current), PROJECT_VERSION));
    // Adds the references that the smaller sheet lacks: arrows in items, dimensions and arrows on
    // a projection.
    EveryKind everyKind(project.get(), scheme);
    inputs.append(qMakePair(writtenSheet(everyKind.sheet), PROJECT_VERSION));

    // The fixed seed makes each run try the same damage, so a failure can be repeated.
    QRandomGenerator random(37);
    for (const auto& input : inputs) {
        const QByteArray& bytes = input.first;
        const int outer = input.second;
        const bool headed = outer > 100;
        // Cuts the data at each length from 0 to one byte short of the whole; the undamaged bytes
        // are not a case here.
        for (int size = 0; size < bytes.size(); ++size) {
            SCOPED_TRACE(size);
            readDamaged(bytes.left(size), project.get(), outer, headed);
        }
        // With nine files and two sheets just written, this makes 22000 damaged inputs.
        for (int round = 0; round < 2000; ++round) {
            QByteArray damaged = bytes;
            // One to four changes per round. They may hit the same byte or write the value it
            // already had, so a round can leave the data as it was.
            const int changes = 1 + int(random.bounded(4));
            for (int i = 0; i < changes; ++i) {
                const int at = int(random.bounded(damaged.size()));
                switch (random.bounded(3)) {
                case 0:
                    damaged[at] = char(random.bounded(256));
                    break;
                case 1:
                    // Flips a single bit, which gives values close to the real one: a count of 2
                    // becomes 3 when bit 0 of its last byte is hit.
                    damaged[at] = char(damaged[at] ^ (1 << random.bounded(8)));
                    break;
                default:
                    // 0xFF aims at counts and lengths: in the first byte of a big-endian signed
                    // number it makes the number negative, in the others it makes a small one
                    // large.
                    damaged[at] = char(0xFF);
                    break;
                }
            }
            readDamaged(damaged, project.get(), outer, headed);
        }
    }
}

} // namespace
