#pragma once
// What the preferences dialog asks of the running program: the board it changes and
// the window labels and panes that take the new fonts at once.
#include "display/geometry.h"
#include <QString>

class PreferencesUi {
public:
    virtual ~PreferencesUi() = default;
    // The board's geometry as the board uses it now.
    virtual Geometry geometry() const = 0;
    // Loads the style's pictures, lays the board out again and reads its geometry.
    // A style that cannot be loaded is reported by the board and changes nothing;
    // false then.
    virtual bool applyBoardStyle(const QString& name) = 0;
    // Reads the geometry test file, ends the offline match and draws the test position.
    virtual void showGeometryTest() = 0;
    // Reads the style's saved geometry again, after a dropped test.
    virtual void restoreGeometry() = 0;
    // The name, score, pip and match labels take their font settings.
    virtual void applyLabelFonts() = 0;
    // The panes take the ten text styles.
    virtual void applyTextStyles() = 0;
    // The engine's winning chances show or hide with their setting.
    virtual void showWinChances(bool shown) = 0;
};
