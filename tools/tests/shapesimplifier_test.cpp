// The shape-simplifier settings holder: one instance per process that takes the settings as they
// are at its creation and refuses a second creation. Everything runs in one test because the
// instance, once made, lives until the process ends.
#include "tools/shapesimplifier/shapesimplifier.h"

#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/switchboardproject.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

QByteArray projectBytes(Project& project)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    project.serialize(out);
    return bytes;
}

void setSize(const char* key, float value)
{
    Settings::getInstance()->setValue(QString::fromLatin1(key),
                                      QVariant::fromValue(TypeDouble(value, 0.0f, 1000.0f, 1, 1.0f)));
}

const char* const sizeKeys[] = {"Designer3D/Shape simplifier: x size", "Designer3D/Shape simplifier: y size",
                                "Designer3D/Shape simplifier: z size"};
const char* const switchKey = "Designer3D/Shape simplifier: enable-disable";

} // namespace

TEST(ShapeSimplifier, TakesTheSettingsOnceRefusesASecondInstanceAndPerformsNothing)
{
    ASSERT_EQ(ShapeSimplifier::instance(), nullptr) << "another test made the process-wide instance";

    // Values set before the creation are the ones stored.
    setSize(sizeKeys[0], 7.5f);
    setSize(sizeKeys[1], 0.0f);
    Settings::getInstance()->setValue(QString::fromLatin1(switchKey), true);
    auto* const libraryManager = reinterpret_cast<LibraryManager*>(quintptr(0x1000)); // only stored, never used
    ShapeSimplifier::initInstance(libraryManager);

    ShapeSimplifier* const first = ShapeSimplifier::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getXSize(), 7.5f);
    EXPECT_FLOAT_EQ(first->getYSize(), 0.0f);
    EXPECT_FLOAT_EQ(first->getZSize(), 5.0f) << "the built-in default";
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->getLibraryManager(), libraryManager);

    // Later changes of the keys do not reach the stored values; a second creation throws and
    // leaves the first instance and its values.
    setSize(sizeKeys[0], 300.0f);
    Settings::getInstance()->setValue(QString::fromLatin1(switchKey), false);
    try {
        ShapeSimplifier::initInstance(nullptr);
        ADD_FAILURE() << "a second initInstance did not throw";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QString::fromUtf8("Obiekt został już wcześniej zainicjowany"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), 0x2000000);
        EXPECT_EQ(e.getSubcode(), 0);
        EXPECT_TRUE(e.getFileName().endsWith(QStringLiteral("shapesimplifier.cpp"))) << e.getFileName().toStdString();
        EXPECT_TRUE(e.getMethodName().contains(QStringLiteral("initInstance"))) << e.getMethodName().toStdString();
    }
    EXPECT_EQ(ShapeSimplifier::instance(), first);
    EXPECT_FLOAT_EQ(first->getXSize(), 7.5f);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->getLibraryManager(), libraryManager);

    // perform changes no project, with an empty list or not.
    auto project = std::make_shared<SwitchboardProject>(true);
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(QStringLiteral("box"));
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
    composition->addModel(model);
    project->addComposition(composition, false);
    project->resetChangedFlag();
    const QByteArray before = projectBytes(*project);
    ShapeSimplifier::perform({});
    ShapeSimplifier::perform({project, project});
    EXPECT_EQ(projectBytes(*project), before);
    EXPECT_EQ(project->getChangedFlag(), 0u);
    EXPECT_EQ(project->getAllCompositions().size(), 1);

    for (const char* key : sizeKeys)
        Settings::getInstance()->restoreValue(QString::fromLatin1(key));
    Settings::getInstance()->restoreValue(QString::fromLatin1(switchKey));
}
