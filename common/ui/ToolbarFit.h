#pragma once

#include <QObject>

class QToolBar;

// Keeps every command of a toolbar in reach without its "»" overflow: while the row is too narrow
// for the captions under the pictures, the buttons show their pictures alone (the caption is then
// the button's tooltip), and the captions come back as soon as the row is wide enough again.
class ToolbarFit : public QObject {
public:
    // Makes `toolbar` show its captions under its pictures and fit itself from now on (once; a
    // second call leaves the style the fit has chosen).
    static void watch(QToolBar* toolbar);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ToolbarFit(QToolBar* toolbar);
    void fit();

    QToolBar* m_toolbar;
    int m_widthWithCaptions = 0;
    bool m_fitting = false;
};
