#pragma once

#include <QCursor>
#include <QIcon>
#include <QObject>
#include <QString>

class QWidget;

// The pictures of the program's commands: toolbar buttons, menu commands, task-pane and dialog
// buttons. Every command of every window finds its picture by its object name in one table
// (CommandIcons.cpp), never by its caption, so that it has the same picture in every language; a
// command the table does not name keeps its caption alone. Commands of one kind that many tabs
// carry are found by the shape of their names ("tbiDataListChannel3", "tbiPowerGoToDateTime").
// A menu's title in the menu bar shows its words alone.

// The icon built into the program under `name` ("document-open"); null when there is none.
QIcon CommandIcon(const QString& name);
// The program's own icon (windows, splash, About box).
QIcon ProgramIcon();
// The icon name a command of this object name gets in the window of that object name (a name
// "window.object" of the table wins over a plain one); empty for none.
QString CommandIconName(const QString& objectName, const QString& windowName = {});
// Every icon name the object-name table and the caption rules use.
QStringList CommandIconNames();
// Gives every action and button under `root` (and `root` itself) that has no picture yet the one
// the table names, and shows the text of toolbar buttons beneath their picture.
void ApplyCommandIcons(QWidget* root);

// Applies the command pictures to every window when it is shown, so that windows made later, and
// commands added after a window was first shown, get theirs too.
class CommandIconFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The screen cursors of the graphs, as numbered by the program.
namespace ScreenCursors {
constexpr int ZoomIn = 6;
constexpr int ZoomOut = 7;
constexpr int Hand = 2005;
}
// Loads "ZOOMIN", "ZOOMOUT" and "HANDCUR" from the program's resources; false when any failed.
bool LoadScreenCursors();
// The cursor loaded under `id`; a standard cursor of the same use when it could not be loaded.
QCursor ScreenCursor(int id);
