// The model material panel on the real 3D designer of a project with a box model, with the real command
// manager and history: each slider and the colour go at once into both materials and make them
// "Modified" without touching the type editor, a named type moves the editors without their own
// reactions, Cancel gives back the opening materials with no step, and OK records one "Edit model" whose
// undo and redo give back the bytes.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"

#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/cslider.h"
#include "gui/toolbox/model/modelpropertiesedit.h"
#include "gui/toolbox/tests/panetestsupport.h"
#include "gui/widgets/qtoverload/colorbutton.h"

#include "core/model/material.h"
#include "core/model/models/model.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace cmdtest;

namespace {

// Writes the material through its own serialize into memory, so two materials can be compared byte
// for byte. The stream version is pinned because QDataStream's encoding of Qt types depends on it;
// without that line the bytes would follow the default of the Qt in use.
QByteArray bytesOf(Material& material)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    material.serialize(out);
    return bytes;
}

/// A material colour as the colour editor shows it: each fraction in 255ths, cut off.
QColor shownColour(const Color& colour)
{
    // For example 0.2f gives 51 and 0.999f gives 254, since 254.7 is cut and not rounded. The
    // clamp keeps a fraction below 0 or above 1 inside the range QColor accepts; out of range
    // parts would make the colour invalid.
    const auto part = [](float v) { return std::clamp(static_cast<int>(v * 255.0f), 0, 255); };
    return QColor(part(colour.getRed()), part(colour.getGreen()), part(colour.getBlue()));
}

/// One coefficient: its slider on the panel and its value on a material.
struct Coefficient
{
    const char* name;
    // A pointer to the getter, not to a slider, because the table exists before any panel does and
    // the tests open a new panel many times. It is called as (panel->*c.slider)().
    CSlider* (ModelPropertiesEdit::*slider)() const;
    // Called on a plain pointer, hence the .get() at the call sites: smart pointers have no ->* of
    // their own.
    float (Material::*value)() const;
};

// The loops below run over this table, so a coefficient without a row here goes untested by them.
const Coefficient coefficients[] = {
    {"shininess", &ModelPropertiesEdit::getShininessSlider, &Material::getShininess},
    {"transparency", &ModelPropertiesEdit::getTransparencySlider, &Material::getTransparency},
    {"ambient", &ModelPropertiesEdit::getAmbientSlider, &Material::getAmbient},
    {"diffuse", &ModelPropertiesEdit::getDiffuseSlider, &Material::getDiffuse},
    {"specular", &ModelPropertiesEdit::getSpecularSlider, &Material::getSpecular},
    {"emission", &ModelPropertiesEdit::getEmissionSlider, &Material::getEmission},
};

// Gives a test one model whose two materials differ, and opens and closes the panel on it. Call
// open() and close() in pairs: a second open() would overwrite the fixture's only pointer to the
// first panel. Baselines such as shot() and steps() are taken before open().
class ModelMaterialPanel : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        // The base may skip the test, but a skip inside it only returns from the base's own
        // function. Without the check that follows, the rest of this set-up would run on a bench
        // that was not prepared.
        DesignersOnBench::SetUp();
        if (IsSkipped())
            return;
        composition = compositiontest::boxComposition(QStringLiteral("cabinet"), 40.0, 3);
        bench.project->addComposition(composition, false);
        model = composition->getModels().first();
        // A named type on the library material and another look on the displayed one, so that a panel
        // that mixes them up shows.
        model->setMaterial(Material(Graphic3d_NOM_PLASTIC));
        model->setCurrentMaterial(Material(Graphic3d_NOM_BRASS), true);
    }

    ModelPropertiesEdit* open(bool withManager = true)
    {
        // The panel is given a null third argument and is deleted by close(). It reads the
        // materials when it is built, so a test that wants other opening values has to set them
        // before this call.
        panel = new ModelPropertiesEdit(designer, model, nullptr);
        if (withManager)
            panel->setCommandManager(&bench.manager);
        return panel;
    }

    /// OK, or Cancel then OK, as the dock does; the dock's frame deletes the panel afterwards.
    void close(bool cancel)
    {
        // An ASSERT leaves only this helper, not the calling test; here it keeps the slots from
        // being called through a null pointer.
        ASSERT_TRUE(panel);
        // Cancel has to come first: it puts the opening materials back, and the slotClose that
        // follows in both cases then has nothing to record.
        if (cancel)
            panel->slotCancel(false);
        panel->slotClose(false);
        // The command manager must have finished its queue before the test counts steps or takes a
        // snapshot, or it could read the state from before the step.
        EXPECT_TRUE(waitDrained(bench.manager));
        // If the panel is already gone, data() is null and deleting null does nothing. Otherwise
        // the QPointer turns null by itself.
        delete panel.data();
    }

    /// The project bytes with both materials of the model (the file keeps only the library one).
    Snapshot shot()
    {
        Snapshot state = snapshot(*bench.project);
        // Hex turns the binary bytes into plain text for the list. The library material goes first
        // and the displayed one second in every snapshot, so an exchange of the two also shows as
        // a difference.
        state.display << QString::fromLatin1(bytesOf(*model->getMaterial()).toHex())
                      << QString::fromLatin1(bytesOf(*model->getCurrentMaterial()).toHex());
        return state;
    }

    void chooseType(int type)
    {
        // The list is sorted by name, so a type's number is not its row and has to be looked up in
        // the item data. Setting the row that is already current emits nothing, so a test should
        // choose a type other than the one shown.
        QComboBox* box = panel->getMaterialTypeCombo()->getComboBox();
        const int index = box->findData(type);
        ASSERT_GE(index, 0) << type;
        box->setCurrentIndex(index);
    }

    // The history keeps what earlier rounds recorded, so tests compare with a count taken
    // beforehand and not with a fixed number.
    int steps() { return bench.projectHistory()->getCommandsCount(); }

    CompositionPtr composition;
    std::shared_ptr<Model> model;
    // Becomes null when the panel is deleted, whoever deletes it.
    QPointer<ModelPropertiesEdit> panel;
};

