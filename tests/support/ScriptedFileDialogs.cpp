/*
 * Plays back queued answers to file dialogs, first in, first out, and fails the test when dialogs
 * and answers don't match in number. Every dialog method goes through next(), which logs the
 * question and takes one answer with its filter. The failures don't stop the test, which carries
 * on as if the user had cancelled.
 */
#include "tests/support/ScriptedFileDialogs.h"

#include <gtest/gtest.h>

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    // An unused Cancel counts too, and shows as an empty path.
    for (const QString& a : m_answers)
        ADD_FAILURE() << "file-dialog answer never used: " << a.toStdString();
}

ScriptedFileDialogs& ScriptedFileDialogs::answer(const QString& path)
{
    return answer(path, QString());
}

ScriptedFileDialogs& ScriptedFileDialogs::answer(const QString& path, const QString& chosenFilter)
{
    // Both queues grow together, since next() pops them as a pair.
    m_answers.push_back(path);
    m_filters.push_back(chosenFilter);
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::answer(const QStringList& paths)
{
    // Several paths travel as one answer joined by newlines, so a path can't itself contain one.
    return answer(paths.join(QLatin1Char('\n')), QString());
}

QString ScriptedFileDialogs::next(Asked asked)
{
    m_asked.push_back(std::move(asked));
    // Cleared first so that a dialog without an answer can't pick up the previous one's filter.
    m_chosenFilter.clear();
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << m_asked.back().caption.toStdString();
        return {};
    }
    QString a = m_answers.front();
    m_answers.pop_front();
    m_chosenFilter = m_filters.front();
    m_filters.pop_front();
    return a;
}

QString ScriptedFileDialogs::getOpenFileName(QWidget*, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    return next({QStringLiteral("open"), caption, dir, filter, true, {}});
}

QStringList ScriptedFileDialogs::getOpenFileNames(QWidget*, const QString& caption, const QString& dir,
                                                  const QString& filter)
{
    const QString a = next({QStringLiteral("open several"), caption, dir, filter, true, {}});
    // Splitting an empty string would give a list of one empty path, not the empty list that means
    // Cancel.
    return a.isEmpty() ? QStringList() : a.split(QLatin1Char('\n'));
}

QString ScriptedFileDialogs::getSaveFileName(QWidget*, const QString& caption, const QString& path,
                                             const QString& filter, bool confirmOverwrite, QString* selectedFilter)
{
    // Read before the answer can overwrite it, so the log keeps the filter the dialog opened with.
    const QString opened = selectedFilter ? *selectedFilter : QString();
    const QString a = next({QStringLiteral("save"), caption, path, filter, confirmOverwrite, opened});
    // Cancel, or an answer without a filter, leaves the caller's filter as it was.
    if (selectedFilter && !a.isEmpty() && !m_chosenFilter.isEmpty()) {
        EXPECT_TRUE(filter.split(QStringLiteral(";;")).contains(m_chosenFilter))
            << "filter not offered: " << m_chosenFilter.toStdString();
        *selectedFilter = m_chosenFilter;
    }
    return a;
}

QString ScriptedFileDialogs::getExistingDirectory(QWidget*, const QString& caption, const QString& dir)
{
    return next({QStringLiteral("folder"), caption, dir, {}, true, {}});
}
