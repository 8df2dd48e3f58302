#pragma once

#include <QLineEdit>

// The line edit inside the program's number and date edits. It tells how the change of its text now
// under way arrived, so that the edit can read a typed key one way and a whole text another.
class TInputLine final : public QLineEdit {
public:
    enum class Act { None, Typing, Key, Paste, Menu, Mouse };

    explicit TInputLine(QWidget* parent);
    // A printable key typed (not a Ctrl shortcut), or text an input method commits.
    bool typing() const { return m_act == Act::Typing; }
    // A key pressed that pastes nothing (Backspace, Delete and the editing keys too), or a commit.
    bool keyed() const { return m_act == Act::Typing || m_act == Act::Key; }
    // A paste by key or by the middle button, or a command of the edit's menu.
    bool pasting() const { return m_act == Act::Paste || m_act == Act::Menu; }
    // Anything the user does to the text, as against a text the program sets.
    bool byUser() const { return m_act != Act::None; }

    // Marks what runs while it lives as an act of the user: the spin edit's own menu, which holds
    // the commands of this line's menu.
    class MenuScope {
    public:
        explicit MenuScope(QLineEdit* line);
        ~MenuScope();
        MenuScope(const MenuScope&) = delete;
        MenuScope& operator=(const MenuScope&) = delete;

    private:
        TInputLine* m_line;
        Act m_was = Act::None;
    };

protected:
    bool event(QEvent* event) override;

private:
    Act m_act = Act::None;
};

// The input line of an edit, when it has one of ours.
const TInputLine* InputLineOf(const QLineEdit* line);
