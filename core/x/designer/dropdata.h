#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/cuid.h"

#include <QString>
#include <QUuid>

class QMimeData;

/// What a drag carries for a designer, read from its formats in one place. Damaged parts are marked
/// unreadable instead of throwing; the designer announces and reports nothing for them.
struct VIEWCRAFT_EXPORT DropData
{
    /// "uuid": the identity of one drag (null when absent or unreadable).
    bool hasUuid = false;
    QUuid uuid;
    /// "CUID": a library identity in a stream of version 12.
    bool hasCuid = false;
    bool cuidRead = false;
    CUID cuid;
    /// "ASSISTANT_ID": decimal text; -1 when absent, 0 when not a number.
    bool hasAssistantId = false;
    int assistantId = -1;
    /// "CompositionFilePath": one QString in a stream of version 12.
    bool hasCompositionFilePath = false;
    bool compositionFilePathRead = false;
    QString compositionFilePath;
    /// URL list: the local file of the first URL.
    bool hasUrls = false;
    QString urlFile;
    /// "FileName" as UTF-8 text (empty when absent).
    QString fileName;
    /// Why a part could not be read (empty when everything read).
    QString error;

    /// The file a drag offers: the first URL's local file, otherwise "FileName".
    QString offeredFile() const { return hasUrls ? urlFile : fileName; }
    /// The offered file is a composition file (".ycf" in any case).
    bool offersCompositionFile() const;
    /// The offered file is a STEP or IGES model (".step", ".stp", ".iges", ".igs" in any case), which
    /// the 3D view imports.
    bool offersModelFile() const;
    /// The same test on a file name.
    static bool isModelFileName(const QString& name);
};

/// Reads every format a designer understands; never throws.
VIEWCRAFT_EXPORT DropData decodeDropData(const QMimeData* data);
