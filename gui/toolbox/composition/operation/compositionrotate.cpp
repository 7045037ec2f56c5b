/*
 * Turns the chosen compositions live while the panel is open and, on close, either puts them back
 * or records the turn as a command. Typed angles arrive in changeAngle, which rotates the
 * compositions itself; a turn made in the designer arrives in rotationFromDesigner, which brings
 * the editors into step. Both append to rotationHistory and move lastX, lastY and lastZ, the
 * values from which the next difference is measured. The placements saved at opening are the base
 * for both Cancel and the recorded step.
 */
#include "gui/toolbox/composition/operation/compositionrotate.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/rotate.h"
#include "command/commandmanager.h"
#include "core/x/designer/designer3d.h"
#include "gui/toolbox/component/cangle.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "system/exceptions/baseexception.h"

#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>

namespace {

constexpr float degreeToRadian = 0.017453292f;
constexpr double radianToDegree = 57.29577951308232;

/// The product a·b of two quaternions (b applied first).
gp_Quaternion product(const gp_Quaternion& a, const gp_Quaternion& b)
{
    // Two quarter turns about Z, each (0, 0, 0.7071, 0.7071), give Z = 0.5 + 0.5 = 1 and W = 0.5 -
    // 0.5 = 0, which is a half turn. The order of the arguments matters as soon as the axes
    // differ.
    return gp_Quaternion(a.X() * b.W() + a.W() * b.X() + a.Y() * b.Z() - a.Z() * b.Y(),
                         a.Y() * b.W() + a.W() * b.Y() + a.Z() * b.X() - a.X() * b.Z(),
                         a.Z() * b.W() + a.W() * b.Z() + a.X() * b.Y() - a.Y() * b.X(),
                         a.W() * b.W() - a.X() * b.X() - a.Y() * b.Y() - a.Z() * b.Z());
}

/// The inverse, also of a quaternion that is not of unit length.
gp_Quaternion inverse(const gp_Quaternion& q)
{
    const double norm = q.SquareNorm();
    // A zero quaternion has no inverse; handing it back avoids a division by zero. Otherwise (0,
    // 0, 0, 2) has the squared length 4 and gives W = 2 / 4 = 0.5, so the product of the two is 1.
    if (norm <= 0.0)
        return q;
    return gp_Quaternion(-q.X() / norm, -q.Y() / norm, -q.Z() / norm, q.W() / norm);
}

/// The same turn: q and -q are equal rotations.
bool sameRotation(const gp_Quaternion& a, const gp_Quaternion& b)
{
    // For unit quaternions this is the cosine of half the angle between the two turns, so 1 and -1
    // both mean equal. The tolerance of 1e-12 lets a difference of about 2.8e-6 radians pass as
    // equal.
    const double dot = a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z() + a.W() * b.W();
    return std::fabs(std::fabs(dot) - 1.0) < 1e-12;
}

CAngle* makeAngleEditor(QWidget* parent, const QString& title, const QString& colour)
{
    auto* editor = new CAngle(parent, title, true);
    editor->setStyleSheet(QStringLiteral("DoubleSpinBox { background-color: rgba(%1, 1) } ").arg(colour));
    return editor;
}

} // namespace

