#include "preferences_fixture.h"
#include "display/style_fixture.h"

void PreferencesFixture::SetUp()
{
    QDir().mkpath(data);
    fixture::writeStyle(program, "default");
    fixture::writeStyle(program, "antique");
    QDir().mkpath(program + "/pics/backgrounds");
    settings.prfBoardStyle = "default";
    settings.prfHost = "fibs.com";
    settings.prfPort = 4321;
    settings.prfDelay = 1;
    settings.prfScrollVal = 1000;
    settings.prfRatingYou = 1612;
    settings.prfRatingGnu = 1433;
    styles = textStylesOf(settings);
}

PreferencesDialog& PreferencesFixture::open()
{
    if (!dialog)
        dialog = std::make_unique<PreferencesDialog>(
            PreferencesParts{settings, styles, host, reporter, *fontChooser, program, data});
    dialog->show();
    return *dialog;
}
