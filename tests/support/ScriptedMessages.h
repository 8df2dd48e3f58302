#pragma once

#include "common/Services.h"

#include <QStringList>

#include <deque>
#include <vector>

// Answers message dialogs from a script and records every one shown. A message that the script
// does not expect fails the test (and is answered with Cancel, or OK when OK is its only button).
class ScriptedMessages final : public IMessageService {
public:
    struct Shown {
        QString text;
        int icon = 0;
        int buttons = 0;
    };

    ~ScriptedMessages() override;

    // Expects a message whose text contains `textPart` (empty: any text) and answers it.
    ScriptedMessages& expect(const QString& textPart, int answer = MsgResult::OK);
    // Answers every message that no expectation is left for with `answer`, without failing.
    void answerAllWith(int answer) { m_lenient = true; m_lenientAnswer = answer; }

    int show(const QString& text, int icon, int buttons, QWidget* owner) override;

    const std::vector<Shown>& shown() const { return m_shown; }
    const Shown& last() const { return m_shown.back(); }
    // The text of every message shown, in order.
    QStringList texts() const
    {
        QStringList all;
        for (const Shown& s : m_shown)
            all << s.text;
        return all;
    }
    bool allAnswered() const { return m_script.empty(); }
    void clear() { m_shown.clear(); m_script.clear(); }

private:
    struct Step {
        QString textPart;
        int answer;
    };
    std::deque<Step> m_script;
    std::vector<Shown> m_shown;
    bool m_lenient = false;
    int m_lenientAnswer = MsgResult::OK;
};
