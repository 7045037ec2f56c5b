#pragma once

class QString;
class QWidget;

/// How the welcome page makes its news view from the library that holds it (the news view is the only
/// user of the web engine, which is loaded with that library): the function of this name makes the view
/// for the web service's base address (without a trailing slash); the view then takes the client through
/// its invokable showMessage(QString).
namespace newsview {

using Make = QWidget* (*)(QWidget* parent, const QString& baseAddress);
constexpr const char* MAKE = "zokMakeNewsView";

} // namespace newsview