TEST_F(ModelMaterialPanel, opensOnTheModelsMaterialWithTheTypesSortedByName)
{
    // Replaces the plastic of the set-up with a gold of its own colour. The setters after it turn
    // the type into "Modified", while the displayed material stays brass, so the type check below
    // can tell which of the two was read.
    model->setMaterial(Material(Graphic3d_NOM_GOLD, Color(0.2f, 0.4f, 0.6f)));
    model->getMaterial()->setShininess(0.999f);
    model->getMaterial()->setAmbient(0.35f);
    const int stepsBefore = steps();
    open();
    EXPECT_EQ(panel->getTitleLabel()->text(), QStringLiteral("Material"));
    EXPECT_EQ(panel->getTitleLabel()->objectName(), QStringLiteral("labelTitle"));

    QComboBox* box = panel->getMaterialTypeCombo()->getComboBox();
    const QHash<QString, int> types = Material::getMaterialTypes();
    // With equal sizes, names in strictly rising order and each number matching its name, the list
    // holds the types of the map without a gap or a repeat.
    ASSERT_EQ(box->count(), types.size());
    for (int i = 0; i < box->count(); ++i) {
        EXPECT_EQ(box->itemData(i).toInt(), types.value(box->itemText(i), -1)) << box->itemText(i).toStdString();
        if (i > 0) {
            EXPECT_LT(QString::localeAwareCompare(box->itemText(i - 1), box->itemText(i)), 0)
                << box->itemText(i - 1).toStdString() << " before " << box->itemText(i).toStdString();
        }
    }
    EXPECT_EQ(panel->getMaterialTypeCombo()->getCurrentData().toInt(), int(Material::MODIFIED_TYPE))
        << "the library material's own type, not the displayed one's";

    EXPECT_EQ(panel->getColorEditor()->getColor(), shownColour(Color(0.2f, 0.4f, 0.6f)));
    EXPECT_EQ(panel->getShininessSlider()->getPosition(), 99) << "0.999 is cut off, never rounded up";
    // 0.35f is stored slightly below 0.35, so cutting off 100 times its exact value would give 34.
    // Expecting 35 makes sure the conversion does not lose a step to that error.
    EXPECT_EQ(panel->getAmbientSlider()->getPosition(), 35);
    for (const Coefficient& c : coefficients)
        EXPECT_EQ((panel->*c.slider)()->getPosition(),
                  ModelPropertiesEdit::sliderPosition((model->getMaterial().get()->*c.value)()))
            << c.name;
    EXPECT_EQ(steps(), stepsBefore) << "opening records nothing";
    close(true);
}

