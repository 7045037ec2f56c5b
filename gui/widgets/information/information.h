#pragma once

#include "gadgets_export.h"

#include <QIcon>
#include <QString>

#include <memory>

class Composition;
class ElectricComponent;
class Figure;
class Figure2d;
class Object3D;
class Project;
class SheetComponent;

// The one table of element kinds to display texts and icons: every tree, tab and panel names and
// pictures a model element through these functions. An out-parameter a kind does not set keeps the
// caller's value.

GADGETS_EXPORT void getInfo(std::shared_ptr<Composition> composition, QString& text, QIcon& icon);
GADGETS_EXPORT void getInfo(std::shared_ptr<Object3D> object, QString& text, QIcon& icon);
/// Throws BaseException for an unknown component type (before anything is written).
GADGETS_EXPORT void getInfo(std::shared_ptr<ElectricComponent> component, QString& text, QIcon& icon);
/// Sets the text only.
GADGETS_EXPORT void getInfo(std::shared_ptr<Figure> figure, QString& text, QIcon& icon);
/// Sets the text only.
GADGETS_EXPORT void getInfo(std::shared_ptr<Figure2d> figure, QString& text, QIcon& icon);
GADGETS_EXPORT void getInfo(std::shared_ptr<SheetComponent> component, QString& text, QIcon& icon);

GADGETS_EXPORT QIcon getProjectIcon(std::shared_ptr<Project> project);
GADGETS_EXPORT QIcon getComplexIcon();
GADGETS_EXPORT QIcon getElectricIcon();
GADGETS_EXPORT QIcon getModel3Dicon();
GADGETS_EXPORT QIcon getSheetIcon();
GADGETS_EXPORT QIcon getTableIcon();
GADGETS_EXPORT QIcon getValuationIcon();

/// Simplifies the text and cuts it to 1000 characters (997 and "...").
GADGETS_EXPORT void correctStringLength(QString& text);

/// The clone mark: two nested corner lines along the top and left edges and the icon at 13 x 13.
GADGETS_EXPORT QIcon cloneMarkIcon(const QIcon& icon);
