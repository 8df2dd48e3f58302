#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Enter your Company Name": OK stores the text (also an empty one) in [Lock] Company and saves
// the settings; closing it another way stores nothing.
class TfrmEnterCompanyName : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEnterCompanyName(QWidget* parent = nullptr);

    QLineEdit* edtCompanyName = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();
};

// The one company-name prompt, made with the other long-lived windows at start-up (none before).
extern TfrmEnterCompanyName* frmEnterCompanyName;
