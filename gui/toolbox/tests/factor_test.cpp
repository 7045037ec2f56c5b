// The material factor form on a real model: coefficients, named types, Cancel and the colour dialog.
#include "docktestsupport.h"

#include "core/model/color.h"
#include "core/model/material.h"
#include "core/model/models/model.h"
#include "gui/toolbox/component/cslider.h"
#include "gui/toolbox/factor.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/qtoverload/pushbutton.h"
#include "testsupport/modalanswerer.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tests edit a material through a TBWidget form of Factor editors and check that model,
// editors and signals agree. Most use MaterialForm, which binds a type list, a colour button and a
// shininess slider to one Model. Changing a coefficient or the colour turns the material type into
// 24 and reloads the type editor, while choosing a named type reloads the slider and the colour.
// Cancel goes back to the starting values. The last two tests use factors outside that form. The
// helper here turns the model's colour parts, given as fractions from 0 to 1, into a QColor that
// can be compared with the button.
QColor qcolor(const Color& c)
{
    return QColor::fromRgbF(c.getRed(), c.getGreen(), c.getBlue());
}

/// A model with a named material and the form the 3D panels build over it.
struct MaterialForm
{
    MaterialForm()
    {
        // The material is set first because the factors below take their starting values from the
        // model.
        model.setMaterial(Material(static_cast<Graphic3d_NameOfMaterial>(namedType)));
        std::shared_ptr<Material> m = model.getMaterial();
        kind = new Factor(QStringLiteral("Material"), int(m->getMaterialType()), Material::getMaterialTypes(), &model,
                          ObjectEdited::MaterialKind, Factor::ChoiceFactor);
        color = new Factor(QStringLiteral("Colour"), qcolor(m->getColor()), &model, ObjectEdited::MaterialColor,
                           Factor::ColorFactor);
        // The slider works in whole steps up to 100 while the material stores a fraction, so 0.4
        // becomes 40. Rounding matters: plain truncation could turn a value just below 0.4 into
        // 39.
        shininess = new Factor(QStringLiteral("Shininess"), int(std::lround(m->getShininess() * 100)), 100, &model,
                               ObjectEdited::MaterialShininess, Factor::SliderFactor);
        // The number before the factors is how many of them follow, so it has to change along with
        // the list.
        form = std::make_unique<TBWidget>(nullptr, nullptr, QStringLiteral("Material"), &model, 0x400400, 3, kind,
                                          color, shininess);
    }
    ~MaterialForm()
    {
        // The form goes first because it works on the factors. It does not own them, so they are
        // deleted here afterwards.
        form.reset();
        delete kind;
        delete color;
        delete shininess;
    }

    CSlider* slider() const { return qobject_cast<CSlider*>(form->getFactorWidget(shininess)); }
    // The editor of a choice factor is a container; the combo box sits inside it and has to be
    // searched for.
    QComboBox* typeCombo() const { return form->getFactorWidget(kind)->findChild<QComboBox*>(); }
    PushButton* colorButton() const { return qobject_cast<PushButton*>(form->getFactorWidget(color)); }
    int materialType() const { return int(model.getMaterial()->getMaterialType()); }

    // The starting type. It differs from 24 and from the type chosen in
    // aNamedTypeReloadsSlidersAndColour, so each change of type can be seen.
    static constexpr int namedType = 2;
    Model model;
    Factor* kind = nullptr;
    Factor* color = nullptr;
    Factor* shininess = nullptr;
    std::unique_ptr<TBWidget> form;
};

} // namespace

TEST(FactorFormMaterial, aCoefficientMakesTheMaterialCustomAndReloadsTheTypeEditor)
{
    MaterialForm f;
    ASSERT_NE(f.slider(), nullptr);
    ASSERT_NE(f.typeCombo(), nullptr);
    EXPECT_EQ(f.form->getTitleLabel()->text(), QStringLiteral("Material"));
    EXPECT_EQ(f.form->getData(), &f.model);
    // Created after the form is built, so it counts only the changes made by the test.
    QSignalSpy factorChanges(f.form.get(), &TBWidget::signalFactorChange);
    f.slider()->setPosition(40);
    EXPECT_FLOAT_EQ(f.model.getMaterial()->getShininess(), 0.4f);
    EXPECT_EQ(f.materialType(), 24);
    EXPECT_EQ(f.typeCombo()->currentData().toInt(), 24);
    // Reloading the type editor must not count as a second change by the user.
    EXPECT_EQ(factorChanges.count(), 1);
    f.slider()->setPosition(40); // the same value again does nothing
    EXPECT_EQ(factorChanges.count(), 1);
}

TEST(FactorFormMaterial, aNamedTypeReloadsSlidersAndColour)
{
    MaterialForm f;
    // Moves the slider away from its starting value first, so that the reload below has something
    // to correct.
    f.slider()->setPosition(77);
    const int gold = 3; // another named preset
    // A separate material of the same type supplies the expected values, so none are written out
    // here.
    const Material preset(static_cast<Graphic3d_NameOfMaterial>(gold));
    const int index = f.typeCombo()->findData(gold);
    ASSERT_GE(index, 0);
    f.typeCombo()->setCurrentIndex(index);
    EXPECT_EQ(f.materialType(), gold);
    EXPECT_EQ(f.slider()->getPosition(), int(std::lround(preset.getShininess() * 100)));
    EXPECT_EQ(f.colorButton()->styleSheet(), Factor::colorStyleSheet(qcolor(preset.getColor())));
}

