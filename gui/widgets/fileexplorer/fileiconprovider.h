#pragma once

#include "gadgets_export.h"

#include <QFileIconProvider>
#include <QIcon>

/// Shows project, complex-project and composition files by the thumbnail of their container header
/// (one header read per file, never the body); other entries and unreadable headers get the
/// toolkit's icon. Keeps no state, so the file-system model may call it from its own thread.
class GADGETS_EXPORT FileIconProvider : public QFileIconProvider
{
public:
    FileIconProvider() = default;
    QIcon icon(const QFileInfo& info) const override;
    using QFileIconProvider::icon;

    /// The header thumbnail of a container file; a null image when the file is no container of the
    /// three kinds, has no readable header or has no thumbnail. ok tells whether a header was read.
    static QImage headerThumbnail(const QFileInfo& info, bool* ok = nullptr);
};
