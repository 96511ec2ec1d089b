#pragma once
#include <QLabel>

// A label that reads as a web link (blue, bold, underlined, a hand cursor) and reports
// a click; its text is always plain text.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
