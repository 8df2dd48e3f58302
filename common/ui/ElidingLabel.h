#pragma once

#include <QLabel>
#include <QStringList>

// A plain-text label that shows what fits of its text in at most `lines` lines (wrapped at word
// boundaries, or anywhere in a word longer than a line) and ends it with "..." when it does not,
// so that a long text from a file (a customer name of any length) cannot widen or lengthen the
// panel it sits in. text() stays the whole text.
class ElidingLabel final : public QLabel {
public:
    explicit ElidingLabel(QWidget* parent = nullptr, int lines = 1);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_lines > 1; }
    int heightForWidth(int width) const override;

    // The lines as they are shown at `width` pixels of text (the label's own width when none).
    QStringList shownLines(int width = -1) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_lines;
};
