#pragma once

#include <QWidget>

class QLabel;

// The start-up picture with the program's version, shown while the main window is made.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QLabel* lblVersion = nullptr;

private:
    void FormCreate();
};

extern TfrmSplash* frmSplash;
