#pragma once
// The status line of the lower panel. It takes any text; where its room is narrower
// than the text it shows the text cut with an ellipsis (and whole in its tool tip),
// never cut off mid-letter. Its text, which a screen reader reads, stays whole.
#include <QLabel>

class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* parent);
    // Room for the ellipsis alone: a narrower room cuts the text with one.
    QSize minimumSizeHint() const override;
    // Sets the width it is given and whether the text must be cut to it.
    void fitTo(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool cut() const;
};
