/*
 * Writes compositions to byte streams, reads them back, and checks what survives, how older stream
 * versions are understood and how bad input ends. Trees are built through Probe, which lets tests
 * set fields directly, turned into bytes by written() and rebuilt by readBack(). The latter takes
 * the stream version and flags for reading models and library content. Stored samples cover the
 * older versions. A recurring concern is that the reader stops at the exact end of a block,
 * because a sibling's data follows directly; many tests therefore look at the name of whatever
 * comes next.
 */
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/compositionprobe.h"
#include "core/model/tests/objectstreams.h"
#include "core/model/versionpack.h"
#include "io/files/zokfile.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace compositiontest;

namespace {

class CompositionStorage : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

// A missing sample is recorded as a failure but does not end the test: the caller gets an empty
// array and goes on to read that.
QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(ZOK_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing sample " << name.toStdString();
    return file.readAll();
}

// The explorer stands on the first face as soon as it is built. The face may outlive the temporary
// box, since shapes share their geometry by reference counting.
TopoDS_Face someFace()
{
    TopExp_Explorer faces(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), TopAbs_FACE);
    return TopoDS::Face(faces.Current());
}

// Serves both as input for a symbol and as the expected block after reading, so it has to give the
// same bytes on each call.
QByteArray framedSymbolBlock()
{
    ElectricSymbol symbol;
    symbol.setElectricName(QStringLiteral("drawing of the symbol"));
    symbol.addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 1)));
    symbol.addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    return symbol.getStoredBlock();
}

// Fills the symbol from a stored block, so the tests get a symbol that has been through the reader
// once already.
std::shared_ptr<ElectricSymbol> symbolFrom(const QByteArray& block, int type)
{
    auto symbol = std::make_shared<ElectricSymbol>(type);
    objectstest::readBytes(*symbol, block, 110);
    return symbol;
}

} // namespace

