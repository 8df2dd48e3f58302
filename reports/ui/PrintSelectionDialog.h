#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QTimeEdit;
class QToolBar;

// The print-selection dialog of the recording windows: the user ticks reports, chooses all readings
// or a date/time range, and presses Print Selected or Preview Selected (modal result Accepted) or
// Exit (Rejected). The opening window configures the panels and pickers before every showing.
class TDialogPrintouts : public QDialog {
    Q_OBJECT
public:
    explicit TDialogPrintouts(QWidget* parent = nullptr);
    void setVisible(bool visible) override;

    bool Preview = false;

    QToolBar* tbPrint;
    QAction* tbiPrint;
    QAction* tbiPrintPreview;
    QAction* tbiPrintSetup;
    QAction* tbiHelp;
    QAction* tbiExit;

    QGroupBox* grpOptions;
    // The report panels: they scroll where the screen has no room for them all.
    QScrollArea* scrollOptions;
    QFrame* grpVoltageTimeGraph;
    QFrame* grpStatistics;
    QFrame* grpAllInOneSummary;
    QFrame* grpDataList;
    QFrame* grpDuration;
    QFrame* grpUnbalance;
    QFrame* grpPower;
    QFrame* grpEnergy;

    QCheckBox* chkVoltageTimeGraph;
    QCheckBox* chkStatistics;
    QCheckBox* chkAllInOne;
    QCheckBox* chkDataList;
    QCheckBox* chkDuration;
    QCheckBox* chkUnbalance;
    QCheckBox* chkPower;
    QCheckBox* chkEnergy;

    QLabel* lblVoltageTimeGraph;
    QLabel* lblStatistics;
    QLabel* lblAllInOneSummary;
    QLabel* lblDuration;
    QLabel* lblUnbalance;
    QLabel* lblPower;
    QLabel* lblEnergy;

    // The statistics panel's two icons: the chart (recording windows) and the table
    // (interruption-logger windows); the opening window shows one pair.
    QLabel* Image2;
    QFrame* Shape2;
    QLabel* Image6;
    QFrame* Shape6;

    QRadioButton* radioAll;
    QRadioButton* radioSelected;
    QDateEdit* startDate;
    QTimeEdit* startTime;
    QDateEdit* stopDate;
    QTimeEdit* stopTime;
    QCheckBox* chkOutOfToleranceInRed;
    QCheckBox* chkOutOfToleranceInRedDontAsk;

    // The eight report boxes in panel order.
    QList<QCheckBox*> reportBoxes() const;

    // The main window's printer set-up dialog; after it the paper size of the setting is applied
    // again to every report form.
    std::function<void(QWidget* owner)> PrinterSetupDialog;

    void FormShow();
    void FormClose();
    void chkVoltageTimeGraphClick();
    void chkOutOfToleranceInRedDontAskClick();
    void startDateChange();
    void tbiPrintClick();
    void tbiPrintPreviewClick();
    void tbiExitClick();
    void tbiHelpClick();
    void btnPrintSetupClick();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* addPanel(QWidget* parent, const char* panelName, QCheckBox*& box, const char* boxName,
                     const char* caption, QLabel** label, const char* labelName, const char* labelText);
    QWidget* buildDataListOptions(QWidget* parent);
    QLabel* m_lastIcon = nullptr;
    QFrame* m_lastShape = nullptr;
};

// The one print-selection dialog, made with the other long-lived windows at start-up (none before).
extern TDialogPrintouts* DialogPrintouts;
