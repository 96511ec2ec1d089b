#pragma once
#include <QString>

// Every web address the program opens or fetches, in one table; https only.
namespace webAddresses {
// The maker's web site; its "/updates/" folder holds the texts and the new program.
inline const QString kMakerSite = QStringLiteral("https://brenvoke.org");
inline const QString kMakerHost = QStringLiteral("brenvoke.org");
inline const QString kMakerHomePage = QStringLiteral("https://brenvoke.org/");
// The partners' page that the exit dialog's "home" action opens.
inline const QString kPartnerHomePage = QStringLiteral("https://brenvoke.org/partners/");
} // namespace webAddresses

// The address of a file of the site's "/updates/" folder ("checkupdate.txt").
inline QString updatesAddress(const QString& site, const QString& fileName)
{
    return site + QStringLiteral("/updates/") + fileName;
}
