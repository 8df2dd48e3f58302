/*
 * Answers dialogs from a queue: expect() appends steps, show() takes them strictly from the front,
 * and the destructor fails the test for each one left over.
 */
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

ScriptedMessages::~ScriptedMessages()
{
    for (const Step& s : m_script)
        ADD_FAILURE() << "expected message never shown: " << s.textPart.toStdString();
}

ScriptedMessages& ScriptedMessages::expect(const QString& textPart, int answer)
{
    m_script.push_back({textPart, answer});
    return *this;
}

int ScriptedMessages::show(const QString& text, int icon, int buttons, QWidget*)
{
    m_shown.push_back({text, icon, buttons});
    const int fallback = buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
    if (m_script.empty()) {
        if (m_lenient)
            return m_lenientAnswer;
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return fallback;
    }
    const Step step = m_script.front();
    m_script.pop_front();
    // The step is already off the queue here, so a message with the wrong text still uses it up
    // and the next message is compared with the step after it.
    if (!step.textPart.isEmpty() && !text.contains(step.textPart)) {
        ADD_FAILURE() << "message \"" << text.toStdString() << "\" shown where \""
                      << step.textPart.toStdString() << "\" was expected";
        return fallback;
    }
    return step.answer;
}
