#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <memory>

/// A group of components moved, scaled and selected as one (component type 11). Groups may contain
/// groups: a member group knows its parent only weakly, so nested groups never keep each other alive.
/// A group has no item of its own; its extent is the union of its members'.
class CORPUS_EXPORT GroupSheet : public SheetComponent
{
public:
    GroupSheet();
    /// Copies of the members (new ids); no parent.
    GroupSheet(const GroupSheet& other);
    ~GroupSheet() override;

    /// One rectangle around the members, no handles.
    void select() override;
    void translate(const QVector2D& v, bool withClones) override;
    /// Scales every member by s / the group's scale about the group's top-left corner; the group's
    /// own scale stays.
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    bool containsGraphicsItem(QGraphicsItem* item) override;
    void updateSelections() override;
    /// Takes a component that belongs to no group yet.
    void connectComponent(SheetComponentPtr component) override;
    void unconnectComponent(SheetComponentPtr component) override;
    /// The union of the members' extents, in scene coordinates.
    QRectF getBoundingRect() override;
    QRectF getGlobalBoundingRect() override;
    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;

    /// Only the common data.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    void unconnectAllComponents();
    QList<SheetComponentPtr> getGroupedComponents() const { return groupedComponents; }
    SheetComponentPtr getParentGroup() const { return parentGroup.lock(); }

private:
    QList<SheetComponentPtr> groupedComponents;
    std::weak_ptr<SheetComponent> parentGroup;
};
