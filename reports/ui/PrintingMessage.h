#pragma once

#include <QDialog>

class QLabel;

// The "Printing" message shown while a batch of reports is produced; the batch sets lblPrinting to
// the name of each report before making it.
class TfmPrintingMessage : public QDialog {
    Q_OBJECT
public:
    explicit TfmPrintingMessage(QWidget* parent = nullptr);

    QLabel* lblPrinting;
};

// The one printing message, made with the other long-lived windows at start-up (none before).
extern TfmPrintingMessage* fmPrintingMessage;
