#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The paper-size prompt: A4 or Letter, stored in the paper-size setting (0 A4, 1 Letter). It has
// no close button; only OK with a size chosen closes it.
class TfrmPaperSize : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPaperSize(QWidget* parent = nullptr);

    QLabel* lblPrompt;
    QComboBox* cboPaperSize;
    QPushButton* btnOK;

    void FormShow();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Esc does not close the prompt
};

// The one paper-size prompt, made with the other long-lived windows at start-up (none before).
extern TfrmPaperSize* frmPaperSize;