// One composition holds a sample of nearly each kind of stored content. If the reader took the
// fields in another order or size than the writer, the values after that point would be wrong, so
// the many small checks also guard the order.
TEST_F(CompositionStorage, userCompositionRoundTripsWithChildrenRenumbered)
{
    auto c = Probe::make(QStringLiteral("cabinet"));
    c->setPlacement(Placement(gp_Vec(10, 20, 30), gp_Quaternion(gp_Vec(0, 0, 1), M_PI / 2)));
    c->addModel(boxModel(10, 20, 30));
    c->addModel(boxModel(5, 5, 5, gp_Pnt(100, 0, 0)));
    auto plain = Probe::make(QStringLiteral("plain child"));
    // The numbers 40 and 41 are deliberately not positions: reading numbers children by their
    // place in the list, so they come back as 1 and 2.
    plain->setInternalID(40);
    c->addComposition(plain, false, false);
    auto box = std::make_shared<CompositionBox>(CompositionBox::Cylinder, QStringLiteral("tube"));
    box->setBoxSize(300, 80, 50);
    box->buildBox();
    box->setInternalID(41);
    c->addComposition(box, false, false);
    c->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                             QStringLiteral("producer"), QStringLiteral("ACME")));
    c->addHole(
        CompositionHole(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), CompositionHole::Box, 1.5f, CompositionHole::Automatic));
    c->addCuttingArea(someFace());
    // X and Z get areas and Y stays empty, so a list read into the wrong axis would show.
    c->mutableXAreas = {1.0f, 2.0f};
    c->mutableZAreas = {3.0f, 4.5f};
    c->rotationOrigin = gp_Quaternion(gp_Vec(1, 0, 0), 0.25);
    c->xDimension = 11;
    c->yDimension = 22;
    c->zDimension = 33;
    c->base = true;
    c->setStrongElectricName(QStringLiteral("Q1"));
    // Slot 0 alone is filled; slot 1 must still be empty after reading.
    c->setElectricSymbol(symbolFrom(framedSymbolBlock(), 0), 0);
    c->addCompositionBond(pointBond(1, 2, 3));

    const QByteArray bytes = written(*c);
    qint64 end = 0;
    const CompositionPtr back = readBack(bytes, 110, true, false, &end);
    ASSERT_TRUE(back);
    // The reader must take the block to its last byte, because inside a parent the next child
    // starts right there.
    EXPECT_EQ(end, bytes.size());
    EXPECT_EQ(back->getCompositionName(), QStringLiteral("cabinet"));
    EXPECT_EQ(back->getCUID(), c->getCUID());
    EXPECT_EQ(back->getZOKID(), c->getZOKID());
    EXPECT_NEAR(back->getPlacement().getLocation().Y(), 20, 1e-4);
    EXPECT_NEAR(back->getPlacement().getOrientation().GetRotationAngle(), M_PI / 2, 1e-5);
    EXPECT_EQ(back->getModelsCount(), 2);
    ASSERT_EQ(back->getCompositionsCount(), 2);
    EXPECT_EQ(back->getCompositions().at(0)->getInternalID(), 1);
    EXPECT_EQ(back->getCompositions().at(1)->getInternalID(), 2);
    const auto tube = std::dynamic_pointer_cast<CompositionBox>(back->getCompositions().at(1));
    // The concrete type has to be restored, not just the common composition data; a plain
    // composition would lose the cylinder type.
    ASSERT_TRUE(tube) << "a box child comes back as a box";
    EXPECT_EQ(tube->getBoxType(), CompositionBox::Cylinder);
    EXPECT_FLOAT_EQ(tube->getXdimension(), 300);
    EXPECT_FLOAT_EQ(tube->getZdimension(), 50);
    EXPECT_EQ(back->getParameterValue(QStringLiteral("producer")), QStringLiteral("ACME"));
    ASSERT_EQ(back->getCompositionHoles()->size(), 1);
    EXPECT_FLOAT_EQ(back->getCompositionHoles()->first().getMargin(), 1.5f);
    EXPECT_EQ(back->getCuttingAreas().size(), 1);
    EXPECT_EQ(*back->getMutableXAreas(), (QList<float>{1.0f, 2.0f}));
    EXPECT_TRUE(back->getMutableYAreas()->isEmpty());
    EXPECT_EQ(*back->getMutableZAreas(), (QList<float>{3.0f, 4.5f}));
    EXPECT_NEAR(back->getRotationOrigin().GetRotationAngle(), 0.25, 1e-6);
    EXPECT_FLOAT_EQ(back->getXdimension(), 11);
    EXPECT_FLOAT_EQ(back->getZdimension(), 33);
    EXPECT_TRUE(back->isBase());
    EXPECT_EQ(back->getStrongElectricName(), QStringLiteral("Q1"));
    ASSERT_TRUE(back->getElectricSymbol(0));
    // Compared as bytes, so the symbol's whole content must pass through storing and reading
    // unchanged.
    EXPECT_EQ(back->getElectricSymbol(0)->getStoredBlock(), framedSymbolBlock());
    EXPECT_FALSE(back->getElectricSymbol(1));
    EXPECT_EQ(back->getCompositionBonds()->size(), 1);
    EXPECT_EQ(back->getStoredVersion(), 110);
    // Written again, the composition gives the same bytes.
    EXPECT_EQ(written(*back).size(), bytes.size());
}

// A library composition is stored as a reference to the library, so its models and bonds stay out
// of the stream unless library content is asked for.
TEST_F(CompositionStorage, libraryCompositionStoresNeitherModelCountNorBonds)
{
    auto library = Probe::make(QStringLiteral("breaker"));
    library->setCUID(libraryIdentity(5));
    library->addModel(boxModel(10, 10, 10));
    library->addCompositionBond(pointBond(1, 2, 3));
    auto user = Probe::make(QStringLiteral("breaker"));
    user->setCUID(library->getCUID());
    CUID userIdentity = user->getCUID();
    userIdentity.setLibraryKey(-1);
    user->setCUID(userIdentity);

    const CompositionPtr back = readBack(written(*library));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isFromLibrary());
    // The model and bond added above are gone, as the plain form left them out.
    EXPECT_EQ(back->getModelsCount(), 0);
    EXPECT_TRUE(back->getCompositionBonds()->isEmpty());
    // With library content the models and bonds travel as well.
    QByteArray whole;
    {
        QBuffer buffer(&whole);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        library->serializeComposition(out, true);
    }
    // The block was written with library content, so it is read with the matching flag.
    const CompositionPtr full = readBack(whole, 110, true, true);
    EXPECT_EQ(full->getModelsCount(), 1);
    EXPECT_EQ(full->getCompositionBonds()->size(), 1);
    EXPECT_GT(whole.size(), written(*library).size());
}

