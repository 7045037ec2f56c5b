/*
 * Edits a material live and settles the result on closing. The constructor copies the model's
 * properties and then fills the editors from its material; after that, an editor's signal runs a
 * slot that changes the model's own material and the displayed one, and redraws. Picking a type
 * moves the colour and the sliders to the values of that type, while a colour or slider change
 * brings the type combo up to date. Both directions block signals, so that updating one editor
 * does not start another's slot. slotClose uses the copy either to restore the model or to record
 * the command.
 */
#include "gui/toolbox/model/modelpropertiesedit.h"

#include "command/cmd/composition/editmodel.h"
#include "command/commandmanager.h"
#include "core/model/material.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/cslider.h"
#include "gui/toolbox/component/ctoollist.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

// The copy is taken through this->model because the parameter of the same name has already been
// moved into the base and is null here. It must precede any edit, since it is the state that
// Cancel restores.
ModelPropertiesEdit::ModelPropertiesEdit(Designer* designer, std::shared_ptr<Model> model, QWidget* parent)
    : BaseModelEdit(designer, std::move(model), parent), savedState(this->model->cloneProperties())
{
    labelTitle->setText(tr("Material"));

    toolList = new CToolList(QString(), this, 0);
    mainLayout->addWidget(toolList);

    const std::shared_ptr<Material> material = this->model->getMaterial();

    materialTypeCombo = new CComboList(tr("Material types"), toolList, false);
    // The table of types has no order of its own: the user finds a name faster in a sorted list.
    const QHash<QString, int> types = Material::getMaterialTypes();
    QStringList names = types.keys();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    for (const QString& name : names)
        materialTypeCombo->addItem(name, types.value(name));
    // Selected before the connect below, so that opening the panel does not count as a choice of
    // type.
    materialTypeCombo->setCurrentData(static_cast<int>(material->getMaterialType()));
    connect(materialTypeCombo, &CComboList::signalCurrentDataChanged, this,
            &ModelPropertiesEdit::slotMaterialTypeChange);
    toolList->addTool(materialTypeCombo);

    colorEditor = new CColor(tr("Color"), toolList, Qt::black);
    colorEditor->setColor(material->getColor());
    connect(colorEditor, &CColor::signalChange, this, &ModelPropertiesEdit::slotColorChange);
    toolList->addTool(colorEditor);

    // A slider gets its starting position in the constructor and is connected only afterwards, so
    // building it changes no material.
    const auto slider = [this](float value, const QString& title, void (ModelPropertiesEdit::*slot)(int)) {
        auto* editor = new CSlider(sliderPosition(value), 0, 100, 1, toolList, title, QString(), QString());
        connect(editor, &CSlider::signalValueChange, this, slot);
        toolList->addTool(editor);
        return editor;
    };
    shininessSlider = slider(material->getShininess(), tr("Shininess"), &ModelPropertiesEdit::slotShininessChange);
    transparencySlider =
        slider(material->getTransparency(), tr("Transparency"), &ModelPropertiesEdit::slotTransparencyChange);
    ambientSlider = slider(material->getAmbient(), tr("Ambient"), &ModelPropertiesEdit::slotAmbientChange);
    diffuseSlider = slider(material->getDiffuse(), tr("Diffuse"), &ModelPropertiesEdit::slotDiffuseChange);
    specularSlider = slider(material->getSpecular(), tr("Specular"), &ModelPropertiesEdit::slotSpecularChange);
    emissionSlider = slider(material->getEmission(), tr("Emission"), &ModelPropertiesEdit::slotEmissionChange);
}

ModelPropertiesEdit::~ModelPropertiesEdit() = default;

int ModelPropertiesEdit::sliderPosition(float coefficient)
{
    // In single precision, as the value is stored: 0.35f shows as 35, while 0.999f stays 99.
    return static_cast<int>(coefficient * 100.0f);
}

// The model must have both materials, as both pointers are dereferenced. A change made to one
// alone would let the displayed material drift from the one the model keeps.
template <typename Change> void ModelPropertiesEdit::changeBothMaterials(Change change)
{
    change(*model->getMaterial());
    change(*model->getCurrentMaterial());
}

