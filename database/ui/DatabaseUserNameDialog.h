#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for this user's full name, which other users see while this user holds the database lock.
// It cannot be left without a name (closing it is refused until one is stored).
class TfmDBUsername : public QDialog {
    Q_OBJECT
public:
    explicit TfmDBUsername(QWidget* parent = nullptr);

    QLineEdit* edtUsername = nullptr;
    QPushButton* btnOK = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();
    bool mayClose() const;
};

// The one database user-name prompt, made with the other long-lived windows at start-up (none before).
extern TfmDBUsername* fmDBUsername;
