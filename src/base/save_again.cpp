#include "base/save_again.h"
#include "base/reporter.h"

namespace {
const QString kTryAgain = QStringLiteral("Try again?");
const QString kNotSavedTitle = QStringLiteral("Not saved");
} // namespace

bool offerSaveAgain(Reporter& reporter, const std::function<QString()>& save, const QString& lost)
{
    for (QString failure = save(); !failure.isEmpty(); failure = save()) {
        if (!reporter.ask(failure + QLatin1Char('\n') + lost + QLatin1Char(' ') + kTryAgain, kNotSavedTitle))
            return false;
    }
    return true;
}
