#pragma once
// Opening list files and web pages with the desktop's programs (the text editor, the
// browser). A failure to open is told to the user.
#include "base/web_addresses.h"
#include <QString>

class Reporter;
class ShellExecutor;

// The target is a file path or a web address.
bool openOnDesktop(const QString& target, ShellExecutor& shell, Reporter& reporter);
bool openWebPage(WebPage page, ShellExecutor& shell, Reporter& reporter);
