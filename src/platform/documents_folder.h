#pragma once
#include <QString>

class Reporter;

// The user's documents folder without a trailing separator, created when missing.
// When there is none and it cannot be created, the user is told (when a reporter is
// given) and the result is empty.
QString getDocumentsFolder(Reporter* reporter = nullptr);
