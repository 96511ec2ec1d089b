#pragma once
#include <QString>

// What the updater tells the user, exactly as the user reads it.
inline const QString kUpdateSuccessText =
    QStringLiteral("The new version of brenvoke has been download.\r\n The previous version has been saved as oldbrenvoke");
inline const QString kUpdateSuccessTitle = QStringLiteral("Success!!");
inline const QString kUpdateFailureText = QStringLiteral("The upgrade has failed or was cancelled");
// Added to the failure when the client had ended for the update.
inline const QString kClientStartedAgainText = QStringLiteral("Brenvoke is started again as it was.");
// The title of the progress dialog of the download.
inline const QString kUpdateDownloadTitle = QStringLiteral("Upgrade brenvoke..");
