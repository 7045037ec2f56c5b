// Qt 5 builds its calendar registry on first use without a lock. Every date text goes through it
// (QDate/QDateTime::toString, QLocale::toString), and threads that format their first date at the
// same moment may get an invalid calendar and so an empty text. Building the default calendar while
// the library loads, before any thread of ours runs, makes every later use a read.
#include <QCalendar>
#include <QtGlobal>

namespace {

void setUpDefaultCalendar()
{
    const QCalendar gregorian;
    Q_UNUSED(gregorian);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(setUpDefaultCalendar)
