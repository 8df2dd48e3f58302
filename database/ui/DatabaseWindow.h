#pragma once

#include "database/DatabaseView.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class DatabaseGrid;
class QToolBar;
class TMainWindowHub;
class DatabaseState;
class TFormDBDetails;

// The database window: every record (History), the latest record of each logger (Logger) and of
// those the ones in (In) and out (Out), overdue loggers in red; details, find, erase, export and
// the printouts. The records live in the database list; the grids are rebuilt after every change.
class TFormDB : public QWidget {
    Q_OBJECT
public:
    explicit TFormDB(TMainWindowHub* hub, QWidget* parent = nullptr);
    ~TFormDB() override;

    // How the window's modal dialogs run (default: exec()). Tests answer them here.
    static std::function<int(QDialog&)> ModalRunner;

    TDBWindowModel Model;
    bool FindNextPending = false;

    QLabel* lblDBRecordCount;
    QToolBar* tbDBList;
    QAction* tbiDBDetails;
    QAction* tbiDBSearch;
    QAction* tbiDBErase;
    QMenu* tbpDBPopup;
    QTabWidget* pgcDB;
    DatabaseGrid* SGList;
    DatabaseGrid* sgrdVL;
    DatabaseGrid* sgrdVLIn;
    DatabaseGrid* sgrdVLOut;
    QDialog* FindDialog;
    QLineEdit* FindText;

    void RefreshGrids();
    // After one record was removed from, changed in or added at the head of the database list:
    // the lists are rebuilt from the texts already made, only that record's texts are made anew,
    // and the screen is what RefreshGrids would show.
    void RecordRemoved(int index);
    void RecordChanged(int index);
    void RecordAdded();
    void ShowRecordCount(int pageIndex);
    void ShowRecordDetails(int index);
    void DeleteRecord(int index);
    // Exports the History list; says why when nothing was written.
    void ExportToText(const QString& fileName);
    void SelectRow(int row, DatabaseGrid* grid);

    // The grid of the active tab and its selected row in grid terms (0: nothing selected).
    DatabaseGrid* activeGrid() const;
    int currentGridRow(DatabaseGrid* grid) const;
    const TDBGridRows& rowsOf(DatabaseGrid* grid) const;

    void Details1Click();
    void SpeedSearchClick();
    void Delete1Click();
    void FindDialogFind();
    void pgcMainChange(int page);

    // The printouts.
    void BtnPrintListClick();
    void ShowPrintDialog(int recordIndex);
    void PrintSummary(bool preview);
    void PrintRecordDocket(int index, bool preview);
    // The record index of the selected row of the active tab, or -1.
    int selectedRecordIndex() const;
    // The selected row's record index checked against the database list (-1 when the row no
    // longer matches a record, or nothing is selected).
    int selectedCheckedRecordIndex() const;

    // Run by the main window when the window becomes, or stops being, the active document.
    void FormActivate();
    void FormDeactivate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DatabaseState* database() const;
    void gridsRebuilt();
    void rebuildAfterChange();
    void detailsOfRow(DatabaseGrid* grid, int row);
    int runModal(QDialog& dialog);
    // Stores the details dialog's edit of the record at `index`; false when the save was refused
    // (the dialog then stays open).
    bool saveRecordDetails(DatabaseState& db, int index, const TFormDBDetails& dialog);

    TMainWindowHub* m_hub;
    std::array<DatabaseGrid*, 4> m_grids;
    bool m_shownOnce = false;
};
