#pragma once

#include "database/DocketSettings.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class TVarilog;

// "Docket Setup": edits the dispatch-docket settings file. Exit saves every key; closing the
// window any other way saves nothing; Print Test and Print Preview save, then print or preview a
// docket for an empty logger.
class TFormPrintSetup : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrintSetup(QWidget* parent = nullptr);

    static constexpr int Rows = TDocketSettings::InstructionCount;

    QToolBar* tbMain;
    QAction* tbiPrintTest;
    QAction* tbiPrintPreview;
    QAction* tbiPrintSetup;
    QAction* tbiRestoreDefaults;
    QAction* tbiOptions;
    QAction* tbiHelp;
    QAction* tbiExit;
    QTabWidget* pgcMain;

    QLineEdit* EditTitle;
    QLineEdit* txtCustomerAddressHeading;
    QLineEdit* txtDeliveryInstructionsHeading;
    QLineEdit* EditAddressNotes;
    QCheckBox* chkPrintSetupSummary;
    QLineEdit* EditReturnHeading;
    std::array<QLineEdit*, 5> EditReturnAddress;
    std::array<QLineEdit*, Rows> EditLine;
    std::array<QLabel*, Rows> imgInstructions;
    std::array<QCheckBox*, Rows> chkInstructionsGraphic;
    std::array<QLineEdit*, Rows> txtInstructionsCustomImagePath;
    std::array<QToolButton*, Rows> sbtnInstructions;
    QComboBox* cboPaperSize;

    // The picture each row shows now (what the row's image label paints).
    std::array<QImage, Rows> RowPictures;

    // The main window's printer set-up and Options commands (the main window installs them).
    std::function<void(QWidget* owner)> PrinterSetupDialog;
    std::function<void(QWidget* owner)> OptionsCommand;

    void FormShow();
    void SaveDocketSettings(const QString& iniName);
    static void PrepareTestLogger(TVarilog& logger);
    // Shows the bitmap file in row n; a file that does not load leaves the row's picture.
    void LoadCustomPicture(const QString& path, int row);

    void chkInstructionsGraphicClick(int row);
    void sbtnInstructionsClick(int row);
    void tbiPrintTestClick() { printTest(false); }
    void tbiPrintPreviewClick() { printTest(true); }
    void tbiPrintSetupClick();
    void tbiRestoreDefaultsClick();
    void tbiOptionsClick();
    void tbiExitClick();
    void cboPaperSizeChange(int index);

    // The dialog's fields as settings.
    TDocketSettings fields() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildAddressing();
    void buildReturnAddress();
    void buildInstructions();
    void buildPageSetup();
    void setFields(const TDocketSettings& settings);
    void showPicture(int row, const QImage& image);
    void printTest(bool preview);
};

extern TFormPrintSetup* FormPrintSetup;
