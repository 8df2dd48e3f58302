/*
 * Prompts for the user's name and can't be dismissed while none is stored. OK trims the typed
 * text, has it confirmed for the lock file, stores it through DatabaseState and only then accepts.
 * Escape and the window's close button end in reject(), which goes by the stored name, not by what
 * stands in the edit.
 */
#include "database/ui/DatabaseUserNameDialog.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "database/DatabaseState.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmDBUsername* fmDBUsername = nullptr;

TfmDBUsername::TfmDBUsername(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmDBUsername"));
    setWindowTitle(Translate("Database Username"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(Translate("Please enter your full name:"), this);
    layout->addWidget(prompt);
    edtUsername = new QLineEdit(this);
    edtUsername->setObjectName(QStringLiteral("edtUsername"));
    prompt->setBuddy(edtUsername);
    layout->addWidget(edtUsername);
    auto* notes = new QGroupBox(Translate("Notes"), this);
    auto* notesLayout = new QVBoxLayout(notes);
    auto* notesText = new QLabel(
        Translate("The name above is used to identify who is currently using the database."), notes);
    notesText->setWordWrap(true);
    notesLayout->addWidget(notesText);
    layout->addWidget(notes);
    btnOK = new QPushButton(Translate("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    connect(btnOK, &QPushButton::clicked, this, &TfmDBUsername::btnOKClick);
}

void TfmDBUsername::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The same dialog object is shown again and again, so text left from an earlier showing is
    // dropped here; a name already stored is not offered either.
    edtUsername->clear();
    edtUsername->setFocus();
}

void TfmDBUsername::btnOKClick()
{
    // Blanks around a name are no part of it, and blanks alone are no name.
    const QString name = edtUsername->text().trimmed();
    if (name.isEmpty()) {
        ShowMessageDlg(Translate("You must enter a Name to continue."), this);
        return;
    }
    // The name is written into the lock file, which other users' programs read.
    if (!ConfirmDatabaseText(name, this, TypedTextStore::LockFile))
        return;
    DatabaseState::StoreUsername(name);
    accept();
}

bool TfmDBUsername::mayClose() const
{
    // Trimmed like the typed name, so a stored name of blanks counts as none and keeps the dialog
    // open.
    return !DatabaseState::Username().trimmed().isEmpty();
}

void TfmDBUsername::reject()
{
    if (mayClose())
        QDialog::reject();
}
