/*
 * Carries values between a factor, which is one editor of a form, and one material property of a
 * model. changeValue goes from the factor to the model and reloadValue goes back; typeObject
 * selects the property in both. Coefficients are percentages in the factor and fractions in the
 * material, so each direction converts. Values that hardly differ are not written, because a write
 * alone already changes the material's type.
 */
#include "gui/toolbox/objectedited.h"

#include "core/model/color.h"
#include "core/model/material.h"
#include "core/model/models/model.h"
#include "gui/toolbox/factor.h"
#include "system/logger/emessage.h"

#include <QColor>

#include <cmath>

namespace {
// Below one step of an 8-bit colour channel and of a percent slider.
constexpr double sameTolerance = 1e-3;
} // namespace

// The pointer must have been a Model* when it became a void*, because the casts below neither
// check nor adjust it. The model has to outlive its use here.
ObjectEdited::ObjectEdited(void* object, TypeObject typeObject, QObject* parent)
    : QObject(parent), object(object), typeObject(typeObject)
{
}

// Leaves the object null, so changeValue and reloadValue return at once.
ObjectEdited::ObjectEdited(QObject* parent) : QObject(parent) {}

void ObjectEdited::changeValue(Factor* factor, bool quiet)
{
    auto* model = static_cast<Model*>(object);
    // The range test relies on MaterialKind being the first and MaterialTransparency the last of
    // the enum's consecutive values.
    if (!model || !factor || typeObject < MaterialKind || typeObject > MaterialTransparency)
        return;
    const QVariant current = factor->getVariant();
    if (factor->getType() == Factor::SliderGroupFactor || current.userType() == qMetaTypeId<StringVariantPair>()) {
        // A group's value is its list of pairs; no material property takes it.
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Grupa suwaków nie ma właściwości materiału do zmiany: %1").arg(factor->getDescribe()));
        return;
    }
    std::shared_ptr<Material> material = model->getMaterial();
    if (!material)
        return;

    if (typeObject == MaterialKind) {
        // A different type replaces the whole material with one built from the type alone, so
        // edited coefficients are not carried over. The same type hands the existing material back
        // and keeps them.
        const int kind = current.toInt();
        if (kind != static_cast<int>(material->getMaterialType())) {
            model->setMaterial(Material(static_cast<Graphic3d_NameOfMaterial>(kind)));
            if (!quiet)
                emit signalReload(model);
        } else {
            model->setMaterial(*material);
        }
        return;
    }

    if (typeObject == MaterialColor) {
        // A value equal to the material's own is not set again, so that putting a named material's
        // colour back keeps the named type (every setter makes the material "Modified").
        const QColor color = current.value<QColor>();
        const Color now = material->getColor();
        const bool same = std::fabs(now.getRed() - color.redF()) < sameTolerance &&
                          std::fabs(now.getGreen() - color.greenF()) < sameTolerance &&
                          std::fabs(now.getBlue() - color.blueF()) < sameTolerance;
        if (!same)
            material->setColor(Color(static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
                                     static_cast<float>(color.blueF())));
    } else {
        // The factor holds a percentage: 57 becomes 0.57. A stored 0.5004 is shown as 50, and
        // writing that 50 back differs by only 0.0004, so the setter is not called and the finer
        // value and the type survive.
        const float v = static_cast<float>(current.toDouble() / 100.0);
        auto setIfChanged = [v](float now, auto setter) {
            if (std::fabs(now - v) >= sameTolerance)
                setter(v);
        };
        Material* m = material.get();
        switch (typeObject) {
        case MaterialShininess:
            setIfChanged(m->getShininess(), [m](float x) { m->setShininess(x); });
            break;
        case MaterialAmbient:
            setIfChanged(m->getAmbient(), [m](float x) { m->setAmbient(x); });
            break;
        case MaterialDiffuse:
            setIfChanged(m->getDiffuse(), [m](float x) { m->setDiffuse(x); });
            break;
        case MaterialSpecular:
            setIfChanged(m->getSpecular(), [m](float x) { m->setSpecular(x); });
            break;
        case MaterialEmission:
            setIfChanged(m->getEmission(), [m](float x) { m->setEmission(x); });
            break;
        case MaterialTransparency:
            setIfChanged(m->getTransparency(), [m](float x) { m->setTransparency(x); });
            break;
        default:
            break;
        }
    }
    // Setting a colour or a coefficient can turn a named type into "Modified", so the type editor
    // has to read its value again.
    if (!quiet)
        factor->reload(MaterialKind);
    model->setMaterial(*material);
}

// Works on the factor only after both the model and its material are known to exist; otherwise the
// factor keeps its value.
void ObjectEdited::reloadValue(Factor* factor)
{
    auto* model = static_cast<Model*>(object);
    if (!model || !factor)
        return;
    std::shared_ptr<Material> material = model->getMaterial();
    if (!material)
        return;
    // Coefficients are shown in percent; rounding keeps a value typed as 57 at 57 (0.57f * 100 is 56.99...).
    auto percent = [](float v) { return static_cast<int>(std::lround(v * 100.0f)); };
    // The type is passed as its plain number and the colour as a colour; only the six coefficients
    // go through percent. Rounding shows 0.999 as 100 here, whereas
    // ModelPropertiesEdit::sliderPosition cuts it to 99.
    switch (typeObject) {
    case MaterialKind:
        factor->intSet(static_cast<int>(material->getMaterialType()));
        break;
    case MaterialColor:
        factor->colorSet(material->getColor());
        break;
    case MaterialShininess:
        factor->intSet(percent(material->getShininess()));
        break;
    case MaterialAmbient:
        factor->intSet(percent(material->getAmbient()));
        break;
    case MaterialDiffuse:
        factor->intSet(percent(material->getDiffuse()));
        break;
    case MaterialSpecular:
        factor->intSet(percent(material->getSpecular()));
        break;
    case MaterialEmission:
        factor->intSet(percent(material->getEmission()));
        break;
    case MaterialTransparency:
        factor->intSet(percent(material->getTransparency()));
        break;
    }
    model->updateMaterial();
}
