#pragma once

// The splash library (runner/splash/): the start-up window that the main program shows, with its
// version and picture, while the main window is built.

#include "splash_export.h"

#include <QFrame>
#include <QString>

namespace Ui {
class FrameProgramStart;
}

/// The start-up window: a frameless, translucent 700 x 325 window centred on the primary screen, with
/// the program's version, a start picture chosen at random for the interface language (or the BRUX
/// libraries) and a task line on which the main window's constructor reports each start-up step.
class SPLASH_EXPORT FrameProgramStart : public QFrame
{
    Q_OBJECT

public:
    explicit FrameProgramStart(QWidget* parent = nullptr);
    ~FrameProgramStart() override;

    /// The text of the task line.
    QString getCurrentDescription() const;

    /// Starts reading the pictures every splash shows (its background and the form's start picture) on a
    /// worker, so that a splash made later, after the application object, finds them read. Once, early.
    static void startReadingPictures();

    /// The folder under ":/loader/" the start picture is chosen from: "brux" while the BRUX libraries are
    /// the provider, else the interface language ("pl" for "pl_PL").
    static QString startPictureFolder();

public slots:
    /// Shows the text on the task line, repaints it at once and processes pending events, so the window
    /// is painted while the user-interface thread is busy.
    void slotSetCurrentDescription(QString text);

private:
    /// Shows a start picture of the language's folder; false when it has none (the form's picture shows).
    bool chooseStartPicture();

    Ui::FrameProgramStart* ui = nullptr;
};
