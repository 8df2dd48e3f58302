/*
 * Edits one entry of the calibration register in a modal form, either a new entry or one the
 * caller has put in Item. Execute clears the form, loads the entry when updating and runs the
 * dialog; Save checks the fields, builds a changed copy of the entry and hands it to SaveRequested
 * or, without such a handler, writes it to Item. The combo boxes hold positions, not stored
 * values, so the order of their items is part of the conversion in both directions. Dates are day
 * counts in the entry and calendar dates in the form.
 */
#include "database/ui/CalibrationItemDialog.h"

#include "common/AppContext.h"
#include "common/LoggerModels.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/ui/DateEdits.h"
#include "database/CalibrationRegister.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The logger types of the model list, by position.
constexpr int kModelTypes[TfrmCalibrationItem::ModelCount] = {3,  0,  1,  2,  9,  4,  6,  8,  7,  10, 11, 14,
                                                              15, 12, 24, 17, 20, 21, 22, 25, 26, 27, 28, 30,
                                                              31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
// The type that the list has no entry for but whose position the conversions still know.
constexpr int kPositionOfType41 = 34;

// The day counts of an entry start at this date. Both conversions below must use the same one, or
// a date would shift each time an entry is loaded and saved.
const QDate kDayZero(1899, 12, 30);

// The time of day is dropped: 2.75 and 2 both give the date two days after day zero. Rounding goes
// downwards for negative values too, so -0.25 gives the day before it.
QDate dateOf(double days)
{
    return kDayZero.addDays(static_cast<qint64>(std::floor(days)));
}

// The result is a whole number, so a stored 2.75 that is loaded and saved comes back as 2.
double daysOf(const QDate& date)
{
    return static_cast<double>(kDayZero.daysTo(date));
}

// The clock of the context is used when there is one, so the default dates of the form follow a
// substituted time.
QDate today()
{
    AppContext& context = AppContext::current();
    return dateOf(context.clock ? context.clock->now() : AppContext::systemClock().now());
}

// Hexadecimal digits in either case, and Backspace, which arrives as a character and would
// otherwise be refused while the user is correcting the number.
bool serialKeyAllowed(QChar ch)
{
    return ch == QLatin1Char('\b') || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
           || (ch >= QLatin1Char('A') && ch <= QLatin1Char('F')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'));
}

}  // namespace

// Execute runs the dialog through this replaceable function, so a substitute can fill in the form
// and give a result without a modal event loop.
std::function<int(TfrmCalibrationItem&)> TfrmCalibrationItem::ModalRunner = [](TfrmCalibrationItem& dialog) {
    return dialog.exec();
};

TfrmCalibrationItem::TfrmCalibrationItem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalibrationItem"));
    auto* outer = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    tbiSave = toolbar->addAction(Translate("Save Information"));
    tbiSave->setObjectName(QStringLiteral("tbiSave"));
    tbiExit = toolbar->addAction(Translate("Exit"));
    tbiExit->setObjectName(QStringLiteral("tbiExit"));
    connect(tbiSave, &QAction::triggered, this, &TfrmCalibrationItem::tbiSaveClick);
    connect(tbiExit, &QAction::triggered, this, &TfrmCalibrationItem::tbiExitClick);
    outer->addWidget(toolbar);

    auto* form = new QFormLayout;
    txtSerialNo = new QLineEdit(this);
    txtSerialNo->setObjectName(QStringLiteral("txtSerialNo"));
    txtSerialNo->setMaxLength(5);
    txtSerialNo->installEventFilter(this);
    form->addRow(Translate("Serial No"), txtSerialNo);

    cboModelType = new QComboBox(this);
    cboModelType->setObjectName(QStringLiteral("cboModelType"));
    // Items are added in the order of kModelTypes, which makes a position in the box an index into
    // that table. Each type is in turn an index into LoggerModels::Models. The text is passed with
    // its length, so it needs no terminating zero.
    for (int type : kModelTypes)
        cboModelType->addItem(QString::fromLatin1(LoggerModels::Models[static_cast<size_t>(type)].text.data(),
                                                  static_cast<qsizetype>(LoggerModels::Models[static_cast<size_t>(type)].text.size())));
    form->addRow(Translate("Model Type"), cboModelType);

    cboPlugType = new QComboBox(this);
    cboPlugType->setObjectName(QStringLiteral("cboPlugType"));
    // The entry stores the position plus 1, so ANZ is 1 and IP65 is 5. Reordering the items would
    // change the meaning of stored entries.
    cboPlugType->addItems({QStringLiteral("ANZ"), QStringLiteral("EU"), QStringLiteral("NA"), QStringLiteral("UKI"),
                           QStringLiteral("IP65")});
    form->addRow(Translate("Case Type"), cboPlugType);

    cboFrequency = new QComboBox(this);
    cboFrequency->setObjectName(QStringLiteral("cboFrequency"));
    // The entry stores the position itself, from 0 for 50Hz to 2 for both frequencies.
    cboFrequency->addItems({QStringLiteral("50Hz"), QStringLiteral("60Hz"), QStringLiteral("50\\60Hz")});
    form->addRow(Translate("Frequency"), cboFrequency);

    dtpLastCalibrationDate = new TDateEdit(this);
    dtpLastCalibrationDate->setObjectName(QStringLiteral("dtpLastCalibrationDate"));
    dtpNextCalibrationDate = new TDateEdit(this);
    dtpNextCalibrationDate->setObjectName(QStringLiteral("dtpNextCalibrationDate"));
    for (QDateEdit* edit : {dtpLastCalibrationDate, dtpNextCalibrationDate}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    }
    form->addRow(Translate("Last Calibration Date"), dtpLastCalibrationDate);
    form->addRow(Translate("Next Calibration Date"), dtpNextCalibrationDate);

    chkCalibrationAlarm = new QCheckBox(Translate("Alarm when Calibration is Due"), this);
    chkCalibrationAlarm->setObjectName(QStringLiteral("chkCalibrationAlarm"));
    form->addRow(QString(), chkCalibrationAlarm);

    auto* values = new QGridLayout;
    txtNominalValue1 = new QLineEdit(this);
    txtNominalValue1->setObjectName(QStringLiteral("txtNominalValue1"));
    txtNominalValue2 = new QLineEdit(this);
    txtNominalValue2->setObjectName(QStringLiteral("txtNominalValue2"));
    values->addWidget(new QLabel(Translate("Nominal 1"), this), 0, 0);
    values->addWidget(txtNominalValue1, 1, 0);
    values->addWidget(new QLabel(Translate("Nominal 2"), this), 0, 1);
    values->addWidget(txtNominalValue2, 1, 1);
    for (QLineEdit* edit : {txtNominalValue1, txtNominalValue2})
        edit->setMaxLength(2);
    // The array counts from 0, while the object names, the labels and the entry's CalValue count
    // from 1: txtCalValue[0] belongs to CalValue(1).
    for (int i = 0; i < 6; ++i) {
        txtCalValue[i] = new QLineEdit(this);
        txtCalValue[i]->setObjectName(QStringLiteral("txtCalValue%1").arg(i + 1));
        txtCalValue[i]->setMaxLength(3);
        values->addWidget(new QLabel(Translate("Cal. Value %1").arg(i + 1), this), 2, i);
        values->addWidget(txtCalValue[i], 3, i);
    }
    form->addRow(values);

    memNotes = new QPlainTextEdit(this);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    memNotes->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memNotes->installEventFilter(this);
    form->addRow(Translate("Notes"), memNotes);
    outer->addLayout(form);
    resize(560, 460);
}

