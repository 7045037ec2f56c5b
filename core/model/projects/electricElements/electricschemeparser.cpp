#include "core/model/projects/electricElements/electricschemeparser.h"

#include "core/model/projects/electricElements/electricscheme.h"

std::shared_ptr<ElectricSchemeParser> ElectricSchemeParser::parser()
{
    static const auto shared = std::make_shared<ElectricSchemeParser>();
    return shared;
}

bool ElectricSchemeParser::checkTopology(std::shared_ptr<ElectricScheme> scheme, QString& report, bool repair)
{
    Q_UNUSED(scheme);
    Q_UNUSED(repair);
    report.clear();
    return true;
}
