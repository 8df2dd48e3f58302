#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmQVMain;

// "About": the version, the maker's (or in distributor mode the distributor's) contacts, the
// version of the calibration-correction file, and the firmware and serial number of the logger on
// the main window's port, both units of a two-unit logger.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(TfrmQVMain* main, QWidget* parent = nullptr);

    QLabel* Version = nullptr;
    QLabel* lblCompanyName = nullptr;
    QLabel* lblAddress1 = nullptr;
    QLabel* lblAddress2 = nullptr;
    QLabel* lblCountry = nullptr;
    QLabel* lblTelephone = nullptr;
    QLabel* lblFax = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblWeb = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblLicence = nullptr;
    QLabel* lblCopyrightNotices = nullptr;
    QLabel* lblCalibrationCorrectionFileVersion = nullptr;
    QLabel* lblCalibrationCorrectionVersion = nullptr;
    QLabel* lblCalibrationCorrectionDate = nullptr;
    QLineEdit* lblFirmwareVersion = nullptr;
    QLineEdit* lblFirmwareVersion2 = nullptr;
    QLineEdit* lblUnitID = nullptr;
    QLineEdit* lblUnitID2 = nullptr;
    QPushButton* btnReadInformation = nullptr;
    QPushButton* OKButton = nullptr;

    void FormShow();
    void SetCaption();
    void lblWebClick();
    void lblEmailClick();
    void lblCopyrightNoticesClick();
    void btnReadInformationClick();
    void lblFirmwareVersionCommandClick() { queryLogger(true); }
    void lblQueryUnitIDClick() { queryLogger(false); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void queryLogger(bool firmware);
    TfrmQVMain* m_main;
};

extern TAboutBox* AboutBox;

// The program's picture: its name and version, drawn until the program has an icon of its own.
QPixmap ProgramPicture(int width, int height);
