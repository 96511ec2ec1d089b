#pragma once
// The status line of the lower panel. It takes any text; where its room is narrower
// than the text it shows the text cut with an ellipsis (and whole in its tool tip),
// never cut off mid-letter. Its text, which a screen reader reads, stays whole, also
// while the status blink hides it from the eye.
#include <QLabel>

class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* parent);
    // Room for the ellipsis alone: a narrower room cuts the text with one.
    QSize minimumSizeHint() const override;
    // Sets the width it is given and whether the text must be cut to it.
    void fitTo(int width);
    // Paints nothing while hidden; the text stays for the tool tip and screen readers.
    void setTextHidden(bool hidden);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool cut() const;

    bool textHidden_ = false;
};
