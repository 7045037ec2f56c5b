#pragma once
// A settings test fixture: each case starts from a store holding nothing but the provider choice.

#include "system/settings/settings.h"

#include <gtest/gtest.h>

#include <QString>

namespace settingstest {

inline const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");

class SettingsStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = Settings::getInstance();
        settings->restore();
        settings->setValue(providerKey, QStringLiteral("KORVAN"));
    }

    Settings* settings = nullptr;
};

} // namespace settingstest
