/*
 * Registers a describer at load time that tells kernel failures from other exceptions.
 */
#include "io/files/occ/occfailuredescriber.h"

#include "system/application.h"

#include <Standard_Failure.hxx>

bool OCCFailureDescriber::describe(QString* message)
{
    try {
        // Rethrows the exception in flight; with none being handled this would end in
        // std::terminate.
        throw;
    } catch (const Standard_Failure& failure) {
        if (message)
            *message = QString::fromLocal8Bit(failure.GetMessageString());
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

const bool registered = [] {
    Application::addExceptionDescriber(&OCCFailureDescriber::describe);
    return true;
}();

} // namespace
