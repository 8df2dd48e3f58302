/*
 * Builds the question shown after a logger was set up and reports the answer through the dialog
 * result, with the number of copies read separately through copies(). The controls are created
 * once in the constructor, so a dialog object that is shown again keeps the number entered before.
 */
#include "database/ui/PrintDispatchDialog.h"

#include "common/Translation.h"
#include "common/ui/ClampSpinBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfmPrintDispatch* fmPrintDispatch = nullptr;

namespace {
QString tr_(const char* text) { return Translate(text); }
}

// The range of 1 to 9 is given to the spin box, and the start value of 1 is set only here, not at
// each showing. Yes is the default button, so Enter accepts.
TfmPrintDispatch::TfmPrintDispatch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPrintDispatch"));
    setWindowTitle(tr_("Setup Complete!"));
    auto* layout = new QVBoxLayout(this);
    lblSuccess = new QLabel(tr_("Logger was setup successfully!"), this);
    QFont bold = lblSuccess->font();
    bold.setBold(true);
    lblSuccess->setFont(bold);
    lblDisconnect = new QLabel(tr_("It is now safe to disconnect the current Logger."), this);
    layout->addWidget(lblSuccess);
    layout->addWidget(lblDisconnect);

    auto* group = new QGroupBox(tr_("Print"), this);
    auto* inGroup = new QVBoxLayout(group);
    lblQuestion = new QLabel(tr_("Do you want to print the dispatch docket?"), group);
    inGroup->addWidget(lblQuestion);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(new QLabel(tr_("Copies"), group));
    seCopies = new TClampSpinBox(group, 1, 9);
    seCopies->setObjectName(QStringLiteral("seCopies"));
    seCopies->setValue(1);
    seCopies->setToolTip(tr_("Number of copies"));
    copiesRow->addWidget(seCopies);
    copiesRow->addStretch();
    inGroup->addLayout(copiesRow);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnNo = new QPushButton(tr_("&No"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    btnYes = new QPushButton(tr_("&Yes"), this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    btnYes->setDefault(true);
    buttons->addWidget(btnNo);
    buttons->addWidget(btnYes);
    layout->addLayout(buttons);
    connect(btnNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnYes, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads the spin box directly, so it also gives a number after No; callers must check the dialog
// result first.
int TfmPrintDispatch::copies() const
{
    return seCopies->value();
}

// Runs at each showing because a reused dialog would otherwise keep the focus where it was last,
// for example on No, and Enter would then press that button.
void TfmPrintDispatch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    btnYes->setFocus();
}