CompositionRotate::CompositionRotate(QList<QAction*> actions, Designer* designer, QList<CompositionPtr> compositions,
                                     CommandManager* commandManager, QWidget* parent)
    : CompositionOperation(actions, designer, compositions, commandManager, parent, true)
{
    // Only the 3D designer turns compositions: any other is refused before the panel changes anything.
    if (!designer)
        throw BaseException(int(0x80000000), 0x06000000, Designer::KIND_3D, QStringLiteral("Wrong designer type"),
                            __LINE__, QStringLiteral(__FILE__), QStringLiteral("CompositionRotate"));
    Designer3D* designer3D = designer->asDesigner3D();

    // The constructor's parameter hides the member of the same name, so this-> is needed to reach
    // the panel's own list. The placements are saved before the signals are connected, so no turn
    // handled by this panel can precede them.
    for (const CompositionPtr& composition : this->compositions) {
        if (!composition)
            continue;
        opening.append(qMakePair(composition, composition->getPlacement()));
        for (const CompositionPtr& child : composition->getAllLevelsCompositions(false))
            if (child)
                opening.append(qMakePair(child, child->getPlacement()));
    }

    titleLabel->setText(this->compositions.size() > 1 ? tr("Compositions rotate") : tr("Composition rotate"));
    auto* page = new CToolList(tr("Axes of rotation"), toolBox, QVariant(0));
    toolBox->addCToolList(page);

    connect(designer, &Designer::signalSelectedObjectRotated, this, &CompositionRotate::rotationFromDesigner);

    // The baselines start at zero, so the first change of an editor is applied with its full
    // value, whatever orientation the composition already has.
    lastX = lastY = lastZ = 0.0f;
    angleX = makeAngleEditor(page, tr("Angle OX"), QStringLiteral("255, 169, 169"));
    angleY = makeAngleEditor(page, tr("Angle OY"), QStringLiteral("169, 255, 169"));
    angleZ = makeAngleEditor(page, tr("Angle OZ"), QStringLiteral("169, 169, 255"));
    for (CAngle* editor : {angleX, angleY, angleZ}) {
        page->addTool(editor);
        connect(editor, &CAngle::signalChange, this, &CompositionRotate::changeAngle);
    }

    resetButton = new QToolButton(page);
    resetButton->setText(tr("Reset"));
    resetButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resetButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    page->addWidget(resetButton);
    connect(resetButton, &QToolButton::clicked, this, &CompositionRotate::resetAngles);

    designer->setLeftBtnMouseState(Designer::LBMS_ROTATE_SELECTION);
    if (!this->compositions.isEmpty())
        designer3D->enableRotationOrbits(this->compositions.first());
}

CompositionRotate::~CompositionRotate() = default;

gp_Quaternion CompositionRotate::getLastRotationDelta()
{
    // Takes the difference while lastX, lastY and lastZ still hold the previous values. The angles
    // are about the fixed axes X, then Y, then Z: going from 30 to 45 degrees on X gives 15
    // degrees, or about 0.2618 radians.
    gp_Quaternion delta;
    delta.SetEulerAngles(gp_Extrinsic_XYZ, double(float(angleX->getValue() - lastX) * degreeToRadian),
                         double(float(angleY->getValue() - lastY) * degreeToRadian),
                         double(float(angleZ->getValue() - lastZ) * degreeToRadian));
    return delta;
}

gp_Quaternion CompositionRotate::getTotalRotation() const
{
    // Starts from the identity, which is also the result for an empty history. Each later turn is
    // multiplied on the left, so the history q1, q2 gives q2·q1 and q1 acts first.
    gp_Quaternion total(0.0, 0.0, 0.0, 1.0);
    for (const gp_Quaternion& q : rotationHistory)
        total = product(q, total);
    return total;
}

void CompositionRotate::changeAngle()
{
    // The compositions already carry the earlier turns, so they are rotated by the difference
    // alone. Passing the editors' full values would apply the earlier angles again.
    const double dx = angleX->getValue() - double(lastX);
    const double dy = angleY->getValue() - double(lastY);
    const double dz = angleZ->getValue() - double(lastZ);
    for (const CompositionPtr& composition : compositions) {
        if (!composition)
            continue;
        composition->rotate(float(dx), float(dy), float(dz));
        composition->updateTransformations(true);
    }
    // Must come before the three assignments below: getLastRotationDelta measures against the old
    // baselines and would return no turn once they have moved.
    rotationHistory.append(getLastRotationDelta());
    lastX = float(angleX->getValue());
    lastY = float(angleY->getValue());
    lastZ = float(angleZ->getValue());
    refresh();
}

