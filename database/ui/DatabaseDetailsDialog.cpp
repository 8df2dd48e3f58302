/*
 * Shows one database record for editing and reports how the user left the dialog; the storing
 * itself is done by callbacks. ShowRecord fills the widgets and keeps what labels can't hold
 * exactly: the reminder date, the file name and the stored notes field. It has to run before the
 * dialog is shown, because showEvent then clears the change flags. On Save, anythingChanged
 * decides whether SaveRequested is called at all. Print leaves the dialog open, while Erase closes
 * it with a result code of its own.
 */
#include "database/ui/DatabaseDetailsDialog.h"

#include "common/AppContext.h"
#include "common/DateTexts.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "database/DatabaseRecord.h"
#include "database/DatabaseView.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

// Null until code elsewhere assigns it; the constructor does not register the dialog here.
TFormDBDetails* FormDBDetails = nullptr;

namespace {

QString tr_(const char* text) { return Translate(text); }

QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Record texts come from the shared file: never taken as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The limit is the size of the record field, so nobody can type more than the record holds.
// QLineEdit applies it to setText as well, so a longer value would be shown cut.
QLineEdit* edit(QWidget* parent, const QString& name, int limit)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(limit);
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 36);
    return e;
}

// A clock set in the application context wins over the system clock, so the reminder date follows
// whatever time that context supplies.
double nowDays()
{
    const AppContext& ctx = AppContext::current();
    return ctx.clock ? ctx.clock->now() : AppContext::systemClock().now();
}

} // namespace

