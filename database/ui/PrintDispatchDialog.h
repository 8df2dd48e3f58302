#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

// "Setup Complete!": after a logger was set up, asks whether to print dispatch dockets and how
// many (1 to 9; the number stays from one use to the next). Yes accepts, No rejects.
class TfmPrintDispatch : public QDialog {
    Q_OBJECT
public:
    explicit TfmPrintDispatch(QWidget* parent = nullptr);

    QLabel* lblSuccess;
    QLabel* lblDisconnect;
    QLabel* lblQuestion;
    QSpinBox* seCopies;
    QPushButton* btnNo;
    QPushButton* btnYes;

    int copies() const;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfmPrintDispatch* fmPrintDispatch;
