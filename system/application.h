#pragma once

#include "foundation_export.h"

#include <QApplication>
#include <QString>

/// The program's widget application object. It holds the single-instance lock (a per-user lock
/// file in the private temporary folder, released by the kernel when the holder dies, however it
/// dies) and is the last catch point of every failure that escapes an event handler: such a failure
/// is logged and ends the program with an error report (closeAppAfterException).
class FOUNDATION_EXPORT Application : public QApplication
{
    Q_OBJECT

public:
    /// Turns the exception being handled (call only inside a catch block) into a message; returns
    /// false when it does not know the exception. Layers above this library register one for the
    /// exception classes of their own dependencies (the modelling kernel's failures).
    using ExceptionDescriber = bool (*)(QString* message);

    Application(int& argc, char** argv);
    ~Application() override;

    /// Takes the single-instance lock; throws BaseException ("Application lock failed! Additional
    /// message: ...") when another instance holds it. The lock is kept until destruction.
    void lockapp();
    /// True when some instance (this one included, once it has locked) holds the lock.
    static bool isRunning();
    /// True when the updater's lock file holds a time stamp less than 10 seconds old (or in the
    /// future). Blocks for up to two seconds when the file exists but cannot be opened.
    static bool isLockFromFile();
    /// The lock file of the single-instance lock.
    static QString getInstanceLockPath();

    bool notify(QObject* receiver, QEvent* event) override;

    /// Adds a describer that notify consults for exceptions of unknown classes.
    static void addExceptionDescriber(ExceptionDescriber describer);
    /// The message of the exception being handled: the first registered describer that knows it,
    /// else the empty text. Call only inside a catch block.
    static QString describeCurrentException(bool* known = nullptr);

private:
    int lockFd = -1;
};