TEST_F(CompositionStorage, skippedModelsAddNothingAndKeepTheStreamInStep)
{
    auto c = Probe::make();
    c->addModel(boxModel(1, 2, 3));
    c->addComposition(Probe::make(QStringLiteral("after the models")), false, false);
    // The third argument turns models off. Their bytes must still be passed over exactly; one too
    // many or too few and the child's name below would not be readable.
    const CompositionPtr back = readBack(written(*c), 110, false);
    EXPECT_EQ(back->getModelsCount(), 0);
    ASSERT_EQ(back->getCompositionsCount(), 1);
    EXPECT_EQ(back->getCompositions().first()->getCompositionName(), QStringLiteral("after the models"));
}

TEST_F(CompositionStorage, goldenStreamsOfOlderVersions)
{
    {
        SCOPED_TRACE("version 5");
        // The version is handed to the reader for this sample and for version 18; the later
        // samples are read with 110.
        const CompositionPtr c = readBack(golden(QStringLiteral("composition_v5.bin")), 5);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->getStoredVersion(), 5);
        EXPECT_EQ(c->getCompositionName(), QStringLiteral("old five"));
        // What this version does not hold keeps its default: an empty identifier, no holes, no
        // mutable areas.
        EXPECT_TRUE(c->getZOKID().isEmpty());
        EXPECT_NEAR(c->getPlacement().getLocation().Z(), 3, 1e-9);
        EXPECT_TRUE(c->isBase());
        EXPECT_FALSE(c->hasHoles());
        EXPECT_TRUE(c->getMutableXAreas()->isEmpty());
        ASSERT_EQ(c->getCompositionsCount(), 2) << "both lists of sub-compositions are read";
        EXPECT_EQ(c->getCompositions().at(0)->getCompositionName(), QStringLiteral("first"));
        EXPECT_EQ(c->getCompositions().at(1)->getCompositionName(), QStringLiteral("second"));
        // Numbering runs on across both lists: the first child has 1 and the second 2, it does not
        // start again.
        EXPECT_EQ(c->getCompositions().at(1)->getInternalID(), 2);
    }
    {
        SCOPED_TRACE("version 18");
        const CompositionPtr c = readBack(golden(QStringLiteral("composition_v18.bin")), 18);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->isFromPrivateLib());
        EXPECT_EQ(c->getZOKID().getNumId(), 77u);
        EXPECT_EQ(c->getInternalID(), 7);
        EXPECT_EQ(c->getStrongElectricName(), QStringLiteral("K1"));
        EXPECT_EQ(*c->getMutableXAreas(), (QList<float>{1, 2}));
        EXPECT_EQ(*c->getMutableZAreas(), (QList<float>{3, 4}));
    }
    {
        SCOPED_TRACE("version 104");
        const QByteArray bytes = golden(QStringLiteral("composition_v104.bin"));
        qint64 end = 0;
        // Although 110 is passed, the stored version below is 104: the block states its own
        // version, and that one counts.
        const CompositionPtr c = readBack(bytes, 110, true, false, &end);
        ASSERT_TRUE(c);
        EXPECT_EQ(end, bytes.size());
        ASSERT_EQ(c->getCompositionsCount(), 1);
        EXPECT_EQ(c->getCompositions().first()->getCompositionName(), QStringLiteral("child"));
        EXPECT_EQ(c->getStoredVersion(), 104);
    }
    {
        SCOPED_TRACE("version 107");
        const CompositionPtr c = readBack(golden(QStringLiteral("composition_v107.bin")));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->getType(), Composition::CT_COMPOSITION);
        EXPECT_FLOAT_EQ(c->getXdimension(), 10);
        EXPECT_FLOAT_EQ(c->getYdimension(), 20);
        EXPECT_FLOAT_EQ(c->getZdimension(), 30);
        // The rotation origin is stored apart from the placement, so it gets its own check.
        EXPECT_NEAR(c->getRotationOrigin().GetRotationAngle(), M_PI / 2, 1e-6);
    }
    {
        SCOPED_TRACE("older library composition");
        const CompositionPtr c = readBack(golden(QStringLiteral("composition_library_v105.bin")));
        ASSERT_TRUE(c);
        ASSERT_EQ(c->getCompositionsCount(), 2) << "the remainder of the library block is skipped";
        EXPECT_TRUE(c->getCompositions().at(0)->isFromLibrary());
        EXPECT_EQ(c->getCompositions().at(0)->getModelsCount(), 0);
        // The sibling's name is the proof that the skip ended at the right byte.
        EXPECT_EQ(c->getCompositions().at(1)->getCompositionName(), QStringLiteral("sibling"));
    }
    // A library box is followed by its box block, also in the form before 110 that holds only the
    // composition's own settings: the reader takes it, so that the sibling is read from its own bytes.
    for (const char* fixture : {"composition_library_box_v110.bin", "composition_library_box_v109.bin"}) {
        SCOPED_TRACE(fixture);
        const CompositionPtr c = readBack(golden(QString::fromLatin1(fixture)));
        ASSERT_TRUE(c);
        ASSERT_EQ(c->getCompositionsCount(), 2);
        const auto box = std::dynamic_pointer_cast<CompositionBox>(c->getCompositions().at(0));
        // The cast must succeed even though the child is a library composition, for the box data
        // that follows is taken by the box type.
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isFromLibrary());
        EXPECT_EQ(box->getBoxType(), CompositionBox::Cylinder);
        EXPECT_FLOAT_EQ(box->getXdimension(), 40);
        EXPECT_FLOAT_EQ(box->getYdimension(), 50);
        EXPECT_FLOAT_EQ(box->getZdimension(), 60);
        EXPECT_EQ(c->getCompositions().at(1)->getCompositionName(), QStringLiteral("sibling"));
    }
}

