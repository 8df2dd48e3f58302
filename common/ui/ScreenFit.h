#pragma once

class QRect;
class QScrollArea;
class QWidget;

// Keeps every window whole on its screen: no larger than the screen's free area (less the title
// bar and frame a window manager adds) and placed inside it, so that a user of a small laptop
// screen reaches every button with the mouse. What stands taller than the screen scrolls in a
// scroll area made by scrollWhenShort, while the rest of the window (its buttons) stays in sight.
namespace ScreenFit {

// The room above a window that its title bar takes, where the window manager has not told yet.
constexpr int TitleBar = 30;

// Where the inside of `window` may lie: its screen's available geometry less the window's frame.
QRect room(const QWidget& window);
// Lays `window` out, lets its scroll areas give up what the screen lacks, bounds the window to
// room() as far as its minimum size allows and places it inside: centred on its owner (or, when
// that is not shown, on the screen) unless the program placed it itself. For dialogs and the
// windows the program's windows own; the main window, shown maximised, is left alone.
void fit(QWidget& window);
// fit() into `free` (the inside of a window on a screen of that size) instead of room().
void fitInto(QWidget& window, const QRect& free);
// A scroll area around `content` that shows it whole where the screen has room for it and lets it
// scroll where the screen is too small for it (fit() decides as the window shows). Across, it
// scrolls too unless its horizontal scroll bar is switched off.
QScrollArea* scrollWhenShort(QWidget* content, QWidget* parent);
// The owner a dialog may be given: `owner` while its window is on screen, else none. A window
// manager may keep a dialog hidden for as long as the window it belongs to has never been shown
// (the main window asks for the language and may give a message before it first shows), and a
// modal dialog nobody can see leaves the program waiting.
QWidget* shownOwner(QWidget* owner);

} // namespace ScreenFit
