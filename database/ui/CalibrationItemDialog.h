#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class TCalibrationItem;

// The dialog in which one calibration-register entry is added or updated.
class TfrmCalibrationItem : public QDialog {
    Q_OBJECT
public:
    static constexpr int ModelCount = 34;

    explicit TfrmCalibrationItem(QWidget* parent = nullptr);
    ~TfrmCalibrationItem() override;

    // Add mode starts from a new, empty item; update mode from `Item`, which the caller sets first.
    // On OK the entry goes to SaveRequested, or without one into `Item` in place. Gives the dialog's
    // result.
    int Execute(bool addMode);
    void ClearFields();
    bool ValidateFields();
    // Model-list position <-> logger type code; -1 where there is no entry.
    static int ModelIndexOfType(int loggerType);
    static int TypeOfModelIndex(int index);

    // "Save Information" and "Exit".
    void tbiSaveClick();
    void tbiExitClick();

    TCalibrationItem* Item = nullptr;
    bool AddMode = false;
    // When set, Save Information hands the entry as typed to this instead of writing it into
    // `Item`, and the dialog closes only when it answers true (the entry was stored); false keeps
    // the dialog open with what was typed.
    std::function<bool(const TCalibrationItem& entry)> SaveRequested;

    // How the dialog runs modally (default: exec()); tests fill it in and answer here.
    static std::function<int(TfrmCalibrationItem&)> ModalRunner;

    QLineEdit* txtSerialNo;
    QComboBox* cboModelType;
    QComboBox* cboPlugType;
    QComboBox* cboFrequency;
    QDateEdit* dtpLastCalibrationDate;
    QDateEdit* dtpNextCalibrationDate;
    QCheckBox* chkCalibrationAlarm;
    QPlainTextEdit* memNotes;
    QLineEdit* txtNominalValue1;
    QLineEdit* txtNominalValue2;
    QLineEdit* txtCalValue[6];
    QAction* tbiSave;
    QAction* tbiExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadFields();
    std::unique_ptr<TCalibrationItem> m_added;
};