void CompositionRotate::rotationFromDesigner(gp_Quaternion rotation)
{
    double x = 0.0, y = 0.0, z = 0.0;
    rotation.GetEulerAngles(gp_Extrinsic_XYZ, x, y, z);
    // The editors hold the whole turn since opening: what was applied before plus the gizmo's turn.
    const double values[3] = {double(lastX) + x * radianToDegree, double(lastY) + y * radianToDegree,
                              double(lastZ) + z * radianToDegree};
    CAngle* editors[3] = {angleX, angleY, angleZ};
    for (int i = 0; i < 3; ++i) {
        // Without the blocker a change signal from the editor would run changeAngle, which would
        // rotate the compositions by the same turn once more.
        QSignalBlocker blocker(editors[i]);
        editors[i]->setValue(values[i]);
    }
    rotationHistory.append(rotation);
    // Read back from the editors instead of from values, so that the next difference starts from
    // exactly what the editors report.
    lastX = float(angleX->getValue());
    lastY = float(angleY->getValue());
    lastZ = float(angleZ->getValue());
}

void CompositionRotate::resetAngles()
{
    // The editors are silenced so that going back to zero does not count as a turn of its own;
    // resetRotation below does the work on the compositions.
    for (CAngle* editor : {angleX, angleY, angleZ}) {
        QSignalBlocker blocker(editor);
        editor->setValue(0.0);
    }
    rotationHistory.clear();
    lastX = lastY = lastZ = 0.0f;
    for (const CompositionPtr& composition : compositions)
        if (composition)
            composition->resetRotation();
    refresh();
}

void CompositionRotate::restoreOpeningPlacements()
{
    for (const auto& saved : opening)
        saved.first->setPlacement(saved.second);
    // Runs after every saved placement is back, so the update works on the restored trees and not
    // on half-restored ones.
    for (const CompositionPtr& composition : compositions)
        if (composition)
            composition->updateTransformations(true);
}

void CompositionRotate::recordRotation()
{
    // Each composition's turn from its opening orientation to the present one; a reset makes them
    // differ between compositions.
    QList<CompositionPtr> turned;
    QList<gp_Quaternion> turns;
    for (const auto& saved : opening) {
        // The saved list also holds descendants, which are left out unless they are selected
        // themselves. The second test keeps a composition that was saved twice from getting two
        // turns.
        if (!compositions.contains(saved.first) || turned.contains(saved.first))
            continue;
        turned << saved.first;
        // Present = turn · opening, so the turn is present · inverse(opening). A composition
        // opened at 30 degrees about Z and now at 75 gives 45 degrees about Z.
        turns << product(saved.first->getPlacement().getOrientation(), inverse(saved.second.getOrientation()));
    }
    bool alike = true;
    for (const gp_Quaternion& turn : turns)
        alike = alike && sameRotation(turn, turns.first());

    // The step is made from the exact placements at opening, so its undo gives them back exactly.
    restoreOpeningPlacements();
    if (!commandManager)
        return;
    std::shared_ptr<cmd::Base> step;
    // One command serves the whole list when the turns agree. After a reset, compositions opened
    // at 30 and 60 degrees about Z have turns of -30 and -60, so each gets its own command inside
    // one container, which is a single step for the manager.
    if (turns.isEmpty() || alike) {
        const gp_Quaternion turn = turns.isEmpty() ? getTotalRotation() : turns.first();
        step = std::make_shared<cmd::Rotate>(compositions, turn, designer, true);
    } else {
        auto container = std::make_shared<cmd::CommandContainer>(designer, true);
        for (int i = 0; i < turned.size(); ++i)
            container->append(
                std::make_shared<cmd::Rotate>(QList<CompositionPtr>{turned.at(i)}, turns.at(i), designer, true));
        container->setName(tr("Rotate"));
        step = container;
    }
    commandManager->execute(step);
}

void CompositionRotate::slotClose(bool force)
{
    // The placements are settled before the base class closes the panel, while the panel still has
    // its compositions and designer to work with.
    if (cancelled)
        restoreOpeningPlacements();
    else
        recordRotation();
    CompositionOperation::slotClose(force);
    if (hasDesigner() && designer->getDesignerType() == Designer::DESIGNER_3D)
        designer->asDesigner3D()->disableRotationOrbits();
}
