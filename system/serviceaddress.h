#pragma once

#include "foundation_export.h"

#include <QString>
#include <QUrl>

/// The one place that knows where the maker's web service lives: the environment variable
/// ZOK2_SERVICE_URL when it holds an absolute http or https address, else the address built into
/// the program (https). Callers append their paths to it; TLS follows the address's scheme.
class FOUNDATION_EXPORT ServiceAddress
{
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "ZOK2_SERVICE_URL";

    /// The base address without a trailing slash.
    static QUrl baseUrl();
    /// baseUrl as text, for building page and form addresses.
    static QString baseAddress();
    /// The base address followed by "/" and the given path (a leading slash of the path is dropped).
    static QUrl resolve(const QString& path);
    /// The address built into the program.
    static QString defaultAddress();

    /// True for an absolute http or https address with a host.
    static bool isUsable(const QUrl& url);

private:
    ServiceAddress() = delete;
};
