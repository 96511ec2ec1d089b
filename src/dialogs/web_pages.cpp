#include "dialogs/web_pages.h"
#include "base/reporter.h"
#include "platform/shell_executor.h"

namespace {
const QString kNotOpened = QStringLiteral("The desktop could not open \"%1\".");
}

bool openOnDesktop(const QString& target, ShellExecutor& shell, Reporter& reporter)
{
    if (shell.runShellExecute(target))
        return true;
    reporter.message(kNotOpened.arg(target), QString(), Reporter::Icon::Exclamation);
    return false;
}

bool openWebPage(WebPage page, ShellExecutor& shell, Reporter& reporter)
{
    return openOnDesktop(webAddress(page), shell, reporter);
}
