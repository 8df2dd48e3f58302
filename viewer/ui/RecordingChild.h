#pragma once

#include <QWidget>

class QLabel;
class TMainWindowHub;
class TVarilog;

// What the two recording windows share with the main window: the recording they own, their save
// and export operations, the question about unsaved data when they close, and the calls back into
// the main window when they are activated and deactivated.
class TRecordingChild : public QWidget {
    Q_OBJECT
public:
    // Takes the recording over: from here on this window frees it.
    TRecordingChild(TMainWindowHub* owner, TVarilog* recording);
    ~TRecordingChild() override;

    TVarilog* Recording = nullptr;

    // While a window for `recording` is being made: when its construction fails, the recording
    // stays with the caller instead of being freed by the half-made window.
    class Opening {
    public:
        explicit Opening(TVarilog* recording);
        ~Opening();
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        TVarilog* m_previous;
    };

    // Saves the recording (asking for a name when it has none or `saveAs` is set). False when
    // nothing was written.
    virtual bool SaveData(bool saveAs);
    // Export As; false when the user cancelled or nothing was written.
    virtual bool ExportData();
    // The Reports button and File > Reports: the window's print selection.
    virtual void ShowPrintDialog() {}

    // Called by the main window when this window becomes, or stops being, the active one.
    virtual void FormActivate();
    virtual void FormDeactivate();

    // True when the window may close: no unsaved data, or the user chose Yes (and the save
    // succeeded) or No.
    virtual bool CloseQuery();

protected:
    void closeEvent(QCloseEvent* event) override;
    virtual void configureReports() = 0;
    virtual QString fileFilter() const = 0;

    TMainWindowHub* m_main;
    QLabel* m_summary = nullptr;
};
