#pragma once

// Stand-ins for tests of the document model. Production code never includes
// this file.

#include "core/model/projects/composition.h"

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>

#include <memory>

/// A composition whose abstract operations are trivial: its box and
/// sub-compositions are filled directly, it moves only its placement, and it
/// counts updateTransformations calls.
class TestComposition : public Composition
{
public:
    static std::shared_ptr<TestComposition> make(const QString& name = QStringLiteral("test"))
    {
        auto composition = std::make_shared<TestComposition>();
        composition->compositionName = name;
        return composition;
    }

    /// A composition whose own box runs from min to max.
    static std::shared_ptr<TestComposition> withBox(const gp_Pnt& min, const gp_Pnt& max,
                                                    const QString& name = QStringLiteral("test"))
    {
        auto composition = make(name);
        composition->setBox(min, max);
        return composition;
    }

    void setBox(const gp_Pnt& min, const gp_Pnt& max)
    {
        boundingBox.SetVoid();
        boundingBox.Add(min);
        boundingBox.Add(max);
    }

    /// Appends the child and makes this its parent.
    void addChild(const CompositionPtr& child)
    {
        compositions.append(child);
        child->setParentComposition(shared_from_this());
    }

    void setTransparencyOn(bool value) { transparencyOn = value; }
    void setName(const QString& value) { compositionName = value; }
    bool getTransformationsBlocked() const { return transformationsBlocked; }
    bool isBoundingBoxOutdated() const { return recalculateBoundingBoxLater; }
    void clearBoundingBoxOutdated() { recalculateBoundingBoxLater = false; }
    opencascade::handle<AIS_InteractiveObject> getSelectionBox() const { return selectionBox; }
    QMutex* getContextMutex() const { return contextMutex; }

    void translate(const gp_Vec& vector, bool) override
    {
        if (!transformationsBlocked)
            placement.translate(vector);
    }

    std::shared_ptr<Object3D> clone() override
    {
        auto copy = make(compositionName);
        copy->boundingBox = boundingBox;
        copy->transparencyOn = transparencyOn;
        copy->placement = placement;
        return copy;
    }

    void updateContext(bool) override { ++updateContextCalls; }
    void clearContext(bool) override { ++clearContextCalls; }
    void recalculateBoundingBox(gp_Trsf) override {}

    Bnd_Box getBoundingBox(bool, bool transformed) override
    {
        if (transformed && !boundingBox.IsVoid())
            return boundingBox.Transformed(placement.getTransformation());
        return boundingBox;
    }

    void updateTransformations(bool) override
    {
        ++updateTransformationsCalls;
        if (!selectionBox.IsNull())
            selectionBox->SetLocalTransformation(placement.getTransformation());
    }

    int updateTransformationsCalls = 0;
    int updateContextCalls = 0;
    int clearContextCalls = 0;
};

// ---- Stand-ins for the selection manager's callers: a project, scheme components, sheet
// components and bonds that record the select and unselect calls they receive.

#include "core/model/projects/compositionbond.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QList>
#include <QRectF>

/// How often a stand-in was selected and unselected.
struct SelectionCalls
{
    int selects = 0;
    int unselects = 0;
};

/// A project whose top-level objects are filled directly.
class TestProject : public Project
{
public:
    void addObject(const std::shared_ptr<Object3D>& object) { objects3D.append(object); }
    ProjectPtr clone() override { return nullptr; }
};

/// A scheme component of the given kind that draws nothing and records its selection calls.
template <typename Kind> class TestElectric : public Kind
{
public:
    void select() override
    {
        ++calls.selects;
        Kind::select();
    }
    void unselect() override
    {
        ++calls.unselects;
        Kind::unselect();
    }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    SelectionCalls calls;
};

using TestElectricNode = TestElectric<ElectricNode>;
using TestElectricWire = TestElectric<ElectricWire>;
using TestElectricLabel = TestElectric<ElectricLabel>;
using TestElectricBlock = TestElectric<ElectricBlock>;
using TestElectricGroup = TestElectric<ElectricGroup>;

class TestElectricElement : public TestElectric<ElectricElement>
{
public:
    void setGrouped(bool value) { grouped = value; }
};

/// A scheme whose component lists are filled directly.
class TestElectricScheme : public ElectricScheme
{
public:
    void add(const std::shared_ptr<ElectricNode>& c) { nodes.append(c); }
    void add(const std::shared_ptr<ElectricWire>& c) { wires.append(c); }
    void add(const std::shared_ptr<ElectricElement>& c) { elements.append(c); }
    void add(const std::shared_ptr<ElectricLabel>& c) { labels.append(c); }
    void add(const std::shared_ptr<ElectricBlock>& c) { blocks.append(c); }
    void add(const std::shared_ptr<ElectricGroup>& c) { groups.append(c); }
};

class TestSheetComponent : public SheetComponent
{
public:
    void select() override
    {
        ++calls.selects;
        SheetComponent::select();
    }
    void unselect() override
    {
        ++calls.unselects;
        SheetComponent::unselect();
    }

    /// Makes the components one clone family: each is cloned and knows all the others.
    static void makeFamily(const QList<std::shared_ptr<TestSheetComponent>>& family)
    {
        for (const auto& member : family) {
            member->cloned = true;
            member->cloneFamily.reset();
        }
        for (const auto& member : family)
            family.first()->connectClone(member);
    }

    SelectionCalls calls;
};

/// A sheet whose component list is filled directly.
class TestSheet : public Sheet
{
public:
    void add(const std::shared_ptr<SheetComponent>& component) { components.append(component); }
};

class TestCompositionBond : public CompositionBond
{
public:
    void select() override
    {
        ++calls.selects;
        CompositionBond::select();
    }
    void unselect() override
    {
        ++calls.unselects;
        CompositionBond::unselect();
    }

    SelectionCalls calls;
};
