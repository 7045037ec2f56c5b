#pragma once

#include "workbench_export.h"

#include <QString>
#include <QWidget>

#include <memory>

class CompositionData;
class LibraryManager;

namespace Ui {
class CompositionDetail;
}

/// The preview under the library trees: the 3D miniature, the electric symbol picture, the name and
/// the catalogue code of the selected library entry, or the name and header thumbnail of a selected
/// composition or project file. User-interface thread only.
class WORKBENCH_EXPORT CompositionDetail : public QWidget
{
    Q_OBJECT

public:
    /// The manager is not owned; without one the pictures of entries stay empty.
    explicit CompositionDetail(LibraryManager* manager, QWidget* parent = nullptr);
    ~CompositionDetail() override;

    /// Shows the entry's translated name, its library thumbnail, its electric picture (the symbol label
    /// is hidden when it has none) and its "serialNumber" text. An empty entry changes nothing.
    void showCompositionData(const std::shared_ptr<CompositionData>& entry);
    /// Shows a composition or project file: its base name and the thumbnail of its header (only the
    /// header is read); the symbol label and the code are hidden. A path without a file changes nothing.
    void showFile(const QString& path);

private:
    Ui::CompositionDetail* form = nullptr;
    LibraryManager* libraryManager = nullptr;
};