TFormDBDetails::TFormDBDetails(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDBDetails"));
    setWindowTitle(tr_("Location Information"));
    auto* layout = new QVBoxLayout(this);
    tbDetails = new QToolBar(this);
    tbDetails->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto item = [this](const char* name, const char* caption, const char* hint, QStyle::StandardPixmap icon) {
        QAction* a = tbDetails->addAction(style()->standardIcon(icon), tr_(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tr_(hint));
        return a;
    };
    tbiSave = item("tbiSave", TEXT_NOOP("Save Changes and Exit"), TEXT_NOOP("Save Changes and Exit"), QStyle::SP_DialogSaveButton);
    tbiCopy = item("tbiCopy", TEXT_NOOP("Copy"), TEXT_NOOP("Copy to Clipboard"), QStyle::SP_FileDialogDetailedView);
    tbiPrint = item("tbiPrint", TEXT_NOOP("Print"), TEXT_NOOP("Print Docket"), QStyle::SP_ComputerIcon);
    tbiErase = item("tbiErase", TEXT_NOOP("Erase"), TEXT_NOOP("Erase this Record"), QStyle::SP_TrashIcon);
    tbDetails->addSeparator();
    tbiHelp = item("tbiHelp", TEXT_NOOP("Help"), TEXT_NOOP("Help"), QStyle::SP_DialogHelpButton);
    tbiExit = item("tbiExit", TEXT_NOOP("Exit"), TEXT_NOOP("Exit"), QStyle::SP_DialogCloseButton);
    connect(tbiSave, &QAction::triggered, this, &TFormDBDetails::tbiSaveClick);
    connect(tbiCopy, &QAction::triggered, this, &TFormDBDetails::tbiCopyClick);
    // An empty std::function throws when called, hence the test. RecordIndex is read at the moment
    // of the click, so the lambda follows the record last passed to ShowRecord.
    connect(tbiPrint, &QAction::triggered, this, [this] {
        if (PrintRequested)
            PrintRequested(RecordIndex);
    });
    connect(tbiErase, &QAction::triggered, this, &TFormDBDetails::tbiEraseClick);
    connect(tbiHelp, &QAction::triggered, this, [this] { ShowHelp(this); });
    connect(tbiExit, &QAction::triggered, this, &QDialog::reject);
    layout->addWidget(tbDetails);

    LabelState = plainLabel(this, "LabelState");
    QFont big = LabelState->font();
    big.setBold(true);
    // Scales the default size instead of fixing one: a 10 point font becomes 13 points.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    LabelState->setFont(big);
    layout->addWidget(LabelState);

    pgcDetails = new QTabWidget(this);
    pgcDetails->setObjectName(QStringLiteral("pgcDetails"));
    layout->addWidget(pgcDetails);

    auto* location = new QWidget(pgcDetails);
    auto* locationLayout = new QHBoxLayout(location);
    auto* details = new QGroupBox(tr_("Location Details"), location);
    auto* detailsForm = new QFormLayout(details);
    txtCustomerName = edit(details, QStringLiteral("txtCustomerName"), TDBRec::NameSize);
    detailsForm->addRow(tr_("Name"), txtCustomerName);
    // The array counts from 0 but the object names from 1, so element 0 is named
    // txtCustomerAddress1. Only the first row gets the caption; the other four have an empty one.
    for (int i = 0; i < 5; ++i) {
        txtCustomerAddress[size_t(i)] = edit(details, QStringLiteral("txtCustomerAddress%1").arg(i + 1), TDBRec::AddressSize);
        detailsForm->addRow(i == 0 ? tr_("Address") : QString(), txtCustomerAddress[size_t(i)]);
    }
    txtCustomerPhoneNo = edit(details, QStringLiteral("txtCustomerPhoneNo"), TDBRec::PhoneSize);
    txtCustomerRefNo = edit(details, QStringLiteral("txtCustomerRefNo"), TDBRec::RefNoSize);
    detailsForm->addRow(tr_("Phone"), txtCustomerPhoneNo);
    detailsForm->addRow(tr_("Ref No"), txtCustomerRefNo);
    locationLayout->addWidget(details, 2);

    auto* dispatch = new QGroupBox(tr_("Dispatch Details"), location);
    auto* dispatchForm = new QFormLayout(dispatch);
    LabelSent = plainLabel(dispatch, "LabelSent");
    LabelDue = plainLabel(dispatch, "LabelDue");
    LabelReminder = plainLabel(dispatch, "LabelReminder");
    dispatchForm->addRow(tr_("Sent Date"), LabelSent);
    dispatchForm->addRow(tr_("Due/In Date"), LabelDue);
    dispatchForm->addRow(tr_("Reminder Sent"), LabelReminder);
    auto* reminderButton = new QPushButton(tr_("Reminder Sent"), dispatch);
    reminderButton->setObjectName(QStringLiteral("btnReminderSent"));
    // The handler hangs on the action and the push button merely triggers it, so triggering
    // btnReminderSent from code does the same as a click.
    btnReminderSent = new QAction(this);
    connect(reminderButton, &QPushButton::clicked, btnReminderSent, &QAction::trigger);
    connect(btnReminderSent, &QAction::triggered, this, &TFormDBDetails::btnReminderSentClick);
    dispatchForm->addRow(reminderButton);
    locationLayout->addWidget(dispatch, 1);
    pgcDetails->addTab(location, tr_("Location Information"));

    auto* setup = new QWidget(pgcDetails);
    auto* setupLayout = new QVBoxLayout(setup);
    auto* info = new QGroupBox(tr_("Logger Information"), setup);
    auto* infoForm = new QFormLayout(info);
    LabelUnitID = plainLabel(info, "LabelUnitID");
    lblSerialNo = plainLabel(info, "lblSerialNo");
    lblVLType = plainLabel(info, "lblVLType");
    lblVLMemorySize = plainLabel(info, "lblVLMemorySize");
    lblVLFrequency = plainLabel(info, "lblVLFrequency");
    infoForm->addRow(tr_("Unit ID"), LabelUnitID);
    infoForm->addRow(tr_("Serial No"), lblSerialNo);
    infoForm->addRow(tr_("Model No"), lblVLType);
    infoForm->addRow(tr_("Memory Size"), lblVLMemorySize);
    infoForm->addRow(tr_("Frequency"), lblVLFrequency);
    setupLayout->addWidget(info);
    auto* notes = new QGroupBox(tr_("Notes"), setup);
    MemoNotes = new QPlainTextEdit(notes);
    MemoNotes->setObjectName(QStringLiteral("MemoNotes"));
    (new QVBoxLayout(notes))->addWidget(MemoNotes);
    setupLayout->addWidget(notes);
    auto* file = new QGroupBox(tr_("Filename"), setup);
    lblFileName = plainLabel(file, "lblFileName");
    (new QVBoxLayout(file))->addWidget(lblFileName);
    setupLayout->addWidget(file);
    pgcDetails->addTab(setup, tr_("Setup Information"));
    resize(720, 440);
}

// ShowRecord pairs this array with the record's texts by position, so both orders must change
// together: 0 is the name, 1 to 5 the address lines, 6 the phone and 7 the reference number.
std::array<QLineEdit*, 8> TFormDBDetails::edits() const
{
    return {txtCustomerName,       txtCustomerAddress[0], txtCustomerAddress[1], txtCustomerAddress[2],
            txtCustomerAddress[3], txtCustomerAddress[4], txtCustomerPhoneNo,    txtCustomerRefNo};
}

// Setting the texts from code does not count as a user edit. ReminderChanged is left alone here
// and cleared in showEvent.
void TFormDBDetails::ShowRecord(const TDBRec& rec, int index, bool overdue)
{
    int plugType = 0;
    const TLoggerType type = LoggerTypeFromSerialNo(rec.UnitID, plugType);
    LabelUnitID->setText(rec.UnitID);
    lblSerialNo->setText(TDBRec::GetSerialNo(rec));
    lblVLType->setText(DBView::ModelText(rec));
    lblVLFrequency->setText(DBView::FrequencyText(rec));
    lblVLMemorySize->setText(GetModelInfo(type, plugType, rec.UnitID).MemorySize);
    const QString texts[8] = {rec.CustomerName,     rec.CustomerAddress1, rec.CustomerAddress2, rec.CustomerAddress3,
                              rec.CustomerAddress4, rec.CustomerAddress5, rec.CustomerPhone,    rec.CustomerRefNo};
    const auto all = edits();
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setText(texts[i]);

    // The label is reused from record to record, so the colour starts from black each time;
    // otherwise the red of an overdue record would stay for the next one. Overdue matters only for
    // the status "Out", and a status other than "In" or "Out" is shown as its translated text.
    QPalette palette = LabelState->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    if (rec.Status == QLatin1String("In")) {
        LabelState->setText(tr_("In"));
    } else if (rec.Status == QLatin1String("Out")) {
        LabelState->setText(overdue ? tr_("Out, Overdue") : tr_("Out"));
        if (overdue)
            palette.setColor(QPalette::WindowText, Qt::red);
    } else {
        LabelState->setText(Translate(rec.Status));
    }
    LabelState->setPalette(palette);

    LabelSent->setText(DBView::RecordDateTimeText(rec.SentDate));
    // A date of 0 means none. Type 7 shows a blank due date while it is out even if one is stored,
    // but shows the stored date once the status is "In".
    const bool noDue = rec.DueDate == 0 || (type == 7 && rec.Status == QLatin1String("Out"));
    LabelDue->setText(noDue ? DBView::BlankDateText() : DBView::RecordDateTimeText(rec.DueDate));
    // The date itself is kept, not read back from its text: a save that leaves it alone writes the
    // stored value unchanged, also one that is no calendar date.
    ReminderDate = rec.ReminderDate;
    LabelReminder->setText(ReminderDate == 0 ? tr_("Not Sent") : DBView::RecordDateTimeText(ReminderDate));
    QString notes;
    // Kept whole before the split, so that unedited notes can be stored again exactly as they were
    // read instead of being composed anew.
    StoredNotesAndFile = rec.NotesAndFile;
    SplitNotesAndFile(rec.NotesAndFile, notes, FileName);
    MemoNotes->setPlainText(notes);
    m_shownNotes = MemoNotes->toPlainText();  // every line break now a bare line feed
    lblFileName->setText(FileName);
    RecordIndex = index;
}

// Clears the three kinds of change mark that anythingChanged reads, so that only edits made from
// here on count, and goes back to the first tab.
void TFormDBDetails::showEvent(QShowEvent* event)
{
    ReminderChanged = false;
    for (QLineEdit* e : edits())
        e->setModified(false);
    MemoNotes->document()->setModified(false);
    pgcDetails->setCurrentIndex(0);
    QDialog::showEvent(event);
}

// Goes by edit marks, not by comparing texts: typing a letter and removing it with Backspace still
// counts as a change, though the text is the same.
bool TFormDBDetails::anythingChanged() const
{
    if (ReminderChanged || MemoNotes->document()->isModified())
        return true;
    for (QLineEdit* e : edits())
        if (e->isModified())
            return true;
    return false;
}

// Compares with the text read back from the edit, not with the record's own notes: those may hold
// "\r\n", which the edit returns as "\n", and would then look edited. Changed notes such as "a\nb"
// are stored as "a\r\nb". The copy is needed because replace works in place and `notes` is const.
QString TFormDBDetails::notesAndFileToStore() const
{
    const QString notes = MemoNotes->toPlainText();
    if (notes == m_shownNotes)
        return StoredNotesAndFile;
    return ComposeNotesAndFile(QString(notes).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), FileName);
}

