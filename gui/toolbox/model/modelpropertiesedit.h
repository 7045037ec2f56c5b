#pragma once

#include "workpanes_export.h"

#include "core/model/models/model.h"
#include "gui/toolbox/model/basemodeledit.h"

#include <QVariant>

class CColor;
class CComboList;
class CSlider;
class CToolList;

/// Edits the material of one model: its type, colour and six surface coefficients. Every change goes
/// at once into both the model's material and its displayed material; OK records the whole edit as one
/// "Edit model" step, Cancel gives the model the materials it had when the panel opened.
class WORKPANES_EXPORT ModelPropertiesEdit : public BaseModelEdit
{
    Q_OBJECT

public:
    ModelPropertiesEdit(Designer* designer, std::shared_ptr<Model> model, QWidget* parent = nullptr);
    ~ModelPropertiesEdit() override;

    /// The slider position of a coefficient: hundredths, cut off (0.999 is 99, never 100).
    static int sliderPosition(float coefficient);

    // read access for the tests and the hosting code
    CComboList* getMaterialTypeCombo() const { return materialTypeCombo; }
    CColor* getColorEditor() const { return colorEditor; }
    CSlider* getShininessSlider() const { return shininessSlider; }
    CSlider* getTransparencySlider() const { return transparencySlider; }
    CSlider* getAmbientSlider() const { return ambientSlider; }
    CSlider* getDiffuseSlider() const { return diffuseSlider; }
    CSlider* getSpecularSlider() const { return specularSlider; }
    CSlider* getEmissionSlider() const { return emissionSlider; }
    const Model& getSavedState() const { return savedState; }

public slots:
    /// Cancelled: the opening materials come back. Otherwise, with a command manager, the edit from the
    /// opening state to now is recorded as one command. Then the panel closes.
    void slotClose(bool force = false) override;

protected slots:
    void slotMaterialTypeChange(QVariant type);
    void slotColorChange();
    void slotShininessChange(int value);
    void slotTransparencyChange(int value);
    void slotAmbientChange(int value);
    void slotDiffuseChange(int value);
    void slotSpecularChange(int value);
    void slotEmissionChange(int value);

protected:
    void blockEditionWidgetsSignals(bool block);
    /// Shows the displayed material's type in the combo without reporting it.
    void updateUserModifyMateriaType();
    /// Shows the model's material on its presentation and redraws the designer.
    void refresh();

private:
    using Setter = void (Material::*)(float);
    /// Sets the coefficient of the slider position on both materials (which makes them "Modified").
    void changeCoefficient(Setter setter, int value);
    /// Puts the same change on the model's material and on its displayed material, then shows it.
    template <typename Change> void changeBothMaterials(Change change);

    Model savedState;
    CToolList* toolList = nullptr;
    CComboList* materialTypeCombo = nullptr;
    CColor* colorEditor = nullptr;
    CSlider* shininessSlider = nullptr;
    CSlider* transparencySlider = nullptr;
    CSlider* ambientSlider = nullptr;
    CSlider* diffuseSlider = nullptr;
    CSlider* specularSlider = nullptr;
    CSlider* emissionSlider = nullptr;
};
