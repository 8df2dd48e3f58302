#pragma once

class QWidget;

// Makes `window` tall enough (and, where the screen is too short, wide enough) for its laid-out
// texts at its present width, since translated texts run longer than the English ones; it never
// shrinks the window nor grows it past the screen.
void GrowToText(QWidget* window);