// With nothing changed the dialog closes as rejected and SaveRequested is never called. Otherwise
// the callback runs while the dialog is still open, so it can read the fields, and only a true
// result closes it. Without a callback the dialog is simply accepted.
void TFormDBDetails::tbiSaveClick()
{
    if (!anythingChanged()) {
        reject();
        return;
    }
    if (SaveRequested && !SaveRequested())
        return;
    accept();
}

// Copies what the fields show now, saved or not: name, five address lines and reference number,
// without the phone. Empty fields stay as empty lines, so the text has seven lines whatever is
// filled in.
void TFormDBDetails::tbiCopyClick()
{
    QStringList lines;
    for (QLineEdit* e : {txtCustomerName, txtCustomerAddress[0], txtCustomerAddress[1], txtCustomerAddress[2],
                         txtCustomerAddress[3], txtCustomerAddress[4], txtCustomerRefNo})
        lines << e->text();
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

void TFormDBDetails::tbiEraseClick()
{
    // EraseResult is 3, apart from Rejected (0) and Accepted (1), so the caller must test for it
    // and do the erasing. Edits not yet saved are dropped without a further question.
    if (MessageDlgEx(tr_("Are you sure you want to delete this record?"), MsgIcon::Question, MsgButtons::YesNo, this)
        == MsgResult::Yes)
        done(EraseResult);
}

// Changes only the dialog's own value; the record keeps its old date until a save. Pressing again
// replaces the date with the newer time. The flag is needed because no edit field changes, so Save
// would otherwise see nothing to store.
void TFormDBDetails::btnReminderSentClick()
{
    ReminderDate = nowDays();
    LabelReminder->setText(DateTimeText(ReminderDate));
    ReminderChanged = true;
}
