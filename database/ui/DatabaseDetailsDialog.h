#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
struct TDBRec;

// "Location Information": one database record with its customer details to edit, its dates and
// state, the logger's identity, notes and file name. It ends with Accepted (save the changes),
// Rejected (nothing changes) or EraseResult (erase the record).
class TFormDBDetails : public QDialog {
    Q_OBJECT
public:
    static constexpr int EraseResult = 3;

    explicit TFormDBDetails(QWidget* parent = nullptr);

    // Fills every field from the record at `index`; `overdue` says whether it is overdue now.
    void ShowRecord(const TDBRec& rec, int index, bool overdue);

    int RecordIndex = -1;
    bool ReminderChanged = false;
    // The reminder date (0: not sent), kept as a value beside its label.
    double ReminderDate = 0;
    // The file name split off the stored notes field, put back with the edited notes.
    QString FileName;
    // The notes-and-file-name field as the record held it when it was shown.
    QString StoredNotesAndFile;

    QToolBar* tbDetails;
    QAction* tbiSave;
    QAction* tbiCopy;
    QAction* tbiPrint;
    QAction* tbiErase;
    QAction* tbiHelp;
    QAction* tbiExit;
    QTabWidget* pgcDetails;
    QLabel* LabelState;
    QLineEdit* txtCustomerName;
    std::array<QLineEdit*, 5> txtCustomerAddress;
    QLineEdit* txtCustomerPhoneNo;
    QLineEdit* txtCustomerRefNo;
    QLabel* LabelSent;
    QLabel* LabelDue;
    QLabel* LabelReminder;
    QAction* btnReminderSent;
    QLabel* LabelUnitID;
    QLabel* lblSerialNo;
    QLabel* lblVLType;
    QLabel* lblVLMemorySize;
    QLabel* lblVLFrequency;
    QPlainTextEdit* MemoNotes;
    QLabel* lblFileName;

    // Print asks the database window for the print dialog of this record.
    std::function<void(int recordIndex)> PrintRequested;
    // Save Changes stores the edit through this before the dialog closes; false keeps the dialog
    // open with what was typed (the save was refused).
    std::function<bool()> SaveRequested;

    // The eight edits, in the order of the record's fields.
    std::array<QLineEdit*, 8> edits() const;
    bool anythingChanged() const;
    // The notes-and-file-name field to store: as it was read while the notes read as shown, else
    // the edited notes (each line break a carriage return and a line feed, as every writer of the
    // database stores them) with the file name.
    QString notesAndFileToStore() const;

    void tbiSaveClick();
    void tbiCopyClick();
    void tbiEraseClick();
    void btnReminderSentClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_shownNotes;  // the notes edit's text as the record filled it
};

extern TFormDBDetails* FormDBDetails;
