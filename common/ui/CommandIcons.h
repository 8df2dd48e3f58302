#pragma once

#include <QCursor>
#include <QIcon>
#include <QObject>
#include <QString>

class QWidget;

// The pictures of the program's commands: toolbar buttons, menu commands, task-pane and dialog
// buttons. Every command of every window finds its picture by its object name in one table
// (CommandIcons.cpp), or else by the words of its English caption; a command neither names keeps
// its caption alone. Commands of one kind that many tabs carry are found by the shape of their
// names ("tbiDataListChannel3", "tbiPowerGoToDateTime").

// The icon built into the program under `name` ("document-open"); null when there is none.
QIcon CommandIcon(const QString& name);
// The program's own icon (windows, splash, About box).
QIcon ProgramIcon();
// The icon name a command of this object name and English caption gets; empty for none.
QString CommandIconName(const QString& objectName, const QString& caption);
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
