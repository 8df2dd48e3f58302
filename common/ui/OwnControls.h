#pragma once

class QWidget;

// Disables what a window shows of its own (menu bar, toolbars, panes, central area, status bar,
// and with them every shortcut of their commands) without touching the windows it owns. In Qt a
// disabled widget disables every window parented to it, while a dialog owned by a busy window has
// to keep its own state. Enabling again restores only what this disabled: a control that was off
// before stays off. Disabling twice is disabling once.
void SetOwnControlsEnabled(QWidget* window, bool enabled);
bool OwnControlsEnabled(const QWidget* window);

