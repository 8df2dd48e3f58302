#pragma once

#include <QDialog>

class QPushButton;

// "Cannot connect to Logger": the usual causes of a failed connection, with a way to the port
// detection wizard. Closed with the wizard button its result is RunWizardResult; with Continue it
// is Accepted.
class TfrmCommsError final : public QDialog {
    Q_OBJECT
public:
    static constexpr int RunWizardResult = 4;

    explicit TfrmCommsError(QWidget* parent = nullptr);

    QPushButton* btnRunWizard = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
