/*
 * Asks what to print, how many copies, and whether to print or preview. It prints nothing itself:
 * once the dialog is accepted, the caller reads selected(), seCopies and Preview. The choice of
 * printout lives only in the two radio buttons, which select() can preset.
 */
#include "database/ui/DatabasePrintDialog.h"

#include "common/Translation.h"
#include "common/ui/ClampSpinBox.h"
#include "reports/ReportSettings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

TfmDBPrint* fmDBPrint = nullptr;

namespace {
QString tr_(const char* text) { return Translate(text); }
}

TfmDBPrint::TfmDBPrint(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmDBPrint"));
    setWindowTitle(tr_("Print"));
    auto* layout = new QVBoxLayout(this);
    tbPrint = new QToolBar(this);
    tbPrint->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto item = [this](const char* name, const char* caption, const char* hint, QStyle::StandardPixmap icon) {
        QAction* a = tbPrint->addAction(style()->standardIcon(icon), tr_(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tr_(hint));
        return a;
    };
    tbiPrint = item("tbiPrint", TEXT_NOOP("Print"), TEXT_NOOP("Print Selected Item"), QStyle::SP_ComputerIcon);
    tbiPreview = item("tbiPreview", TEXT_NOOP("Preview"), TEXT_NOOP("Preview Selected Item"), QStyle::SP_FileDialogContentsView);
    tbiPrintSetup = item("tbiPrintSetup", TEXT_NOOP("Print Setup"), TEXT_NOOP("Print Setup"), QStyle::SP_FileDialogInfoView);
    tbPrint->addSeparator();
    tbiExit = item("tbiExit", TEXT_NOOP("Exit"), TEXT_NOOP("Exit"), QStyle::SP_DialogCloseButton);
    layout->addWidget(tbPrint);
    // Preview is set before accept, so it is already right when the caller gets control. Exit
    // leaves it as it was, so it means something only after an accepted dialog.
    connect(tbiPrint, &QAction::triggered, this, [this] {
        Preview = false;
        accept();
    });
    connect(tbiPreview, &QAction::triggered, this, [this] {
        Preview = true;
        accept();
    });
    connect(tbiPrintSetup, &QAction::triggered, this, [this] {
        if (PrinterSetupDialog)
            PrinterSetupDialog(this);
        // Runs after each use of Print Setup, even if the setup was cancelled, since the callback
        // returns no result.
        ApplyPaperSize();
    });
    connect(tbiExit, &QAction::triggered, this, &QDialog::reject);

    auto* group = new QGroupBox(tr_("Printouts Available"), this);
    group->setObjectName(QStringLiteral("RadioGroup"));
    auto* radios = new QVBoxLayout(group);
    rbSummary = new QRadioButton(tr_("Database Summary"), group);
    rbDocket = new QRadioButton(tr_("Docket"), group);
    radios->addWidget(rbSummary);
    radios->addWidget(rbDocket);
    // Radio buttons with the same parent exclude each other, so with one checked from the start
    // there is always exactly one choice.
    rbSummary->setChecked(true);
    layout->addWidget(group);

    auto* settings = new QGroupBox(tr_("Print Settings"), this);
    auto* row = new QHBoxLayout(settings);
    row->addWidget(new QLabel(tr_("Copies"), settings));
    seCopies = new TClampSpinBox(settings, 1, 9);
    seCopies->setObjectName(QStringLiteral("seCopies"));
    seCopies->setToolTip(tr_("Number of copies"));
    row->addWidget(seCopies);
    row->addStretch();
    layout->addWidget(settings);

    // The default setup dialog, held in a member so that it can be replaced. Its QPrinter is local
    // and is gone when the dialog closes, and the result of exec is ignored.
    PrinterSetupDialog = [](QWidget* owner) {
        QPrinter printer;
        QPageSetupDialog dialog(&printer, owner);
        dialog.exec();
    };
}

int TfmDBPrint::selected() const
{
    return rbDocket->isChecked() ? Docket : DatabaseSummary;
}

// Checks the wanted button and lets Qt clear the other; unchecking the button that is on would not
// move the choice.
void TfmDBPrint::select(Printout printout)
{
    (printout == Docket ? rbDocket : rbSummary)->setChecked(true);
}
