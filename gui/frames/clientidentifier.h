#pragma once

#include "workbench_export.h"

#include <QString>

/// The opaque identifier this installation gives the maker's web service: a random UUID kept in the
/// file "client-id" of the per-user data folder, made on first use.
class WORKBENCH_EXPORT ClientIdentifier
{
public:
    static constexpr const char* FILE_NAME = "client-id";

    /// The identifier of the per-user data folder (System::getUserAppDataPath).
    static QString value();
    /// The identifier kept in the folder: a stored UUID is returned as it is; a missing, damaged or
    /// foreign file is replaced by a new UUID, written to a sibling file and renamed over the old one.
    /// When the folder cannot take the file the new UUID is still returned (and logged).
    static QString valueIn(const QString& folder);

private:
    ClientIdentifier() = delete;
};
