#pragma once

#include "datavault_export.h"

#include <QString>

/// Teaches the application object's last catch point the modelling kernel's failures, whose class
/// the foundation library does not know. Registered when this library is loaded.
class DATAVAULT_EXPORT OCCFailureDescriber
{
public:
    /// Inside a catch block: the message of a Standard_Failure being handled; false for anything else.
    static bool describe(QString* message);

private:
    OCCFailureDescriber() = delete;
};
