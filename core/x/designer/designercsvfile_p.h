#pragma once

// Internal to the table designers (DesignerExport, DesignerPrice): writing their CSV through a file
// task and telling the user how the write ended. Not part of the library's public headers.

#include "core/x/designer/designer.h"
#include "io/files/otherfile.h"
#include "system/settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace designercsv {

/// One of the texts below, translated in the designer class's own context (as its tr() would). lupdate cannot
/// follow a template's tr(): each designer's file lists the texts for it (QT_TRANSLATE_NOOP).
template <class TableDesigner> QString text(const char* source)
{
    return QCoreApplication::translate(TableDesigner::staticMetaObject.className(), source);
}

/// Remembers the folder, announces the task, then serializes (`serialize` returns the CSV bytes) and
/// starts the write; false for an empty path or a write that could not start. `writeReported` is set
/// by the designer's finishedFileWrite slot.
template <class TableDesigner, class Serialize>
bool startCsvWrite(TableDesigner* designer, const QString& path, bool& writeReported, Serialize serialize)
{
    if (path.isEmpty())
        return false;
    Settings::getInstance()->setValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR"),
                                      QFileInfo(path).absoluteDir().absolutePath());
    auto file = std::make_shared<OtherFile>();
    emit designer->signalNewTask(file.get());
    const QByteArray bytes = serialize();
    writeReported = false;
    const int result = file->write(path, bytes, designer, SLOT(finishedFileWrite(std::shared_ptr<BaseFile>)), 0);
    if (result != 0) {
        // The write never started; tell the user unless the task already did.
        if (!writeReported)
            emit designer->showWanToolTipMessage(text<TableDesigner>("CSV file is not saved!"), true);
        return false;
    }
    return true;
}

/// The end of a write started by startCsvWrite: success only when the task completed without error.
template <class TableDesigner>
void reportCsvWrite(TableDesigner* designer, const std::shared_ptr<BaseFile>& bf, bool& writeReported)
{
    writeReported = true;
    if (bf && (bf->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR)) == BaseFile::STATUS_COMPLETE)
        emit designer->showToolTipMessage(text<TableDesigner>("CSV file saved"), true);
    else
        emit designer->showWanToolTipMessage(text<TableDesigner>("CSV file is not saved!"), true);
}

} // namespace designercsv
