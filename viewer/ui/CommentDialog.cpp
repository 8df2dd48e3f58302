/*
 * Edits the comment of one reading as two parts, a channel choice and a plain text. ShowModal
 * splits the comment found in the edit, and Add joins the parts again before closing. The caller
 * puts the comment and the channel names in place beforehand, and reads the edit and the result
 * code afterwards.
 */
#include "viewer/ui/CommentDialog.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "viewer/CommentText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

std::function<int(TDlgComment&)> TDlgComment::ModalRunner;
TDlgComment* DlgComment = nullptr;

TDlgComment::TDlgComment(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgComment"));
    setWindowTitle(Translate("Comment"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    tbiOK = toolbar->addAction(Translate("Add"), this, &TDlgComment::tbiOKClick);
    tbiOK->setToolTip(Translate("Add Comment"));
    tbiErase = toolbar->addAction(Translate("Erase"), this, &TDlgComment::tbiEraseClick);
    tbiHelp = toolbar->addAction(Translate("Help"), this, &TDlgComment::HelpBtnClick);
    tbiCancel = toolbar->addAction(Translate("Exit"), this, &TDlgComment::tbiCancelClick);
    for (auto [action, name] : {std::pair{tbiOK, "tbiOK"}, {tbiErase, "tbiErase"}, {tbiHelp, "tbiHelp"},
                                {tbiCancel, "tbiCancel"}})
        action->setObjectName(QLatin1String(name));
    layout->addWidget(toolbar);
    auto* form = new QFormLayout;
    EditComment = new QLineEdit(this);
    cboChannelList = new QComboBox(this);
    form->addRow(Translate("Comment:"), EditComment);
    form->addRow(Translate("Channel:"), cboChannelList);
    layout->addLayout(form);
}

int TDlgComment::ShowModal()
{
    FormShow();
    return ModalRunner ? ModalRunner(*this) : exec();
}

// The edit is overwritten with the bare text, so after Erase or Exit it no longer holds the joined
// comment.
void TDlgComment::FormShow()
{
    // The names are collected in the combo box's order because the channel found by SplitComment
    // is used directly as its index.
    QStringList channels;
    for (int i = 0; i < cboChannelList->count(); ++i)
        channels << cboChannelList->itemText(i);
    const TCommentParts parts = SplitComment(EditComment->text(), channels);
    cboChannelList->setCurrentIndex(parts.channel);
    EditComment->setText(parts.text);
    EditComment->setFocus();
}

void TDlgComment::tbiOKClick()
{
    // The joined comment must be in the edit before done() ends the dialog, as that is where the
    // result is left.
    EditComment->setText(ComposeComment(cboChannelList->currentText(), EditComment->text()));
    done(Accepted);
}

void TDlgComment::HelpBtnClick()
{
    ShowHelp(this);
}