TfrmCalibrationItem::~TfrmCalibrationItem() = default;

// Gives the position of a logger type in the model list, or -1 for a type it does not know; type 3
// gives 0 and type 0 gives 1.
int TfrmCalibrationItem::ModelIndexOfType(int loggerType)
{
    // The 34 listed types take positions 0 to 33, so this answer lies just past the end of the
    // combo box and callers have to check it against the item count.
    if (loggerType == 41)
        return kPositionOfType41;
    for (int i = 0; i < ModelCount; ++i)
        if (kModelTypes[i] == loggerType)
            return i;
    return -1;
}

// The inverse of ModelIndexOfType. Position 34 is tested first because it is outside the table; a
// position of -1, no selection, gives type -1.
int TfrmCalibrationItem::TypeOfModelIndex(int index)
{
    if (index == kPositionOfType41)
        return 41;
    return index >= 0 && index < ModelCount ? kModelTypes[index] : -1;
}

int TfrmCalibrationItem::Execute(bool addMode)
{
    AddMode = addMode;
    if (addMode) {
        // The dialog owns the new entry, and the next add replaces it, so a pointer to it must not
        // be kept beyond that. When updating, Item has to be set before the call.
        m_added = std::make_unique<TCalibrationItem>();
        Item = m_added.get();
    }
    setWindowTitle(Translate(addMode ? TEXT_NOOP("Add") : TEXT_NOOP("Update")));
    // The same dialog can be run again, so what an earlier run left is cleared before the entry is
    // loaded. With no Item in update mode the form stays blank and Save does nothing.
    ClearFields();
    if (!addMode && Item)
        loadFields();
    // The serial number can be typed only for a new entry; an update keeps the number it has.
    txtSerialNo->setEnabled(addMode);
    // A result left from an earlier run would otherwise still be there for a runner that reads it
    // without closing the dialog.
    setResult(QDialog::Rejected);
    return ModalRunner(*this);
}

