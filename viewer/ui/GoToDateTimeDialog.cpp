/*
 * Lets the user pick a reading with a slider and shows the date and time that belong to it, worked
 * out from the start time and the interval. The caller fills StartTime, StopTime and
 * IntervalSeconds, calls SetRange and then ShowModal, and reads Position afterwards. Assigning the
 * three fields changes nothing on screen by itself; ShowModal writes all the labels before the
 * dialog runs. Cancel does not put the slider back, so the result of ShowModal has to be checked
 * before Position is used.
 */
#include "viewer/ui/GoToDateTimeDialog.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "viewer/ValueTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// Shared by all instances of the dialog. While it is empty, ShowModal runs exec().
std::function<int(TfrmGraphGoToDateTime&)> TfrmGraphGoToDateTime::ModalRunner;

namespace {

QString T(const char* text)
{
    return Translate(text);
}

QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

TfrmGraphGoToDateTime::TfrmGraphGoToDateTime(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGraphGoToDateTime"));
    setWindowTitle(T("Go to Date/Time"));
    auto* layout = new QVBoxLayout(this);
    // This label is HTML, so the translated title is escaped before it goes between the bold tags.
    auto* heading = new QLabel(QStringLiteral("<b>") + T("Go to Date/Time").toHtmlEscaped() + UI_TEXT("</b>"), this);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(T("Please select which Date/Time you wish to view on the Graph/Data List."), this));
    auto* form = new QFormLayout;
    lblAveragingStartDate = plainLabel(this, "lblAveragingStartDate");
    lblAveragingStopDate = plainLabel(this, "lblAveragingStopDate");
    form->addRow(T("Averaging Start Date"), lblAveragingStartDate);
    form->addRow(T("Averaging Stop Date"), lblAveragingStopDate);
    layout->addLayout(form);
    tbarSelectedDate = new QSlider(Qt::Horizontal, this);
    tbarSelectedDate->setObjectName(QStringLiteral("tbarSelectedDate"));
    tbarSelectedDate->setTickPosition(QSlider::TicksBelow);
    layout->addWidget(tbarSelectedDate);
    lblSelectedDate = plainLabel(this, "lblSelectedDate");
    layout->addWidget(lblSelectedDate);
    auto* buttons = new QDialogButtonBox(this);
    btnClose = buttons->addButton(T("OK"), QDialogButtonBox::AcceptRole);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnCancel = buttons->addButton(T("Cancel"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = buttons->addButton(T("&Help"), QDialogButtonBox::HelpRole);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { ShowHelp(this); });
    connect(tbarSelectedDate, &QSlider::valueChanged, this, [this] { tbarSelectedDateChange(); });
}

// The range is set before the value, because a slider forces its value into the range it has at
// that moment. Zero readings still give the valid range 1 to 1.
void TfrmGraphGoToDateTime::SetRange(int readings, int position)
{
    tbarSelectedDate->setRange(1, std::max(readings, 1));
    // About twenty ticks: 1000 readings give one every 50, while 10 readings would give 10 / 20 =
    // 0 and are raised to 1.
    tbarSelectedDate->setTickInterval(std::max(tbarSelectedDate->maximum() / 20, 1));
    tbarSelectedDate->setValue(position);
    // Needed besides the signal, since setValue sends none when the value stays the same, and
    // StartTime may have changed.
    tbarSelectedDateChange();
}

int TfrmGraphGoToDateTime::Position() const
{
    return tbarSelectedDate->value();
}

void TfrmGraphGoToDateTime::SetPosition(int position)
{
    tbarSelectedDate->setValue(position);
}

void TfrmGraphGoToDateTime::FormShow()
{
    lblAveragingStartDate->setText(DateTimeText(StartTime));
    lblAveragingStopDate->setText(DateTimeText(StopTime));
}

void TfrmGraphGoToDateTime::tbarSelectedDateChange()
{
    const int position = tbarSelectedDate->value();
    tbarSelectedDate->setToolTip(QStringLiteral("Pos: %1").arg(position));
    // Position 1 is the start time itself. Times count in days, hence 86400 seconds: at an
    // interval of 60, position 1441 gives 1440 * 60 / 86400 = 1 day later. The cast keeps the
    // product out of int arithmetic.
    lblSelectedDate->setText(DateTimeText(StartTime + (position - 1) * static_cast<double>(IntervalSeconds) / 86400.0));
}

int TfrmGraphGoToDateTime::ShowModal()
{
    FormShow();
    tbarSelectedDateChange();
    return ModalRunner ? ModalRunner(*this) : exec();
}
