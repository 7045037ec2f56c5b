/*
 * Checks which base address the program uses for its service and how paths are joined to it.
 * ServiceUrlEnvironment sets or removes the environment variable for one scope, and ServiceAddress
 * is then asked for its answer while that object lives. The variable belongs to the whole process,
 * so the old state has to come back before the next case runs.
 */
#include "system/serviceaddress.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// Sets ZOK2_SERVICE_URL for one scope and puts the old value back afterwards.
class ServiceUrlEnvironment
{
public:
    // A null pointer removes the variable, while a pointer to an empty array sets it to empty. The
    // pointer is used only here, not kept.
    explicit ServiceUrlEnvironment(const QByteArray* value)
        : hadOld(qEnvironmentVariableIsSet(ServiceAddress::ENVIRONMENT_VARIABLE)),
          old(qgetenv(ServiceAddress::ENVIRONMENT_VARIABLE))
    {
        if (value)
            qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, *value);
        else
            qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
    }
    ~ServiceUrlEnvironment()
    {
        if (hadOld)
            qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, old);
        else
            qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
    }

private:
    // Needed besides old, because qgetenv() gives an empty array for an unset variable too.
    bool hadOld;
    QByteArray old;
};

} // namespace

TEST(ServiceAddress, builtInAddressUsesTls)
{
    const QUrl builtIn(ServiceAddress::defaultAddress());
    EXPECT_EQ(builtIn.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(ServiceAddress::isUsable(builtIn));
}

TEST(ServiceAddress, environmentOverridesOnlyWithAnHttpAddress)
{
    // The expected text is derived from defaultAddress(), so changing the built-in address doesn't
    // break these cases.
    const QString builtIn = QUrl(ServiceAddress::defaultAddress()).toString(QUrl::FullyEncoded);
    struct Case
    {
        const char* value; // null: variable unset
        QString expected;
    };
    const Case cases[] = {
        {nullptr, builtIn},
        {"", builtIn},
        {"http://127.0.0.1:8080", QStringLiteral("http://127.0.0.1:8080")},
        {"http://127.0.0.1:8080/api//", QStringLiteral("http://127.0.0.1:8080/api")},
        {"https://service.test/", QStringLiteral("https://service.test")},
        {"ftp://127.0.0.1/", builtIn},
        {"not an address", builtIn},
        {"http://", builtIn},
    };
    for (const Case& c : cases) {
        const QByteArray value(c.value ? c.value : "");
        // Declared inside the loop, so each case restores the variable before the next one sets
        // it.
        ServiceUrlEnvironment environment(c.value ? &value : nullptr);
        EXPECT_EQ(ServiceAddress::baseAddress(), c.expected) << (c.value ? c.value : "(unset)");
    }
}

TEST(ServiceAddress, resolveAppendsOnePath)
{
    // The base ends in a slash and the first path starts with one, yet just one may remain between
    // them. Ordinary relative URL resolution would let "/messages/0/" replace the whole path and
    // lose "/api". The slash at the end of the path stays.
    const QByteArray value("http://127.0.0.1:8080/api/");
    ServiceUrlEnvironment environment(&value);
    EXPECT_EQ(ServiceAddress::resolve(QStringLiteral("/messages/0/")).toString(),
              QStringLiteral("http://127.0.0.1:8080/api/messages/0/"));
    EXPECT_EQ(ServiceAddress::resolve(QStringLiteral("report")).toString(),
              QStringLiteral("http://127.0.0.1:8080/api/report"));
}