void TfrmCalibrationItem::ClearFields()
{
    txtSerialNo->clear();
    memNotes->clear();
    txtNominalValue1->clear();
    txtNominalValue2->clear();
    for (QLineEdit* edit : txtCalValue)
        edit->clear();
    // No selection, so ValidateFields makes the user choose each of the three instead of accepting
    // a first item by accident.
    cboModelType->setCurrentIndex(-1);
    cboFrequency->setCurrentIndex(-1);
    cboPlugType->setCurrentIndex(-1);
    dtpLastCalibrationDate->setDate(today());
    // One day apart, so the untouched default dates already pass the order check.
    dtpNextCalibrationDate->setDate(today().addDays(1));
    chkCalibrationAlarm->setChecked(true);
}

void TfrmCalibrationItem::loadFields()
{
    txtSerialNo->setText(Item->SerialNo);
    const int model = ModelIndexOfType(Item->LoggerType);
    // Type 41 gives position 34, which the box does not have, so it shows no model and one must be
    // chosen before saving. An unknown type gives -1 and ends the same way.
    cboModelType->setCurrentIndex(model < cboModelType->count() ? model : -1);
    cboFrequency->setCurrentIndex(Item->Frequency >= 0 && Item->Frequency < cboFrequency->count() ? Item->Frequency : -1);
    // A stored 0 becomes -1 and shows nothing, as does a number above 5.
    const int plug = Item->PlugType - 1;
    cboPlugType->setCurrentIndex(plug >= 0 && plug < cboPlugType->count() ? plug : -1);
    dtpLastCalibrationDate->setDate(dateOf(Item->LastCalibrationDate));
    dtpNextCalibrationDate->setDate(dateOf(Item->NextCalibrationDate));
    chkCalibrationAlarm->setChecked(Item->CalibrationAlarm);
    memNotes->setPlainText(Item->Notes);
    txtNominalValue1->setText(Item->NominalValue1);
    txtNominalValue2->setText(Item->NominalValue2);
    for (int c = 1; c <= 6; ++c)
        txtCalValue[c - 1]->setText(Item->CalValue(c));
}

void TfrmCalibrationItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // When updating, the serial number box is disabled and cannot take the focus, so the first
    // field that can be edited gets it.
    if (AddMode)
        txtSerialNo->setFocus();
    else
        cboModelType->setFocus();
}