TEST(FactorFormMaterial, cancelRestoresTheNamedTypeAndTheColour)
{
    MaterialForm f;
    // A copy by value. The shared material of the model changes during the test and could not
    // serve as a reference.
    const Material initial = *f.model.getMaterial();
    {
        // The colour dialog runs inside the emit below, so the answerer has to be in place
        // beforehand.
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::chooseColor(QColor(10, 200, 30)));
        emit f.colorButton()->signalClicked(f.colorButton());
        ASSERT_EQ(answerer.seen, (QStringList{"QColorDialog"}));
    }
    EXPECT_EQ(f.colorButton()->styleSheet(), QStringLiteral("background-color: rgb(10, 200, 30 );"));
    EXPECT_EQ(f.materialType(), 24);
    f.slider()->setPosition(12);
    QSignalSpy closing(f.form.get(), &TBWidget::signalClose);
    f.form->slotCancel(false);
    EXPECT_EQ(closing.count(), 1);
    // The type has to come back too: the colour and the slider had both made the material custom,
    // and restoring only their values would leave it at 24.
    EXPECT_EQ(f.materialType(), MaterialForm::namedType);
    EXPECT_EQ(qcolor(f.model.getMaterial()->getColor()), qcolor(initial.getColor()));
    EXPECT_FLOAT_EQ(f.model.getMaterial()->getShininess(), initial.getShininess());
}

TEST(FactorFormMaterial, aCancelledColourDialogChangesAndReportsNothing)
{
    MaterialForm f;
    const QString before = f.colorButton()->styleSheet();
    const Color colourBefore = f.model.getMaterial()->getColor();
    // Watches the colour factor itself, where a report after a rejected dialog would first appear.
    QSignalSpy changes(f.color, &Factor::valueChange);
    {
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
        emit f.colorButton()->signalClicked(f.colorButton());
        ASSERT_EQ(answerer.seen.size(), 1);
    }
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(f.materialType(), MaterialForm::namedType);
    EXPECT_EQ(qcolor(f.model.getMaterial()->getColor()), qcolor(colourBefore));
    EXPECT_EQ(f.colorButton()->styleSheet(), before);
}

TEST(FactorFormMaterial, textIntegerAndUnknownFactors)
{
    panetest::LogRecords log;
    Model model;
    // Without an object to edit, the factor just holds its own value, which is enough to check
    // signals and Cancel.
    auto* text = new Factor(QStringLiteral("Name"), QStringLiteral("a"), nullptr, ObjectEdited::MaterialEmission,
                            Factor::TextFactor);
    auto* number =
        new Factor(QStringLiteral("Count"), 5, nullptr, ObjectEdited::MaterialEmission, Factor::IntegerFactor);
    auto* unknown = new Factor(QStringLiteral("?"), 1, nullptr, ObjectEdited::MaterialKind, Factor::EntryFactor);
    {
        // The inner scope destroys the form before the factors are deleted below.
        TBWidget form(nullptr, nullptr, QStringLiteral("T"), nullptr, 0, 3, text, number, unknown);
        EXPECT_NE(form.getFactorWidget(text), nullptr);
        EXPECT_NE(form.getFactorWidget(number), nullptr);
        // The form builds no editor for this kind of factor; the lookup gives null and one warning
        // is logged.
        EXPECT_EQ(form.getFactorWidget(unknown), nullptr);
        QSignalSpy changes(&form, &TBWidget::signalFactorChange);
        text->stringChange(QStringLiteral("b"));
        number->intChange(6);
        number->intChange(6);
        // The text change counts once and the number once, because the second 6 equals the value
        // already held.
        EXPECT_EQ(changes.count(), 2);
        EXPECT_EQ(text->getVariant().toString(), QStringLiteral("b"));
        form.slotCancel(false);
        EXPECT_EQ(text->getVariant().toString(), QStringLiteral("a"));
        EXPECT_EQ(number->getVariant().toInt(), 5);
    }
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Niezdefiniowany typ QVariant (Factor)")), 1);
    }
    delete text;
    delete number;
    delete unknown;
}

TEST(FactorFormMaterial, aSliderGroupEntryChangesNoMaterialProperty)
{
    panetest::LogRecords log;
    Model model;
    const float before = model.getMaterial()->getShininess();
    const int typeBefore = int(model.getMaterial()->getMaterialType());
    StringVariantPair pairs{{QStringLiteral("One"), 10}, {QStringLiteral("Two"), 20}};
    Factor group(QStringLiteral("Group"), QVariant::fromValue(pairs), 100, &model, ObjectEdited::MaterialShininess,
                 Factor::SliderGroupFactor);
    ASSERT_NE(group.getFactors(), nullptr);
    ASSERT_EQ(group.getFactors()->size(), 2);
    // The second pair, "Two" with a starting value of 20. Entries keep the order of the pairs.
    Factor* entry = group.getFactors()->at(1);
    EXPECT_EQ(entry->getDescribe(), QStringLiteral("Two"));
    EXPECT_EQ(entry->getGroupFactor(), &group);
    QSignalSpy groupChanges(&group, &Factor::valueChange);
    // The entry passes its change on to the group, which reports it once. The group names
    // shininess as its target, yet 55 must not reach the model as 0.55, nor may the material
    // become custom.
    entry->intChange(55);
    EXPECT_EQ(groupChanges.count(), 1);
    EXPECT_FLOAT_EQ(model.getMaterial()->getShininess(), before);
    EXPECT_EQ(int(model.getMaterial()->getMaterialType()), typeBefore);
    if (log.available()) {
        EXPECT_GE(log.count(EMessage::WARN, QStringLiteral("Grupa suwaków")), 1);
    }
}
