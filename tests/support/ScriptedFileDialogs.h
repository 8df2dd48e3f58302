#pragma once

#include "common/Services.h"

#include <deque>
#include <vector>

// Answers file dialogs from a script (a path, or empty for Cancel) and records what was asked.
// A dialog with no answer left fails the test and is cancelled.
class ScriptedFileDialogs final : public IFileDialogService {
public:
    struct Asked {
        QString kind;  // "open", "open several", "save" or "folder"
        QString caption;
        QString path;  // the folder or proposed file offered
        QString filter;
        bool confirmOverwrite = true;  // save dialogs: whether the dialog itself asks to replace
        QString selectedFilter;        // save dialogs: the filter entry the dialog opened with
    };

    ~ScriptedFileDialogs() override;

    ScriptedFileDialogs& answer(const QString& path);
    // A save dialog's answer with the filter entry the user chose (by default the one it opened with).
    ScriptedFileDialogs& answer(const QString& path, const QString& chosenFilter);
    // The answer of a dialog that chooses several files (none: Cancel).
    ScriptedFileDialogs& answer(const QStringList& paths);

    QString getOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QStringList getOpenFileNames(QWidget* owner, const QString& caption, const QString& dir,
                                 const QString& filter) override;
    QString getSaveFileName(QWidget* owner, const QString& caption, const QString& path,
                            const QString& filter, bool confirmOverwrite = true,
                            QString* selectedFilter = nullptr) override;
    QString getExistingDirectory(QWidget* owner, const QString& caption, const QString& dir) override;

    const std::vector<Asked>& asked() const { return m_asked; }

private:
    QString next(Asked asked);
    QString m_chosenFilter;  // of the answer last given
    std::deque<QString> m_answers;
    std::deque<QString> m_filters;  // beside each answer: the chosen filter, empty for unchanged
    std::vector<Asked> m_asked;
};
