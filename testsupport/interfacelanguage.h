#pragma once

// Runs a test in an interface language: the language chosen in the settings as the settings page chooses
// it, and, when given, a compiled translation installed as the program entry installs its own; both go
// back when the scope ends. Header only; a test target using it links the system layer.

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "testsupport/settingsscope.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace zoktest {

class InterfaceLanguage
{
public:
    /// translation: a .qm file; empty for none (English, the program's own texts).
    explicit InterfaceLanguage(QLocale::Language language, const QString& translation = QString())
    {
        const QString key = QStringLiteral("Environment/Language");
        SelectionList choice = Settings::getInstance()->getValue(key).value<SelectionList>();
        choice.setCurrent(language);
        settings->set(key, QVariant::fromValue(choice));
        System::getInstance()->initLocale();
        if (!translation.isEmpty()) {
            translated = translator.load(translation);
            if (translated)
                QCoreApplication::installTranslator(&translator);
        }
    }
    ~InterfaceLanguage()
    {
        if (translated)
            QCoreApplication::removeTranslator(&translator);
        settings.reset();
        System::getInstance()->initLocale();
    }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    /// The translation was read and installed.
    bool isTranslated() const { return translated; }

private:
    std::unique_ptr<SettingsScope> settings = std::make_unique<SettingsScope>();
    QTranslator translator;
    bool translated = false;
};

} // namespace zoktest