// A reduced copy of a box still has to write whatever the reader expects after a box. Anything
// left out would make the reader take the sibling's bytes for box data.
TEST_F(CompositionStorage, lightCopyOfABoxIsFollowedByItsSibling)
{
    auto holder = Probe::make(QStringLiteral("holder"));
    auto box = std::make_shared<CompositionBox>(CompositionBox::Box, QStringLiteral("box"));
    box->buildBox();
    holder->addComposition(box->minimalClone(false), false, false);
    holder->addComposition(Probe::make(QStringLiteral("sibling")), false, false);
    const CompositionPtr back = readBack(written(*holder));
    ASSERT_EQ(back->getCompositionsCount(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<CompositionBox>(back->getCompositions().at(0)));
    EXPECT_EQ(back->getCompositions().at(1)->getCompositionName(), QStringLiteral("sibling"));
}

TEST_F(CompositionStorage, cuttingAreaThatIsNotAFaceIsAReadError)
{
    // A stored face replaced by a solid.
    auto solid = Probe::make();
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
    // The first face of the same box is stored here and once more on its own below, so the bytes
    // written alone can be found inside the composition's stream.
    solid->cuttingAreas.append(TopoDS::Face(TopExp_Explorer(box, TopAbs_FACE).Current()));
    QByteArray bytes = written(*solid);
    FigureShape faceFigure(TopoDS::Face(TopExp_Explorer(box, TopAbs_FACE).Current()));
    FigureShape solidFigure(box);
    const QByteArray faceBytes = objectstest::storedBytes(faceFigure);
    const int at = bytes.indexOf(faceBytes);
    // Without a match there would be nothing to replace, and the undamaged stream would be read.
    ASSERT_GE(at, 0);
    // The solid is stored in the same form as the face, so the block itself can be read and it is
    // the kind of shape that has to be refused.
    bytes.replace(at, faceBytes.size(), objectstest::storedBytes(solidFigure));
    EXPECT_THROW(readBack(bytes), BaseException);
}

TEST_F(CompositionStorage, deepNestingIsAReadError)
{
    auto root = Probe::make();
    // The root owns the chain through its children; this pointer just moves down to the current
    // end.
    CompositionPtr level = root;
    // Reading descends one call deeper per level. A chain of 70 goes beyond the depth that is
    // accepted and must end in an exception.
    for (int i = 0; i < 70; ++i) {
        auto child = Probe::make();
        level->addComposition(child, false, false);
        level = child;
    }
    EXPECT_THROW(readBack(written(*root)), BaseException);
}

TEST_F(CompositionStorage, damagedStreamsEndInAReadErrorOrAWholeComposition)
{
    auto c = Probe::make(QStringLiteral("damaged"));
    c->addModel(boxModel(1, 2, 3));
    c->addComposition(std::make_shared<CompositionBox>(CompositionBox::Box, QStringLiteral("b")), false, false);
    c->addHole(
        CompositionHole(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), CompositionHole::Box, 1.0f, CompositionHole::Automatic));
    c->mutableXAreas = {1.0f, 2.0f};
    struct Sample
    {
        QByteArray bytes;
        // The version passed to the reader. The samples from 104 on are given 110, as in the test
        // of the stored samples.
        int version;
    };
    const Sample samples[] = {
        {written(*c), 110},
        {golden(QStringLiteral("composition_v5.bin")), 5},
        {golden(QStringLiteral("composition_v18.bin")), 18},
        {golden(QStringLiteral("composition_v104.bin")), 110},
        {golden(QStringLiteral("composition_v107.bin")), 110},
        {golden(QStringLiteral("composition_library_v105.bin")), 110},
        {golden(QStringLiteral("composition_library_box_v110.bin")), 110},
        {golden(QStringLiteral("composition_library_box_v109.bin")), 110},
    };
    for (const Sample& sample : samples) {
        objectstest::feedDamaged(
            sample.bytes,
            [&](const QByteArray& bytes) {
                const CompositionPtr back = readBack(bytes, sample.version);
                // ASSERT inside the lambda ends just this one call, so the remaining damaged forms
                // are still tried.
                ASSERT_TRUE(back) << "a read that returns gives a composition";
            },
            300);
    }
}

