#pragma once

#include "common/Services.h"

// The real file dialogs, owned by the given window (the main window when none is given).
class FileDialogService final : public IFileDialogService {
public:
    QString getOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QStringList getOpenFileNames(QWidget* owner, const QString& caption, const QString& dir,
                                 const QString& filter) override;
    QString getSaveFileName(QWidget* owner, const QString& caption, const QString& path,
                            const QString& filter, bool confirmOverwrite = true,
                            QString* selectedFilter = nullptr) override;
    QString getExistingDirectory(QWidget* owner, const QString& caption, const QString& dir) override;
};
