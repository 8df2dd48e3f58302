#pragma once

#include "app/SystemSettings.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

class QMdiArea;

// The main window: the multiple-document parent that holds the settings model, the recent-files
// list and every command of the program.
class TfrmQVMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmQVMain(QWidget* parent = nullptr);
    ~TfrmQVMain() override;

    // The settings model (the context's; the window makes one when the context has none).
    TSystemSettings& Settings;
    // The recent-files list, the most recent first (at most four).
    QStringList RecentFiles;

    void LoadSettings();
    void SaveSettings();
    void UpdateValueFormats();

    // A second instance's hand-over: 22 when a path came, 0 for an empty one.
    int WMCopyData(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<TSystemSettings> m_ownSettings;
    QMdiArea* m_mdi = nullptr;
};

// The one main window, once it exists.
extern TfrmQVMain* frmQVMain;