bool TfrmCalibrationItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == memNotes && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
        return true;  // the notes are one line in the register
    // Keys without text, such as the arrows, are no input to check and go the normal way.
    if (watched != txtSerialNo || key->text().isEmpty())
        return QDialog::eventFilter(watched, event);
    const QChar ch = key->text().at(0);
    // Control characters such as Tab are left to the normal handling; Backspace is let through to
    // the next test, which accepts it.
    if (ch < QLatin1Char(' ') && ch != QLatin1Char('\b'))
        return QDialog::eventFilter(watched, event);
    // False hands the key on to the line edit, which then inserts it; true, as below, swallows it.
    if (serialKeyAllowed(ch))
        return false;
    ShowMessageDlg(Translate("Please only use the keys 0-9 and A-F when entering the Serial No."), this);
    // The refused key is replaced by a zero at the cursor: typing G after "003" gives "0030". The
    // length limit of 5 still applies.
    txtSerialNo->insert(QStringLiteral("0"));
    return true;
}

bool TfrmCalibrationItem::ValidateFields()
{
    // The failures are collected and shown in one message, so the user sees everything that is
    // missing at once.
    QString failures;
    const QString crlf = QStringLiteral("\r\n");
    if (txtSerialNo->text().size() != 5)
        failures += Translate("Please enter the 5-digit Serial No, e.g. 00341.") + crlf;
    if (cboModelType->currentIndex() < 0)
        failures += Translate("Please enter the Model Type.") + crlf;
    if (cboFrequency->currentIndex() < 0)
        failures += Translate("Please enter the Frequency.") + crlf;
    if (cboPlugType->currentIndex() < 0)
        failures += Translate("Please enter the Case Type.") + crlf;
    // Equal dates pass; only a last date later than the next one fails.
    if (dtpLastCalibrationDate->date() > dtpNextCalibrationDate->date())
        failures += Translate("Please make sure the Next Calibration Date is set after the Last "
                                             "Calibration Date.")
                    + crlf;
    if (failures.isEmpty())
        return true;
    ShowMessageDlg(Translate("Please enter the following information before continuing:") + crlf + crlf
                       + crlf + failures,
                   this);
    return false;
}

void TfrmCalibrationItem::tbiSaveClick()
{
    if (!Item || !ValidateFields())
        return;
    // Working on a copy keeps the fields that the form does not show, and leaves Item unchanged if
    // the save is refused.
    TCalibrationItem entry = *Item;
    entry.SerialNo = TCalibrationRegister::StripLineBreaks(txtSerialNo->text());
    // The key filter stops only a typed Enter; line breaks that came in by pasting are removed
    // here.
    entry.Notes = TCalibrationRegister::StripLineBreaks(memNotes->toPlainText());
    // Validation has ruled out an empty selection, so neither this nor the two positions below can
    // be -1.
    entry.LoggerType = TypeOfModelIndex(cboModelType->currentIndex());
    entry.Frequency = cboFrequency->currentIndex();
    entry.PlugType = cboPlugType->currentIndex() + 1;
    entry.LastCalibrationDate = daysOf(dtpLastCalibrationDate->date());
    entry.NextCalibrationDate = daysOf(dtpNextCalibrationDate->date());
    entry.CalibrationAlarm = chkCalibrationAlarm->isChecked();
    entry.NominalValue1 = txtNominalValue1->text();
    entry.NominalValue2 = txtNominalValue2->text();
    for (int c = 1; c <= 6; ++c)
        entry.CalValue(c) = txtCalValue[c - 1]->text();
    // This comes after the last assignment, so the derived fields are worked out from the new
    // values.
    TCalibrationRegister::UpdateDerivedFields(entry);
    // The handler decides about the entry: when it returns false the dialog stays open with the
    // input intact. Item is not written here in that case nor after a successful save, as the
    // handler was given the entry itself.
    if (SaveRequested) {
        if (!SaveRequested(entry))
            return;
    } else {
        *Item = entry;
    }
    done(QDialog::Accepted);
}

// Leaves without reading the form, so Item keeps the values it had.
void TfrmCalibrationItem::tbiExitClick()
{
    done(QDialog::Rejected);
}
