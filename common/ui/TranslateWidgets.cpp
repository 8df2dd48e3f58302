#include "common/ui/TranslateWidgets.h"

#include "common/Translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QVariant>
#include <vector>

namespace {

// The source text of a control is kept beside it, so that a change of language translates from
// the source again and never from an earlier translation.
QString sourceText(QObject* object, const char* property, const QString& shown)
{
    const QVariant kept = object->property(property);
    if (kept.isValid())
        return kept.toString();
    object->setProperty(property, shown);
    return shown;
}

template <typename Get, typename Set>
void translateText(QObject* object, const char* property, Get get, Set set)
{
    const QString source = sourceText(object, property, get());
    if (!source.isEmpty())
        set(Translate(source));
}

// The captions of a control's pages (a tab widget's tabs, a tool box's panels), kept as a list
// beside it; a control whose pages changed in number takes its shown captions as the new sources.
template <typename Count, typename Get, typename Set>
void translatePages(QObject* control, Count count, Get get, Set set)
{
    QVariant kept = control->property("qvSourcePages");
    if (!kept.isValid() || kept.toStringList().size() != count()) {
        QStringList texts;
        for (int i = 0; i < count(); ++i)
            texts << get(i);
        control->setProperty("qvSourcePages", texts);
        kept = texts;
    }
    const QStringList texts = kept.toStringList();
    for (int i = 0; i < count(); ++i)
        if (!texts[i].isEmpty())
            set(i, Translate(texts[i]));
}

void translate(QObject* c)
{
    if (auto* label = qobject_cast<QLabel*>(c)) {
        translateText(c, "qvSourceText", [&] { return label->text(); },
                      [&](const QString& t) { label->setText(t); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        translateText(c, "qvSourceText", [&] { return button->text(); },
                      [&](const QString& t) { button->setText(t); });
    } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
        translateText(c, "qvSourceText", [&] { return group->title(); },
                      [&](const QString& t) { group->setTitle(t); });
    } else if (auto* action = qobject_cast<QAction*>(c)) {
        translateText(c, "qvSourceText", [&] { return action->text(); },
                      [&](const QString& t) { action->setText(t); });
    } else if (auto* menu = qobject_cast<QMenu*>(c)) {
        translateText(c, "qvSourceText", [&] { return menu->title(); },
                      [&](const QString& t) { menu->setTitle(t); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) {
        translateText(c, "qvSourceText", [&] { return plain->toPlainText(); },
                      [&](const QString& t) { plain->setPlainText(t); });
    } else if (auto* edit = qobject_cast<QTextEdit*>(c)) {
        translateText(c, "qvSourceText", [&] { return edit->toPlainText(); },
                      [&](const QString& t) { edit->setPlainText(t); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
        translatePages(tabs, [&] { return tabs->count(); }, [&](int i) { return tabs->tabText(i); },
                       [&](int i, const QString& t) { tabs->setTabText(i, t); });
    } else if (auto* box = qobject_cast<QToolBox*>(c)) {
        translatePages(box, [&] { return box->count(); }, [&](int i) { return box->itemText(i); },
                       [&](int i, const QString& t) { box->setItemText(i, t); });
    }
    // A docked pane shows its title although it is not a window of its own.
    if (auto* dock = qobject_cast<QDockWidget*>(c); dock && !dock->isWindow()) {
        translateText(c, "qvSourceTitle", [&] { return dock->windowTitle(); },
                      [&](const QString& t) { dock->setWindowTitle(t); });
    }
    auto* widget = qobject_cast<QWidget*>(c);
    if (widget && widget->isWindow() && !qobject_cast<QMenu*>(c)) {
        translateText(c, "qvSourceTitle", [&] { return widget->windowTitle(); },
                      [&](const QString& t) { widget->setWindowTitle(t); });
    }
}

// Document windows inside a window show data (a recording's notes, its name), not fixed texts of
// that window: translating them would change the user's words.
bool inDocumentWindow(const QObject* object, const QObject* root)
{
    for (const QObject* o = object; o && o != root; o = o->parent())
        if (qobject_cast<const QMdiSubWindow*>(o))
            return true;
    return false;
}

} // namespace

void SetSourceText(QObject* control, const QString& source)
{
    if (!control)
        return;
    control->setProperty("qvSourceText", source);
    TranslateComponent(control);
}

void TranslateComponent(QObject* component)
{
    if (!component)
        return;
    try {
        translate(component);
    } catch (...) {
        // A control that cannot be translated keeps its text.
    }
}

void TranslateComponentTree(QObject* root)
{
    if (!root)
        return;
    TranslateComponent(root);
    // Setting a text may make or drop inner objects (a text edit's document parts), so each
    // object is checked to be still alive when its turn comes.
    std::vector<QPointer<QObject>> objects;
    for (QObject* child : root->findChildren<QObject*>())
        if (!inDocumentWindow(child, root))
            objects.emplace_back(child);
    for (const QPointer<QObject>& child : objects)
        if (child)
            TranslateComponent(child);
    // Actions shown by a widget but owned elsewhere (a shared command list). Translating one twice
    // does no harm: it is translated from its kept source text each time.
    if (auto* widget = qobject_cast<QWidget*>(root)) {
        for (QAction* action : widget->actions())
            TranslateComponent(action);
        for (QWidget* w : widget->findChildren<QWidget*>()) {
            if (inDocumentWindow(w, root))
                continue;
            for (QAction* action : w->actions())
                TranslateComponent(action);
        }
    }
}
