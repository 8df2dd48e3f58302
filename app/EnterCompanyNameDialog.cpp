/*
 * Asks for the company name in a small tool window that is reused between showings, and on OK puts
 * the text into the shared settings and saves them.
 */
#include "app/EnterCompanyNameDialog.h"

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEnterCompanyName* frmEnterCompanyName = nullptr;

TfrmEnterCompanyName::TfrmEnterCompanyName(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmEnterCompanyName"));
    setWindowTitle(Translate("Enter your Company Name"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(Translate("Please enter your Company Name:"), this);
    layout->addWidget(prompt);
    edtCompanyName = new QLineEdit(this);
    edtCompanyName->setObjectName(QStringLiteral("edtCompanyName"));
    prompt->setBuddy(edtCompanyName);
    layout->addWidget(edtCompanyName);
    btnOK = new QPushButton(Translate("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter pressed in the name field then acts as a click on OK.
    btnOK->setDefault(true);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEnterCompanyName::btnOKClick);
}

void TfrmEnterCompanyName::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The widget outlives each showing, so text from an earlier one would still stand here; the
    // stored name is not loaded either, so OK on an untouched field replaces it with an empty one.
    edtCompanyName->clear();
    edtCompanyName->setFocus();
}

void TfrmEnterCompanyName::btnOKClick()
{
    AppContext& context = AppContext::current();
    if (context.settings) {
        context.settings->Company = edtCompanyName->text();
        QString cause;
        // A failed save is reported with its cause, yet the dialog still ends as accepted, so its
        // result does not tell whether the name was saved.
        if (!SaveSettingsFile(context, nullptr, &cause))
            TellSettingsSaveFailure(context, cause, this);
    }
    accept();
}
