#include "common/ui/InputLine.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

TInputLine::Act actOf(QEvent* event)
{
    using Act = TInputLine::Act;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste))
            return Act::Paste;
        // Ctrl (with or without Shift) makes a shortcut such as Cut, never a typed character.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool shortcut = modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
        const QString text = key->text();
        return !shortcut && !text.isEmpty() && text.at(0).isPrint() ? Act::Typing : Act::Key;
    }
    case QEvent::InputMethod:
        return static_cast<QInputMethodEvent*>(event)->commitString().isEmpty() ? Act::Key : Act::Typing;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection where the system has one.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton ? Act::Paste : Act::Mouse;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return Act::Mouse;
    case QEvent::Drop:
        return Act::Paste;
    case QEvent::ContextMenu:
        return Act::Menu;
    default:
        return Act::None;
    }
}

} // namespace

TInputLine::TInputLine(QWidget* parent) : QLineEdit(parent)
{
    // The name the spin edits give their own line edit, which styles and tests look for.
    setObjectName(QStringLiteral("qt_spinbox_lineedit"));
}

bool TInputLine::event(QEvent* event)
{
    const Act act = actOf(event);
    const QScopedValueRollback<Act> acting(m_act, act == Act::None ? m_act : act);
    return QLineEdit::event(event);
}

TInputLine::MenuScope::MenuScope(QLineEdit* line) : m_line(dynamic_cast<TInputLine*>(line))
{
    if (m_line) {
        m_was = m_line->m_act;
        m_line->m_act = Act::Menu;
    }
}

TInputLine::MenuScope::~MenuScope()
{
    if (m_line)
        m_line->m_act = m_was;
}

const TInputLine* InputLineOf(const QLineEdit* line)
{
    return dynamic_cast<const TInputLine*>(line);
}
