/*
 * Finds the parameters that all selected compositions share with equal values, builds an editor
 * for each one that can be edited here, and turns an edit into a command on the whole selection.
 * initialize has to run first, since without its layout no editor is created. update then clears
 * the old editors, checks the selection, narrows the common list, clones it and builds the new
 * editors. The editors work on the clones, and their change signal leads to parameterValueChange,
 * which issues the command.
 */
#include "gui/toolbox/composition/parameter/compositionproperties.h"

#include "gui/toolbox/composition/parameter/kind/wpbool.h"
#include "gui/toolbox/composition/parameter/kind/wpcombo.h"
#include "gui/toolbox/composition/parameter/kind/wpdescription.h"
#include "gui/toolbox/composition/parameter/kind/wplabel.h"
#include "gui/toolbox/composition/parameter/kind/wpvalue.h"
#include "gui/toolbox/composition/parameter/parameterwidget.h"

#include "command/cmd/composition/changeparameters.h"
#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parameter.h"
#include "system/logger/emessage.h"

#include <QSet>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

/// The parameters of common that the composition holds among its own parameters with an equal
/// value (same kind, key and value), in common's order. A composition holds one own parameter per
/// key, so each is looked up by its key instead of being compared with the whole list: a
/// selection of a thousand compositions stays interactive.
ParameterList sharedWith(const ParameterList& common, const Composition& composition)
{
    // The result holds the pointers from common, not those of the other composition, so after
    // several passes they still belong to the first one selected. With A = 1 and B = 2 in common,
    // a composition holding A = 1 and B = 3 leaves A.
    ParameterList result;
    result.reserve(common.size());
    for (const auto& p : common) {
        // Money has no editor and its comparison throws: it is never shared.
        if (!p || p->getParameterKind() == Parameter::KindMoney)
            continue;
        // containsParameter first: findParameter builds a dynamic parameter for a key it lacks.
        if (!composition.containsParameter(p->getKey()))
            continue;
        const auto own = composition.findParameter(p->getKey(), false);
        if (own && own->getParameterKind() != Parameter::KindMoney && Parameter::isEqual(p, own))
            result.append(p);
    }
    return result;
}

} // namespace

CompositionProperties::CompositionProperties(QWidget* parent) : TBChildWidget(parent) {}

CompositionProperties::~CompositionProperties() = default;

void CompositionProperties::initialize(PropertiesType type, LibraryManager* manager)
{
    // A second run would build another set of layouts and widgets over the first, so the type and
    // library manager of the first call stay in force.
    if (initialized)
        return;
    initialized = true;
    modifyListManager = nullptr;
    designer = nullptr;
    firstComposition.reset();
    propertiesType = type;
    libraryManager = manager;

    mainLayout = new QVBoxLayout(this);
    innerWidget = new QWidget(this);
    mainLayout->addWidget(innerWidget);
    propertiesLayout = new QVBoxLayout(innerWidget);
    propertiesLayout->setContentsMargins(0, 0, 0, 0);
}

void CompositionProperties::update(Designer* selectionDesigner, const QList<std::shared_ptr<Composition>>& compositions)
{
    // Clearing comes before the checks, so a refused selection leaves no editors of the previous
    // one. The stored selection and parameter lists keep their last accepted contents, but no
    // editor is left to act on them.
    clearParameterWidgets();
    if (!selectionDesigner || compositions.isEmpty())
        return;
    // One unsuitable member refuses the whole selection. The null check also covers the
    // dereferencing of each composition further down.
    for (const auto& composition : compositions) {
        if (!composition || !composition->isFromLibrary())
            return;
        const auto parent = composition->getParentComposition();
        if (parent && parent->isFromLibrary())
            return;
    }

    ParameterList common = compositions.first()->getParameters(false);
    // Each pass can only shorten the list, so the loop stops once it is empty. With a single
    // composition it does not run at all and the whole list counts as common, Money included;
    // createParameterWidgets then gives Money no editor.
    for (int i = 1; i < compositions.size() && !common.isEmpty(); ++i)
        common = sharedWith(common, *compositions.at(i));

    commonParameters = common;
    modifyListManager = compositions.first()->getParameterModifyListManager();
    designer = selectionDesigner;
    firstComposition = compositions.first();
    selectedCompositions = compositions;

    // The editors change their parameter in place. Giving them clones keeps the compositions' own
    // parameters as they are until the command runs.
    editedParameters.clear();
    for (const auto& p : commonParameters)
        if (auto copy = p->clone())
            editedParameters.append(copy);

    createParameterWidgets();
}