TEST_F(ModelMaterialPanel, aSliderSetsItsCoefficientOnBothMaterialsAndShowsModifiedWithoutTheTypeReaction)
{
    const int positions[] = {60, 35, 7};
    for (const Coefficient& c : coefficients) {
        for (int position : positions) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << position);
            // A new panel for each position: the Cancel at the end of the round brings back
            // plastic and brass, so "Modified" has to come from this one move and not from an
            // earlier one.
            open();
            // Made after open(), so that whatever the type editor emits while the panel is built
            // is not counted.
            QSignalSpy typeReactions(panel->getMaterialTypeCombo(), &CComboList::signalCurrentDataChanged);
            ASSERT_NE((panel->*c.slider)()->getPosition(), position) << "the slider has to move";
            (panel->*c.slider)()->setPosition(position);
            // Position 35 becomes 0.35: the division is done in double and narrowed once, and
            // EXPECT_FLOAT_EQ allows for the last bits.
            const float expected = static_cast<float>(position / 100.0);
            EXPECT_FLOAT_EQ((model->getMaterial().get()->*c.value)(), expected);
            EXPECT_FLOAT_EQ((model->getCurrentMaterial().get()->*c.value)(), expected);
            EXPECT_EQ(model->getMaterial()->getMaterialType(), Material::MODIFIED_TYPE);
            EXPECT_EQ(model->getCurrentMaterial()->getMaterialType(), Material::MODIFIED_TYPE);
            EXPECT_EQ(panel->getMaterialTypeCombo()->getCurrentData().toInt(), int(Material::MODIFIED_TYPE));
            EXPECT_EQ(panel->getMaterialTypeCombo()->getCurrentText(), QStringLiteral("Modified"));
            EXPECT_EQ(typeReactions.count(), 0) << "the type editor follows without reacting";
            close(true);
        }
    }
}

TEST_F(ModelMaterialPanel, theColourGoesIntoBothMaterials)
{
    open();
    QSignalSpy typeReactions(panel->getMaterialTypeCombo(), &CComboList::signalCurrentDataChanged);
    ColorButton* button = panel->getColorEditor()->getColorButton();
    // The panel is told of a pick through the button's signal, so the test sets the colour and
    // then emits the signal itself, as a user's choice would.
    button->setColor(QColor(255, 0, 51));
    emit button->signalColorChange();
    for (const auto& material : {model->getMaterial(), model->getCurrentMaterial()}) {
        EXPECT_FLOAT_EQ(material->getColor().getRed(), 1.0f);
        EXPECT_FLOAT_EQ(material->getColor().getGreen(), 0.0f);
        // 51 of 255 is exactly one fifth, which is why the blue part was set to 51.
        EXPECT_FLOAT_EQ(material->getColor().getBlue(), 0.2f);
        EXPECT_EQ(material->getMaterialType(), Material::MODIFIED_TYPE);
    }
    EXPECT_EQ(panel->getMaterialTypeCombo()->getCurrentText(), QStringLiteral("Modified"));
    EXPECT_EQ(typeReactions.count(), 0);
    close(true);
}

TEST_F(ModelMaterialPanel, aNamedTypeMovesTheEditorsWithoutTheirReactions)
{
    // The last two entries are plain type numbers cast to the enum the Material constructor takes.
    // chooseType fails the test if the list does not offer one of them.
    const Graphic3d_NameOfMaterial types[] = {Graphic3d_NOM_GOLD, Graphic3d_NOM_STEEL, Graphic3d_NOM_OBSIDIAN,
                                              static_cast<Graphic3d_NameOfMaterial>(Material::DEFAULT_TYPE),
                                              static_cast<Graphic3d_NameOfMaterial>(26)};
    for (Graphic3d_NameOfMaterial type : types) {
        SCOPED_TRACE(int(type));
        open();
        // Start from a user's own values, so that every editor has to move.
        panel->getTransparencySlider()->setPosition(77);
        // Both moves come before the spies are made, otherwise they would be counted as reactions.
        panel->getSpecularSlider()->setPosition(3);

        // Held by pointer because a QSignalSpy is a QObject and cannot be copied, which the
        // elements of a QList must allow.
        QList<std::shared_ptr<QSignalSpy>> reactions;
        for (const Coefficient& c : coefficients)
            reactions.append(std::make_shared<QSignalSpy>((panel->*c.slider)(), &CSlider::signalValueChange));
        reactions.append(std::make_shared<QSignalSpy>(panel->getColorEditor(), &CColor::signalChange));

        chooseType(type);
        // Built apart from the panel, so the expected values do not come from the code under test.
        const Material preset(type);
        for (const auto& material : {model->getMaterial(), model->getCurrentMaterial()})
            EXPECT_TRUE(*material == preset) << "both materials take the preset";
        // A slider that reacted to being moved by the type would have turned the type into
        // "Modified", so this also guards against that loop.
        EXPECT_EQ(panel->getMaterialTypeCombo()->getCurrentData().toInt(), int(type));
        for (const Coefficient& c : coefficients)
            EXPECT_EQ((panel->*c.slider)()->getPosition(), ModelPropertiesEdit::sliderPosition((preset.*c.value)()))
                << c.name;
        EXPECT_EQ(panel->getColorEditor()->getColor(), shownColour(preset.getColor()));
        for (const auto& spy : reactions)
            EXPECT_EQ(spy->count(), 0) << "an editor moved by the type reacted as if the user moved it";
        close(true);
    }
}

