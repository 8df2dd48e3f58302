#pragma once

#include <QWidget>

class QLabel;

// The start-up picture with the program's version, shown while the main window is made. It stays
// on top, so it never covers a prompt: the first dialog or message that shows while it is up hides
// it, and once hidden it is not shown again.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QLabel* lblVersion = nullptr;

    // Hidden for good (by a prompt or by the end of the start-up).
    bool Finished() const { return m_finished; }

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();

    bool m_finished = false;
};

extern TfrmSplash* frmSplash;