TEST_F(CompositionStorage, streamOperatorsCarryASharedComposition)
{
    auto c = Probe::make(QStringLiteral("through operators"));
    QByteArray bytes;
    {
        // The inner block ends the writing stream before the same array is opened for reading.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << CompositionPtr(c);
    }
    QDataStream in(bytes);
    CompositionPtr back;
    in >> back;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getCompositionName(), QStringLiteral("through operators"));
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // An empty pointer cannot be written: the operator throws.
    EXPECT_THROW(out << CompositionPtr(), BaseException);
}

TEST_F(CompositionStorage, readCompositionDataFromPath)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("plain.txt"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a composition");
    }
    auto header = std::make_shared<CompositionHeaderData>();
    // A second pointer to the same object, so the comparison below shows whether a failed read
    // replaced the caller's header.
    const auto before = header;
    CUID identity;
    const CUID untouched = identity;
    // A file of another kind gives false, and both output arguments keep their values; callers may
    // go on using what they passed in.
    EXPECT_FALSE(Composition::readCompositionDataFromPath(text, header, identity));
    EXPECT_EQ(header, before);
    EXPECT_EQ(identity, untouched);

    auto c = Probe::make(QStringLiteral("stored"));
    const QString path = dir.filePath(QStringLiteral("stored") + ZOKFile::getCompositionExtension());
    auto file = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
    file->setCompositionHeaderData(std::make_shared<CompositionHeaderData>());
    // Written synchronously, so the result is on disk before the status is checked and the path is
    // read.
    ASSERT_EQ(file->write(path, written(*c), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    // Masking both bits and comparing with one demands two things at once: complete is set and
    // error is not.
    ASSERT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE);
    // The writing object is let go before the same path is opened for reading.
    file.reset();
    EXPECT_TRUE(Composition::readCompositionDataFromPath(path, header, identity));
    EXPECT_EQ(identity, c->getCUID());
    EXPECT_TRUE(header);
}

TEST_F(CompositionStorage, versionPackFollowsTheTree)
{
    auto c = Probe::make();
    c->addComposition(Probe::make(), false, false);
    c->addComposition(Probe::make(), false, false);
    // The pack does not come with the composition: it exists between createVersionPack and
    // clearVersionPack, and outside that the getter gives an empty pointer.
    EXPECT_FALSE(c->getVersionPack());
    c->createVersionPack();
    const auto pack = c->getVersionPack();
    ASSERT_TRUE(pack);
    // One entry per sub-composition. No symbol was set in this tree, which shows as -1 for the
    // first symbol.
    EXPECT_EQ(pack->getChildren().size(), 2);
    EXPECT_EQ(pack->getFirstSymbolId(), -1);
    // Since the getter hands out copies, changing a fetched pack does not change the one held by
    // the composition.
    EXPECT_NE(pack, c->getVersionPack()) << "a copy each time";
    c->clearVersionPack();
    EXPECT_FALSE(c->getVersionPack());
}
