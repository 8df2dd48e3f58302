#pragma once

class QApplication;
class QWidget;

// Keeps every dialog at least as wide as its title needs, so that a window manager never cuts a
// title short ("Enter yo... ny Name"); a title bar also carries the window's icon and buttons.
namespace DialogTitleFit {

// The width a window needs for its title in the title bar.
int widthFor(const QWidget& window);
// Widens `window` to widthFor(window) when it is narrower (also a fixed-size one).
void fit(QWidget& window);
// Fits every dialog of the application as it is shown, and bounds every window to its screen
// (ScreenFit::fit).
void install(QApplication& app);

} // namespace DialogTitleFit
