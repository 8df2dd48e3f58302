#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

// "Cannot connect to Logger": the usual causes of a failed connection, with a way to the port
// detection wizard. Closed with the wizard button its result is RunWizardResult; with Continue it
// is Accepted. When the port could not be opened for a known cause (this user may not open it, or
// another program holds it), that cause (with its remedy) is the one shown.
class TfrmCommsError final : public QDialog {
    Q_OBJECT
public:
    static constexpr int RunWizardResult = 4;

    explicit TfrmCommsError(QWidget* parent = nullptr, const QString& knownCause = QString());

    QPushButton* btnRunWizard = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
