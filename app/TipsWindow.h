#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// "Tip of the Day": one of ten tips, a random one first, "New Tip" for the next (after the last
// the first), and whether the tips show at every start.
class TfrmTips : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTips(QWidget* parent = nullptr);

    QStringList Titles;
    QStringList Texts;
    std::int32_t CurrentTip = 0;

    QLabel* lblTipTitle = nullptr;
    QLabel* lblTips = nullptr;
    QLabel* lblTipNumber = nullptr;
    QCheckBox* chkShowTips = nullptr;
    QPushButton* sbtnNext = nullptr;
    QPushButton* sbtnClose = nullptr;

    void FormShow();
    void ShowTip(int Index);
    void sbtnNextClick() { ShowTip(CurrentTip + 1); }
    void sbtnCloseClick() { close(); }
    void FormClose();

    // A uniformly random whole number from 0 to `count` - 1 (tests fix it).
    static std::function<int(int count)> Random;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};

extern TfrmTips* frmTips;
