/*
 * Creates the single process-wide object and fills it from the library manager pointer and the
 * settings; the call that receives projects does no work on them.
 */
#include "tools/shapesimplifier/shapesimplifier.h"

#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

ShapeSimplifier* ShapeSimplifier::myInstance = nullptr;

ShapeSimplifier::ShapeSimplifier() = default;

// The instance lives until the process ends; myInstance is deliberately left as it is here.
ShapeSimplifier::~ShapeSimplifier() = default;

void ShapeSimplifier::initInstance(LibraryManager* libraryManager)
{
    if (myInstance)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QString::fromUtf8("Obiekt został już wcześniej zainicjowany"));

    auto* simplifier = new ShapeSimplifier();
    // From here instance() returns the object, although its fields still hold their in-class
    // defaults until the reads below replace them.
    myInstance = simplifier;
    simplifier->libraryManager = libraryManager;

    Settings* settings = Settings::getInstance();
    simplifier->enabled = settings->getValue(QStringLiteral("Designer3D/Shape simplifier: enable-disable")).toBool();
    // When the stored value cannot be converted, value() yields a default-constructed TypeDouble,
    // so the in-class 100000 does not survive as a fallback.
    simplifier->xSize =
        settings->getValue(QStringLiteral("Designer3D/Shape simplifier: x size")).value<TypeDouble>().getValue();
    simplifier->ySize =
        settings->getValue(QStringLiteral("Designer3D/Shape simplifier: y size")).value<TypeDouble>().getValue();
    simplifier->zSize =
        settings->getValue(QStringLiteral("Designer3D/Shape simplifier: z size")).value<TypeDouble>().getValue();
}

// The list comes by value, so clearing it drops only this copy's references and the caller's list
// keeps its projects.
void ShapeSimplifier::perform(QList<std::shared_ptr<Project>> projects)
{
    // The argument is only released.
    projects.clear();
}
