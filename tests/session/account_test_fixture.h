#pragma once
// The account dialog with in-memory stores, a recording reporter and a counting login
// dialog, over a connection of the test's choice.
#include "output_filter_test_fakes.h"

#include "session/account_dialog.h"
#include "base/fake_stores.h"
#include "base/settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class FakeLogin : public LoginOpener {
public:
    int shown = 0;
    void showLoginDialog() override { ++shown; }
};

template <class Link>
struct AccountFixture {
    Settings settings;
    Link link;
    FakeSettingsStore store;
    FakeSecretStore keyring;
    FakeWorld reporter;
    FakeLogin login;
    AccountDialog dialog;

    // hostSetting: the host the player last used, as the settings hold it.
    explicit AccountFixture(const QStringList& hosts, const QString& hostSetting = {})
        : settings([&] {
            Settings s;
            s.prfHost = hostSetting;
            return s;
        }())
        , dialog(settings, link, store, keyring, reporter, login, hosts)
    {
        settings.prfPort = 4321;
        settings.prfFirstTimer = true;
        dialog.show();
    }
    QLineEdit* box(const char* name) { return dialog.template findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return dialog.template findChild<QPushButton*>(name); }
    QString status() const { return dialog.template findChild<QLabel*>("lblStatus")->text(); }
    void typeAccount(const QString& name = "Zelda", const QString& password = "pass99")
    {
        box("txtUsername")->setText(name);
        box("txtPassword")->setText(password);
    }
};
