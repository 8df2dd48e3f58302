#pragma once

#include <QLabel>

// A one-line plain-text label that shows what fits of its text and ends it with "..." when it does
// not, so that a long text from a file (a customer name of any length) cannot widen or lengthen
// the panel it sits in. text() stays the whole text.
class ElidingLabel final : public QLabel {
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
