#include "testsupport/testenv.h"

#include <QCoreApplication>
#include <QDir>

namespace zoktest {

QString sandboxRoot()
{
    return QString::fromLocal8Bit(qgetenv("ZOK2_TEST_SANDBOX"));
}

QString siblingExecutable(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

} // namespace zoktest
