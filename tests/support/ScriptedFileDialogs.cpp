#include "tests/support/ScriptedFileDialogs.h"

#include <gtest/gtest.h>

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    for (const QString& a : m_answers)
        ADD_FAILURE() << "file-dialog answer never used: " << a.toStdString();
}

ScriptedFileDialogs& ScriptedFileDialogs::answer(const QString& path)
{
    m_answers.push_back(path);
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::answer(const QStringList& paths)
{
    m_answers.push_back(paths.join(QLatin1Char('\n')));
    return *this;
}

QString ScriptedFileDialogs::next(Asked asked)
{
    m_asked.push_back(std::move(asked));
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << m_asked.back().caption.toStdString();
        return {};
    }
    QString a = m_answers.front();
    m_answers.pop_front();
    return a;
}

QString ScriptedFileDialogs::getOpenFileName(QWidget*, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    return next({QStringLiteral("open"), caption, dir, filter});
}

QStringList ScriptedFileDialogs::getOpenFileNames(QWidget*, const QString& caption, const QString& dir,
                                                  const QString& filter)
{
    const QString a = next({QStringLiteral("open several"), caption, dir, filter});
    return a.isEmpty() ? QStringList() : a.split(QLatin1Char('\n'));
}

QString ScriptedFileDialogs::getSaveFileName(QWidget*, const QString& caption, const QString& path,
                                             const QString& filter, bool confirmOverwrite)
{
    return next({QStringLiteral("save"), caption, path, filter, confirmOverwrite});
}

QString ScriptedFileDialogs::getExistingDirectory(QWidget*, const QString& caption, const QString& dir)
{
    return next({QStringLiteral("folder"), caption, dir, {}});
}