// The six slider slots differ only in the Material member function they pass. Position 35 becomes
// 0.35, which sliderPosition turns back into 35. The materials change first because the combo then
// reads its type from the displayed one; the redraw comes last.
void ModelPropertiesEdit::changeCoefficient(Setter setter, int value)
{
    const float coefficient = static_cast<float>(value / 100.0);
    changeBothMaterials([&](Material& material) { (material.*setter)(coefficient); });
    updateUserModifyMateriaType();
    refresh();
}

void ModelPropertiesEdit::slotShininessChange(int value)
{
    changeCoefficient(&Material::setShininess, value);
}

void ModelPropertiesEdit::slotTransparencyChange(int value)
{
    changeCoefficient(&Material::setTransparency, value);
}

void ModelPropertiesEdit::slotAmbientChange(int value)
{
    changeCoefficient(&Material::setAmbient, value);
}

void ModelPropertiesEdit::slotDiffuseChange(int value)
{
    changeCoefficient(&Material::setDiffuse, value);
}

void ModelPropertiesEdit::slotSpecularChange(int value)
{
    changeCoefficient(&Material::setSpecular, value);
}

void ModelPropertiesEdit::slotEmissionChange(int value)
{
    changeCoefficient(&Material::setEmission, value);
}

void ModelPropertiesEdit::slotColorChange()
{
    const Color color = colorEditor->getMaterialColor();
    changeBothMaterials([&](Material& material) { material.setColor(color); });
    updateUserModifyMateriaType();
    refresh();
}

void ModelPropertiesEdit::slotMaterialTypeChange(QVariant type)
{
    // The variant carries the integer that the constructor stored beside the type's name.
    const auto materialType = static_cast<Graphic3d_NameOfMaterial>(type.toInt());
    changeBothMaterials([&](Material& material) { material.setMaterialType(materialType); });

    const std::shared_ptr<Material> material = model->getMaterial();
    // Without the block, moving a slider could come back through its slot, which would write the
    // cut-off position into the materials, such as 0.99 for 0.999, and turn the type just chosen
    // into a modified one.
    blockEditionWidgetsSignals(true);
    colorEditor->setColor(material->getColor());
    ambientSlider->setPosition(sliderPosition(material->getAmbient()));
    diffuseSlider->setPosition(sliderPosition(material->getDiffuse()));
    emissionSlider->setPosition(sliderPosition(material->getEmission()));
    shininessSlider->setPosition(sliderPosition(material->getShininess()));
    specularSlider->setPosition(sliderPosition(material->getSpecular()));
    transparencySlider->setPosition(sliderPosition(material->getTransparency()));
    blockEditionWidgetsSignals(false);
    refresh();
}

// blockSignals is a plain switch that does not count nested calls, so a call with false unblocks
// all eight editors whatever their state was before.
void ModelPropertiesEdit::blockEditionWidgetsSignals(bool block)
{
    for (QObject* editor :
         std::initializer_list<QObject*>{materialTypeCombo, colorEditor, shininessSlider, transparencySlider,
                                         ambientSlider, diffuseSlider, specularSlider, emissionSlider})
        editor->blockSignals(block);
}

// Call it after the materials have changed, because it reads the type back from the displayed one.
void ModelPropertiesEdit::updateUserModifyMateriaType()
{
    const QSignalBlocker blocker(materialTypeCombo);
    materialTypeCombo->setCurrentData(static_cast<int>(model->getCurrentMaterial()->getMaterialType()));
}

void ModelPropertiesEdit::refresh()
{
    model->updateMaterial();
    if (designer)
        designer->refresh();
}

// Does not call the base version, so a missing command manager does not throw here: the changes
// then stay in the model and no command is recorded. The model already carries the edit, so the
// command is given both the opening state and a copy of the present one.
void ModelPropertiesEdit::slotClose(bool)
{
    if (canceled)
        model->setProperties(savedState);
    else if (commandManager)
        commandManager->execute(
            std::make_shared<cmd::EditModel>(savedState, model->cloneProperties(), model, designer));
    close();
}
