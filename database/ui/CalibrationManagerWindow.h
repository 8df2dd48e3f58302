#pragma once

#include "database/CalibrationRegister.h"

#include <QWidget>

class QAction;
class QTableWidget;
class QToolBar;
class TMainWindowHub;
class TfrmCalibrationManagerReport;

// The calibration manager: the register's loggers in a grid, overdue ones in red, with Add,
// Update, Erase, sorting, export and its report. One at a time; it writes the register after each
// edit and, when the register was read whole, when it closes.
class TfrmCalibrationManager : public QWidget {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 18;
    static constexpr int VisibleColumns = 15;
    static constexpr int IndexColumn = 15;
    static constexpr int NextDateColumn = 16;
    static constexpr int LastDateColumn = 17;

    explicit TfrmCalibrationManager(TMainWindowHub* main, QWidget* parent = nullptr);
    ~TfrmCalibrationManager() override;

    // The window that is open, or none.
    static TfrmCalibrationManager* openInstance();

    TCalibrationRegister Register;
    TCalibrationItemList& ItemList() { return Register.ItemList; }

    // False when the register could not be written (the grid then stays as the file is).
    bool AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType, int PlugType,
                         int Frequency, const QString& Notes, bool CalibrationAlarm, double LastCalibrationDate,
                         double NextCalibrationDate, const QString& NominalValue1, const QString& NominalValue2,
                         const QString& CalValue1, const QString& CalValue2, const QString& CalValue3,
                         const QString& CalValue4, const QString& CalValue5, const QString& CalValue6);
    void FillGrid();
    void ApplySortOrder();
    void PrintReport(bool preview);
    // The report form, and filling it from the grid in its displayed order.
    static TfrmCalibrationManagerReport& ReportForm();
    void fillReport(TfrmCalibrationManagerReport& report) const;
    void ExportToText(const QString& fileName);
    // The item of a grid row (from 1), found through its hidden index; none when it has none.
    TCalibrationItem* itemOfRow(int row) const;
    int itemRowCount() const;

    void tbiAddClick();
    void tbiEditClick();
    void TBItem1Click();

    // The main window's activation of this window, and its going.
    void FormActivate();
    void FormDeactivate();

    QToolBar* toolbar;
    QAction* tbiAdd;
    QAction* tbiEdit;
    QAction* TBItem1;
    QAction* tbiSortSerialNo;
    QAction* tbiSortNextCalibrationDate;
    QAction* tbiSortLastCalibrationDate;
    QTableWidget* sgrdCalibration;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void watchSubWindow();
    // Stores `changed` as the register and shows it; false when the save was refused.
    bool commitItems(TCalibrationItemList changed);

    TMainWindowHub* m_main;
    bool m_shown = false;
    bool m_active = false;
    bool m_watching = false;
    bool m_closed = false;
};
