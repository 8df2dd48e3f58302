#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QRadioButton;
class QSpinBox;
class QToolBar;

// The database print dialog: Database Summary or the Docket of the selected record, 1 to 9 copies.
// Print and Preview accept it (Preview says which); Exit rejects it.
class TfmDBPrint : public QDialog {
    Q_OBJECT
public:
    explicit TfmDBPrint(QWidget* parent = nullptr);

    enum Printout { DatabaseSummary = 0, Docket = 1 };

    bool Preview = false;
    QToolBar* tbPrint;
    QAction* tbiPrint;
    QAction* tbiPreview;
    QAction* tbiPrintSetup;
    QAction* tbiExit;
    QRadioButton* rbSummary;
    QRadioButton* rbDocket;
    QSpinBox* seCopies;

    int selected() const;
    void select(Printout printout);

    std::function<void(QWidget* owner)> PrinterSetupDialog;
};

extern TfmDBPrint* fmDBPrint;
