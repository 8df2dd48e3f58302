/*
 * Asks for the paper size in a small window that closes only through OK. Each showing loads the
 * stored setting into the combo box, and OK writes the combo index back, so the index and the
 * setting value are the same number.
 */
#include "reports/ui/PaperSizeDialog.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPaperSize* frmPaperSize = nullptr;

TfrmPaperSize::TfrmPaperSize(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(Translate("Select Paper Size"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    lblPrompt = new QLabel(Translate("Please select below the Paper Size you use for printing onto."), this);
    lblPrompt->setWordWrap(true);
    cboPaperSize = new QComboBox(this);
    cboPaperSize->setObjectName(QStringLiteral("cboPaperSize"));
    // The order matters: the index is what gets stored, 0 for A4 and 1 for Letter.
    cboPaperSize->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    btnOK = new QPushButton(Translate("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    layout->addWidget(lblPrompt);
    layout->addWidget(cboPaperSize);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPaperSize::btnOKClick);
}

void TfrmPaperSize::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

// Any stored value but 1 selects A4, so -1 (never chosen) also opens with a valid entry.
void TfrmPaperSize::FormShow()
{
    const TSystemSettings* settings = AppContext::current().settings;
    const int stored = settings ? settings->PaperSize : -1;
    cboPaperSize->setCurrentIndex(stored == 1 ? 1 : 0);
}

void TfrmPaperSize::btnOKClick()
{
    if (cboPaperSize->currentIndex() < 0) {
        ShowMessageDlg(Translate("Please select your Paper Size before continuing."), this);
        return;
    }
    // Without a settings model the prompt still closes, with nothing stored.
    if (TSystemSettings* settings = AppContext::current().settings)
        settings->PaperSize = cboPaperSize->currentIndex();
    accept();
}

// QDialog's close handling also goes through reject(), so a close request from the window system
// leaves the prompt open too.
void TfrmPaperSize::reject() {}
