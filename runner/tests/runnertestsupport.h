#pragma once

// Settings and files that the tests of the program's start-up share.

#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/zokfile_testutil.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace runnertest {

/// A library data base file whose header gives the library version.
inline QByteArray libraryWithVersion(int version)
{
    LibraryHeaderData record;
    record.name = QStringLiteral("lib%1").arg(version);
    record.version = version;
    zokfiletest::ContainerBytes container;
    container.tag = 0x44415441;
    container.formatVersion = 105;
    container.signatureBlock = zokfiletest::int32(0) + zokfiletest::byteArray(QByteArray());
    container.hasRecord = true;
    container.record = record.serialize();
    container.rawBody = QByteArray(16, '\0');
    return container.bytes();
}

/// "Update/The frequency of update check" set to no check at all: a program started by a test then runs
/// no update task, which would make its window ask before an interrupt closes it.
inline QVariant updateCheckNever()
{
    SelectionList never = Settings::getInstance()
                              ->getValue(QStringLiteral("Update/The frequency of update check"))
                              .value<SelectionList>();
    never.setCurrent(-1);
    return QVariant::fromValue(never);
}

} // namespace runnertest