void CompositionProperties::createParameterWidgets()
{
    if (!propertiesLayout)
        return;
    const QStringList hiddenKeys = Parameter::getUnvisibleSpecialKeys();
    const QSet<QString> hidden(hiddenKeys.begin(), hiddenKeys.end());
    for (const auto& p : editedParameters) {
        if (hidden.contains(p->getKey()))
            continue;
        ParameterWidget* widget = nullptr;
        // Tested before the kind, so a KindValue parameter with a list of values gets a combo box
        // and not the plain value editor.
        if (p->getModifyType() == Parameter::ValueList) {
            widget = new WPCombo(p, true, this);
        } else if (p->getModifyType() == Parameter::Exchangeable) {
            continue;
        } else {
            switch (p->getParameterKind()) {
            case Parameter::KindCompositionMap:
                widget = new WPCombo(p, true, this);
                break;
            case Parameter::KindLabel:
                widget = new WPLabel(p, true, this);
                break;
            case Parameter::KindDescription:
                widget = new WPDescription(p, true, this);
                break;
            case Parameter::KindValue:
                widget = new WPValue(p, true, this);
                break;
            case Parameter::KindBool:
                widget = new WPBool(p, true, this);
                break;
            default:
                // Money and unknown kinds have no editor.
                continue;
            }
        }
        // The widget is set by now: the continue statements above, also the one inside the switch,
        // go on to the next parameter of the loop.
        parameterWidgets.append(widget);
        propertiesLayout->addWidget(widget);
        connect(widget, &ParameterWidget::sigChange, this, &CompositionProperties::parameterValueChange);
        // Both combination types are refreshed after a value list changes. The material one is
        // hidden here but still belongs to the dependent editors, so its value is updated too.
        if (p->getModifyType() == Parameter::CombinationList) {
            dependentWidgets.append(widget);
        } else if (p->getModifyType() == Parameter::MaterialCombinationList) {
            dependentWidgets.append(widget);
            widget->hide();
        }
    }
    // Added last, so that it takes the spare height below the editors and keeps them together at
    // the top. The pointer is kept because clearParameterWidgets has to remove it.
    spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    propertiesLayout->addItem(spacer);
}

void CompositionProperties::clearParameterWidgets()
{
    for (ParameterWidget* widget : parameterWidgets) {
        if (propertiesLayout)
            propertiesLayout->removeWidget(widget);
        // The editor that has just signalled may still be on the stack: the event loop deletes it.
        disconnect(widget, nullptr, this, nullptr);
        // Deletion waits for the event loop, and until then the editor is still a child of the
        // panel, so it is hidden at once.
        widget->hide();
        widget->deleteLater();
    }
    if (spacer) {
        if (propertiesLayout)
            propertiesLayout->removeItem(spacer);
        // Removing an item from a layout does not delete it, and a spacer is no QObject with a
        // parent to do so. Resetting the pointer keeps the next clearing from deleting it twice.
        delete spacer;
        spacer = nullptr;
    }
    parameterWidgets.clear();
    dependentWidgets.clear();
}

void CompositionProperties::parameterValueChange()
{
    // Only this panel's own editors may issue the command: any other sender is ignored.
    auto* widget = qobject_cast<ParameterWidget*>(sender());
    // A direct call has no sender and returns silently; a warning is logged when a real but
    // foreign object sent the signal. Cleared editors are no longer in the list and fail this test
    // as well.
    if (!widget || !parameterWidgets.contains(widget)) {
        if (sender())
            ZOK_LOG(EMessage::WARN, QStringLiteral("Wywołanie slotu przez nie uprawniony obiekt"));
        return;
    }
    // Holding a shared pointer of its own keeps the parameter valid below, even if running the
    // command leads to the editors being rebuilt.
    const std::shared_ptr<Parameter> changed = widget->getParameter();
    if (!changed) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("!!!Parameter param is NULL"));
        return;
    }
    if (commandManager)
        commandManager->execute(
            std::make_shared<cmd::ChangeParameters>(libraryManager, designer, selectedCompositions, changed));

    // Comes after the command, so the dependent editors refresh once the new choice has been
    // passed on. Changes to parameters of other types do not refresh them.
    if (changed->getModifyType() == Parameter::ValueList)
        for (ParameterWidget* dependent : dependentWidgets)
            dependent->updateCurrentValue();
}

void CompositionProperties::slotClose(bool force)
{
    // Each edit was already issued as a command when it was made, so closing has nothing left to
    // apply.
    Q_UNUSED(force);
}

void CompositionProperties::slotCancel(bool force)
{
    // Cancelling does not take back the commands already issued.
    Q_UNUSED(force);
}
