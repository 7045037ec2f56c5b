#include "system/settings/settings.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settingsdefaults.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/unit.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <QEvent>
#include <QSettings>
#include <QThread>

namespace {

const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");
const QString accelerationKey = QStringLiteral("Sheets/Hardware acceleration");
const QString occlusionKey = QStringLiteral("Sheets/Enable Hardware Occlusion Queries");

// The toolkit's settings object also flushes from its owner thread's event loop; that flush must
// wait for the store's lock like every other access.
class LockedSettings : public QSettings
{
public:
    explicit LockedSettings(QMutex* mutex)
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2")),
          mutex(mutex)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            QMutexLocker lock(mutex);
            return QSettings::event(event);
        }
        return QSettings::event(event);
    }

private:
    QMutex* mutex;
};

bool isTypedValue(int type)
{
    return type == qMetaTypeId<TypeInt>() || type == qMetaTypeId<TypeDouble>() ||
           type == qMetaTypeId<SelectionList>() || type == qMetaTypeId<VariantSelectionList>() ||
           type == qMetaTypeId<Unit>();
}

// The toolkit keeps a typed value whose stored bytes ended early as a valid variant; only the value
// itself knows that its fields are not what was written.
bool isIntactTypedValue(const QVariant& value)
{
    const int type = value.userType();
    if (type == qMetaTypeId<TypeInt>())
        return value.value<TypeInt>().isIntact();
    if (type == qMetaTypeId<TypeDouble>())
        return value.value<TypeDouble>().isIntact();
    if (type == qMetaTypeId<SelectionList>())
        return value.value<SelectionList>().isIntact();
    if (type == qMetaTypeId<VariantSelectionList>())
        return value.value<VariantSelectionList>().isIntact();
    if (type == qMetaTypeId<Unit>())
        return value.value<Unit>().isIntact();
    return false;
}

} // namespace

Settings* Settings::settings = nullptr;
QHash<QString, QVariant>* Settings::defaultValue = new QHash<QString, QVariant>();

Settings* Settings::getInstance()
{
    static Settings* const instance = [] {
        settings = new Settings();
        return settings;
    }();
    return instance;
}

Settings::Settings()
{
    registerValueTypes();
    store = new LockedSettings(&mutex);
    initializeDefaultValue();
}

Settings::~Settings()
{
    delete store;
}

void Settings::registerValueTypes()
{
    // The INI reader rebuilds a stored variant by its type name; a type whose stream operations are
    // not known by then reads back invalid.
    qRegisterMetaTypeStreamOperators<Unit>("Unit");
    qRegisterMetaTypeStreamOperators<SelectionList>("SelectionList");
    qRegisterMetaTypeStreamOperators<VariantSelectionList>("VariantSelectionList");
    qRegisterMetaTypeStreamOperators<TypeInt>("TypeInt");
    qRegisterMetaTypeStreamOperators<TypeDouble>("TypeDouble");
    // Named colours are defaults of two keys; without a stream form a stored one would be lost.
    qRegisterMetaTypeStreamOperators<Qt::GlobalColor>("Qt::GlobalColor");
}

void Settings::initializeDefaultValue()
{
    const QString programDir = System::getInstance()->getExecuteDirPath();
    for (const SettingsDefaults::Entry& entry : SettingsDefaults::table(programDir, System::getUserAppDataPath()))
        defaultValue->insert(entry.key, entry.value);

    {
        // Stored once, the library paths keep pointing at the same folders when the program moves.
        QMutexLocker lock(&mutex);
        for (const QString& key : SettingsDefaults::libraryPathKeys()) {
            if (!store->value(key).isValid())
                store->setValue(key, SettingsDefaults::valueOf(key, defaultValue->value(key)));
        }
        store->sync();
    }

    // A store holding occlusion queries off with acceleration 1 gets the defaults "queries on,
    // acceleration 2"; the stored values stay, so the change shows only once the user restores.
    const QVariant acceleration = getValue(accelerationKey);
    if (!acceleration.canConvert<TypeInt>())
        return;
    TypeInt accelerationValue = acceleration.value<TypeInt>();
    const bool occlusion = getValue(occlusionKey).toBool();
    if (!occlusion && accelerationValue.getValue() == 1) {
        defaultValue->insert(occlusionKey, QVariant(true));
        accelerationValue.setValue(2);
        defaultValue->insert(accelerationKey, QVariant::fromValue(accelerationValue));
    }
}

