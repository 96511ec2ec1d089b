#pragma once
#include <QStringList>
#include <QStringView>

// The one tokenizer: cuts a text into its pieces in text order, dropping the separators
// and every empty piece.
enum class SplitMode {
    Characters,  // every character that occurs in the delimiters is a separator
    Text,        // each occurrence of the whole delimiters text is one separator
};

// An empty delimiters text holds no separator, so a non-empty text comes back whole.
QStringList splitString(QStringView text, QStringView delimiters, SplitMode mode = SplitMode::Characters);
