#pragma once
// Answers the font and colour choosers for the user: each call takes the next answer
// (nothing: the user cancels) and keeps what the chooser was opened on.
#include "platform/font_chooser.h"
#include <QList>
#include <deque>

class ScriptedFontChooser : public FontChooser {
public:
    std::optional<ChosenFont> chooseFont(const ChosenFont& preset, qint32 background, QWidget*) override
    {
        fontPresets.append(preset);
        fontBackgrounds.append(background);
        if (fonts.empty())
            return std::nullopt;
        // Swapped out rather than copied: gcc takes a copy of the optional's string for
        // one that may be uninitialised.
        std::optional<ChosenFont> answer;
        answer.swap(fonts.front());
        fonts.pop_front();
        return answer;
    }
    std::optional<qint32> chooseColour(qint32 preset, QWidget*) override
    {
        colourPresets.append(preset);
        if (colours.empty())
            return std::nullopt;
        auto answer = colours.front();
        colours.pop_front();
        return answer;
    }

    std::deque<std::optional<ChosenFont>> fonts;
    std::deque<std::optional<qint32>> colours;
    QList<ChosenFont> fontPresets;
    QList<qint32> fontBackgrounds;
    QList<qint32> colourPresets;
};