QVariant Settings::getValue(const QString& key)
{
    const auto found = defaultValue->constFind(key);
    const bool hasDefault = found != defaultValue->constEnd();
    const QVariant fallback = hasDefault ? SettingsDefaults::valueOf(key, found.value()) : QVariant();
    bool readable = false;
    QVariant value;
    {
        QMutexLocker lock(&mutex);
        value = readLocked(key, fallback, &readable);
    }
    if (readable)
        return value;

    ZOK_LOG(EMessage::ERR,
            QStringLiteral("Problem z odczytem wartości z pliku ustawień lub brak zdefiniowania domyslnej wartości; "
                           "klucz: ") +
                key);
    if (hasDefault)
        return fallback;
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, 1,
              QStringLiteral("Niezdefiniowana domyslna wartosc klucza: ") + key);
}

QVariant Settings::readLocked(const QString& key, const QVariant& fallback, bool* readable)
{
    const QVariant value = store->value(key, fallback);
    // Callers take a typed value straight out of the variant; one of another kind (a hand-edited
    // file) or a damaged one would come out with meaningless fields.
    if (isTypedValue(fallback.userType()))
        *readable = value.userType() == fallback.userType() && isIntactTypedValue(value);
    else
        *readable = value.isValid();
    return value;
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    if (!defaultValue->contains(key))
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, 1,
                  QStringLiteral("Niezdefiniowana wartosc domyślna dla klucza: ") + key);
    bool kept = false;
    {
        QMutexLocker lock(&mutex);
        kept = writeLocked(key, value);
    }
    if (!kept)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, 1,
                  QStringLiteral("Problem z zapisem wartosci klucza: ") + key);
}

bool Settings::writeLocked(const QString& key, const QVariant& value)
{
    // The toolkit never clears a status once set: a status left by an earlier failure must not be
    // charged to this write, so a fresh object takes it.
    if (store->status() != QSettings::NoError)
        replaceStoreLocked();
    store->setValue(key, value);
    // The store object is never destroyed, so nothing else would write this before the process ends.
    store->sync();
    return keptAfterWriteLocked(key);
}

bool Settings::keptAfterWriteLocked(const QString& key)
{
    const QSettings::Status status = store->status();
    if (status == QSettings::NoError)
        return true;
    if (status != QSettings::FormatError)
        return false;
    // A format complaint comes from reading a damaged file, while the write rewrote the file whole:
    // a fresh object that reads the file tells whether the value is there.
    replaceStoreLocked();
    return store->status() == QSettings::NoError && store->contains(key);
}

void Settings::replaceStoreLocked()
{
    QSettings* old = store;
    store = new LockedSettings(&mutex);
    // Another thread's event loop may be about to deliver a flush request to the old object.
    if (old->thread() == QThread::currentThread())
        delete old;
    else
        old->deleteLater();
}

QStringList Settings::getKeys() const
{
    return defaultValue->keys();
}

void Settings::restore()
{
    const QVariant provider = getValue(providerKey);
    bool kept = false;
    {
        // One step, so that no reader sees the provider choice missing in between.
        QMutexLocker lock(&mutex);
        store->clear();
        kept = writeLocked(providerKey, provider);
    }
    if (!kept)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, 1,
                  QStringLiteral("Problem z zapisem wartosci klucza: ") + providerKey);
}

void Settings::restoreValue(const QString& key)
{
    setValue(key, SettingsDefaults::valueOf(key, defaultValue->value(key)));
}

void Settings::sync()
{
    QMutexLocker lock(&mutex);
    store->sync();
}
