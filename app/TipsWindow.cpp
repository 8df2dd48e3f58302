/*
 * Shows one tip at a time from a fixed table. Each show loads the check box from the settings,
 * rebuilds the translated lists and picks a random tip; "New Tip" then walks on from CurrentTip.
 * Every way of ending the dialog passes through done(), which writes the check box back to the
 * settings.
 */
#include "app/TipsWindow.h"

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

// Set by CreateStartupWindows and null again after DestroyStartupWindows.
TfrmTips* frmTips = nullptr;
// Replaceable as a whole; FormShow passes it the number of tips, so for ten tips the result runs
// from 0 to 9.
std::function<int(int)> TfrmTips::Random = [](int count) { return static_cast<int>(QRandomGenerator::global()->bounded(count)); };

namespace {

struct Tip {
    const char* title;
    const char* text;
};

// The texts stay untranslated here, as the table is built before a language can be relied on;
// TEXT_NOOP only marks them. "New Tip" follows this order, and the total shown is taken from the
// table, so a new entry needs no change in the methods below.
const Tip kTips[] = {
    {TEXT_NOOP("Compare Graphs"),
     TEXT_NOOP("Quormax allows you to easily compare (on one screen) different data files. Using the Compare Multiple Graphs "
     "function, you can check for related problems or display several phases on the same screen!")},
    {TEXT_NOOP("Print Preview"),
     TEXT_NOOP("The Print Preview facility with Quormax lets you see each of your Printouts before you print - making sure that "
     "the printout is how you want it!")},
    {TEXT_NOOP("Save as Acrobat PDF and more!"),
     TEXT_NOOP("By clicking 'Save Report' button on the Print Preview window, you can export to Acrobat PDF, RTF (Microsoft Word "
     "compatible) and more with Quormax!")},
    {TEXT_NOOP("Record the Calibration Dates of Loggers"),
     TEXT_NOOP("Quormax has a Calibration Manager that records the dates for recalibration of loggers. A printable list lets you "
     "keep on top of your paperwork and the simple alarm feature lets you know when a logger is due for calibration.")},
    {TEXT_NOOP("Email Data Files"),
     TEXT_NOOP("Want to share data file with a colleague?  With Quormax, just click on the Email button to send the file along "
     "with your own custom message!")},
    {TEXT_NOOP("Feature Request"),
     TEXT_NOOP("If you have a feature you'd like to see in Quorvane please click on the Feature Request button and let us know "
     "what you'd like. Most Customer Requests are included in Quorvane!")},
    {TEXT_NOOP("Enhanced Support for Quorvane"),
     TEXT_NOOP("If you encounter any problems with Quorvane please click on the Support Information option in the Help menu.  "
     "You can automatically email information about any issues to our Support team!")},
    {TEXT_NOOP("View Interruption Logger Data"),
     TEXT_NOOP("Quorvane now lets you view data files from the IL720 Interruption Logger - no more need for a separate program "
     "and Logger database!")},
    {TEXT_NOOP("Database Alarm"),
     TEXT_NOOP("The new Database Alarm feature indicates to you automatically if a Logger is overdue for return from a customer.")},
    {TEXT_NOOP("Web Update"),
     TEXT_NOOP("Click on Web Update to make sure your Quorvane is up to date - making sure you're not missing out on any new "
     "Quorvane features or problem fixes!")},
};

} // namespace

// Builds the controls only; the tip labels and the check box get their contents from FormShow. The
// captions are translated once, here, while the tips are translated at each show.
TfrmTips::TfrmTips(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(Translate("Tip of the Day"));
    auto* layout = new QVBoxLayout(this);
    lblTipTitle = new QLabel(this);
    lblTipTitle->setObjectName(QStringLiteral("lblTipTitle"));
    QFont bold = lblTipTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblTipTitle->setFont(bold);
    layout->addWidget(lblTipTitle);
    lblTips = new QLabel(this);
    lblTips->setObjectName(QStringLiteral("lblTips"));
    lblTips->setWordWrap(true);
    // Plain text, so that a character such as "<" or "&" in a tip is shown as it stands.
    lblTips->setTextFormat(Qt::PlainText);
    lblTips->setMinimumHeight(90);
    lblTips->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblTips, 1);
    lblTipNumber = new QLabel(this);
    lblTipNumber->setObjectName(QStringLiteral("lblTipNumber"));
    layout->addWidget(lblTipNumber);
    layout->addWidget(new QLabel(Translate("To start using Quorvane click on the 'Exit' button."), this));
    auto* bottom = new QHBoxLayout;
    chkShowTips = new QCheckBox(Translate("Show these tips every time Quorvane starts"), this);
    chkShowTips->setObjectName(QStringLiteral("chkShowTips"));
    bottom->addWidget(chkShowTips);
    bottom->addStretch();
    sbtnNext = new QPushButton(Translate("New Tip"), this);
    sbtnNext->setObjectName(QStringLiteral("sbtnNext"));
    sbtnClose = new QPushButton(Translate("Exit"), this);
    sbtnClose->setObjectName(QStringLiteral("sbtnClose"));
    // Enter closes the window unless another button has the focus.
    sbtnClose->setDefault(true);
    bottom->addWidget(sbtnNext);
    bottom->addWidget(sbtnClose);
    layout->addLayout(bottom);
    resize(460, 260);
    connect(sbtnNext, &QPushButton::clicked, this, &TfrmTips::sbtnNextClick);
    connect(sbtnClose, &QPushButton::clicked, this, &TfrmTips::sbtnCloseClick);
}

void TfrmTips::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmTips::FormShow()
{
    // Without settings the check box keeps the state it had.
    if (const TSystemSettings* s = AppContext::current().settings)
        chkShowTips->setChecked(s->ShowTips);
    // Emptied first, or a second show would list the ten tips twice and count twenty.
    Titles.clear();
    Texts.clear();
    for (const Tip& tip : kTips) {
        Titles << Translate(tip.title);
        Texts << Translate(tip.text);
    }
    ShowTip(Random(static_cast<int>(Titles.size())) - 1);
}

// Shows the tip at a zero-based index and remembers it for "New Tip". The number on screen is one
// higher: index 3 reads as tip 4.
void TfrmTips::ShowTip(int Index)
{
    // An index outside the list means the first tip. After the tenth tip "New Tip" passes 10,
    // which wraps to 0; FormShow passes -1 when Random gives 0.
    if (Index < 0 || Index >= Titles.size())
        Index = 0;
    lblTips->setText(Translate(Texts.at(Index)));
    lblTipTitle->setText(Translate(Titles.at(Index)));
    lblTipNumber->setText(Translate("Tip") + QLatin1Char(' ') + QString::number(Index + 1) + QLatin1Char(' ')
                          + Translate("of") + QLatin1Char(' ') + QString::number(Titles.size()));
    CurrentTip = Index;
}

// Changes the settings object in memory only; nothing is written to a file here.
void TfrmTips::FormClose()
{
    if (TSystemSettings* s = AppContext::current().settings)
        s->ShowTips = chkShowTips->isChecked();
}

// The Exit button, Escape and the title bar all end here, since QDialog turns a close into a
// reject. The choice is stored before QDialog::done() hides the window and signals the end, so
// that whoever reacts to that finds the new value.
void TfrmTips::done(int result)
{
    FormClose();
    QDialog::done(result);
}
