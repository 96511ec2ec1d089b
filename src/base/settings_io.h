#pragma once
// Reading every setting at start and writing every setting at exit. Settings live under
// the application "brenvoke", section "Preferences", all values as text.
#include "base/settings.h"
#include "base/settings_store.h"
#include <QRect>
#include <QString>
#include <functional>

inline const QString settingsSection = QStringLiteral("Preferences");

struct ScreenTwips {
    int width = 0;
    int height = 0;
};

// Reads every key into the settings. A value that does not convert gives that key its
// default and the reading goes on, so no later key is lost. Returns the one report for
// the user ("Error in GetRegsettings " and what failed), or empty text.
QString getRegsettings(const SettingsStore& store, Settings& settings, ScreenTwips screen);

// The main window as the writer finds it at exit, places in twips.
struct WindowAtExit {
    bool normalState = true;        // neither minimised nor maximised
    QRect geometry;                 // the window's left, top, width and height
    // Returns the window from full screen to its regular size and gives its geometry.
    std::function<QRect()> leaveFullScreen;
};

// Writes every key. In full screen with the window in its normal state, its place is
// taken as the full-screen geometry first and the window leaves full screen, so the
// regular size is what "width" and "height" receive.
void saveRegsettings(SettingsStore& store, Settings& settings, const WindowAtExit& window);
