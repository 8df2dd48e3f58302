#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Copyright Notices": the program's own copyright and the notices of the libraries it is built on.
class TfrmCopyright : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCopyright(QWidget* parent = nullptr);

    QPlainTextEdit* memCopyright = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click() { accept(); }
};

// The text of the notices window.
QString CopyrightNoticesText();

extern TfrmCopyright* frmCopyright;
