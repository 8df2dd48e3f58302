#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

    // The customer's details and the notes, which both kinds of window show and save alike.
    QLineEdit* txtCustomerName = nullptr;
    std::array<QLineEdit*, 5> txtCustomerAddress{};
    QLineEdit* txtCustomerPhoneNo = nullptr;
    QLineEdit* txtCustomerRefNo = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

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

    // Save (saveAs false) or Save As: asks for a name when the recording has none or `saveAs` is
    // set, then writes it; true when the recording counts as saved.
    bool SaveRecording(bool saveAs);
    // Writes the recording, with the notes as the window shows them, to its file name; false when
    // nothing was written (the user has been told why).
    bool WriteRecordingFile();
    virtual bool SaveData(bool saveAs) { return SaveRecording(saveAs); }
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
    // What the save flow needs of each kind of window: the extension a new file gets, the caption to refresh once saved, and who keeps the recent-files list.
    virtual QString defaultExtension() const = 0;
    virtual void showCaption() = 0;
    virtual void addRecentFile(const QString& path);
    // Writes the customer edits back into the recording and marks it changed.
    void storeCustomerDetails();
    // True when `path` is free or the user agreed to replace it.
    bool confirmReplace(const QString& path);

    TMainWindowHub* m_main;
    QLabel* m_summary = nullptr;
};
