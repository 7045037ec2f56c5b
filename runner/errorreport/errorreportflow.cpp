#include "runner/errorreport/errorreportflow.h"

int runErrorReportFlow(const QStringList&)
{
    return 0;
}
