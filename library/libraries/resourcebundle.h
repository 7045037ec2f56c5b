#pragma once

#include "partsbin_export.h"

#include <QByteArray>
#include <QString>

#include <memory>

/// A bundle of compiled resources (the binary output of the toolkit's resource compiler) registered
/// at the resource root. The toolkit trusts every offset of such data, so a bundle read from a file
/// is registered only when check accepts it. A registration keeps its bytes alive and is released
/// when the last holder drops it.
class PARTSBIN_EXPORT ResourceBundle
{
public:
    /// Deepest folder nesting accepted.
    static constexpr int MAX_DEPTH = 64;
    /// Most tree nodes visited.
    static constexpr qint64 MAX_NODES = 1 << 20;

    /// True when the data is a well-formed bundle: the magic "qres", format 1 to 3, every node,
    /// name and payload inside the buffer, children stored after their parent, a bounded node count
    /// and depth, and no compressed payload declaring more than StreamLimits::MAX_INFLATE_RATIO
    /// allows. The reason for a refusal goes to fault.
    static bool check(const QByteArray& data, QString* fault = nullptr);

    /// Registers the data at the resource root when check accepts it and logs "Register resource
    /// %1:%2" (owner, 1 registered or 0 not) at INFO. Null when nothing was registered.
    static std::shared_ptr<ResourceBundle> registerBundle(const QByteArray& data, const QString& owner);

    ~ResourceBundle();
    ResourceBundle(const ResourceBundle&) = delete;
    ResourceBundle& operator=(const ResourceBundle&) = delete;

    const QByteArray& data() const { return bytes; }

private:
    explicit ResourceBundle(const QByteArray& data);

    const QByteArray bytes;
};
