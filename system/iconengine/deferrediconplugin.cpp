// The engine plugin of icons made from the program's resource PNG files: it hands each new icon of such a
// file to the deferring engine of the foundation library (see LazyResourceIcons), or to none, and Qt's own
// engine then reads the file at once.
#include "system/lazyresourceicons.h"

#include <QIconEnginePlugin>

class DeferredIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "deferredicons.json")

public:
    QIconEngine* create(const QString& fileName) override { return LazyResourceIcons::engineFor(fileName); }
};

#include "deferrediconplugin.moc"