TEST_F(ModelMaterialPanel, cancelGivesBackTheOpeningMaterialsAndRecordsNothing)
{
    const Snapshot before = shot();
    const int stepsBefore = steps();
    open();
    // A type, a slider and the colour are changed one after another, so Cancel has to go back to
    // the opening state and not just undo the latest edit.
    chooseType(Graphic3d_NOM_GOLD);
    panel->getAmbientSlider()->setPosition(12);
    ColorButton* button = panel->getColorEditor()->getColorButton();
    button->setColor(QColor(0, 255, 0));
    emit button->signalColorChange();
    ASSERT_FALSE(sameSnapshot(before, shot())) << "the edits are live on the model";

    close(true);
    EXPECT_TRUE(sameSnapshot(before, shot()));
    EXPECT_EQ(model->getMaterial()->getMaterialType(), Graphic3d_NOM_PLASTIC);
    EXPECT_EQ(model->getCurrentMaterial()->getMaterialType(), Graphic3d_NOM_BRASS);
    EXPECT_EQ(steps(), stepsBefore);
}

TEST_F(ModelMaterialPanel, okRecordsOneEditModelStepWhoseUndoAndRedoGiveTheBytesBack)
{
    const struct
    {
        const char* name;
        bool edit;
    } cases[] = {{"after several edits", true}, {"without any edit", false}};
    // The second case starts from what the first one left after its redo, so both baselines are
    // taken again in each round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = shot();
        const int stepsBefore = steps();
        open();
        if (c.edit) {
            panel->getTransparencySlider()->setPosition(60);
            // The preset replaces the transparency of 60 set just before, and the emission set
            // after it turns the copper into "Modified". The end state is therefore copper with an
            // emission of 0.41.
            chooseType(Graphic3d_NOM_COPPER);
            panel->getEmissionSlider()->setPosition(41);
        }
        close(false);
        const Snapshot after = shot();
        if (c.edit) {
            EXPECT_FLOAT_EQ(model->getMaterial()->getEmission(), 0.41f);
            EXPECT_EQ(model->getCurrentMaterial()->getMaterialType(), Material::MODIFIED_TYPE);
        } else {
            EXPECT_TRUE(sameSnapshot(before, after));
        }
        // Three edits still make one step, and OK without an edit records a step as well.
        ASSERT_EQ(steps(), stepsBefore + 1);
        EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Edit model"));
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shot())) << "undo gives the bytes from before the panel";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, shot())) << "redo gives the bytes after OK";
    }
}

TEST_F(ModelMaterialPanel, withoutACommandManagerTheEditStaysAndTheBaseRefusesToClose)
{
    const int stepsBefore = steps();
    open(false);
    panel->getDiffuseSlider()->setPosition(20);
    // The panel's own slotClose gets by without a manager and throws nothing; the base class
    // called directly below does throw.
    close(false);
    EXPECT_FLOAT_EQ(model->getMaterial()->getDiffuse(), 0.2f) << "the change stays on the model";
    EXPECT_EQ(steps(), stepsBefore);

    // May live on the stack because the expected exception comes before the frame would delete
    // itself. The managed frame further down does delete itself and so has to be allocated with
    // new.
    BaseModelEdit frame(designer, model, nullptr);
    try {
        frame.slotClose(false);
        ADD_FAILURE() << "closed without a command manager";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Command manager is NULL"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), BaseException::TYPE_MISSING);
        EXPECT_EQ(e.getSubcode(), 0);
    }

    QPointer<BaseModelEdit> managed = new BaseModelEdit(designer, model, nullptr);
    managed->setCommandManager(&bench.manager);
    managed->slotClose(false);
    // Runs pending deletions first, so that a frame removed by a deferred delete is really gone
    // when the pointer is checked.
    panetest::flushDeletions();
    EXPECT_TRUE(managed.isNull()) << "with a command manager the frame deletes itself";
}

} // namespace
