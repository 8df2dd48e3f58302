// The main window's alarms (the flashing database and calibration-manager buttons), the
// calibration manager and the calibration wizard.
#include "app/MainWindow.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/ui/ProgressWindow.h"
#include "database/CalibrationRegister.h"
#include "database/DatabaseAlarm.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "operations/ui/CalibrationWizard.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

// Prefers the clock set in the context and falls back on the system clock when there is none, so
// the due test in SetDatabaseAlarm works with either.
double now()
{
    AppContext& context = AppContext::current();
    return context.clock ? context.clock->now() : AppContext::systemClock().now();
}

// A database drum or a calibration gauge, grey when normal and on a red disc when alarming.
QIcon alarmPicture(bool database, bool alarm)
{
    QPixmap pixmap(32, 32);
    // A new QPixmap holds undefined pixels; without this fill the corners around the disc, and the
    // whole background of the normal picture, could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (alarm) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(0, 0, 32, 32);
    }
    const QColor ink = alarm ? Qt::white : QColor(60, 90, 140);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    if (database) {
        p.drawEllipse(QRectF(8, 6, 16, 6));
        p.drawLine(QPointF(8, 9), QPointF(8, 23));
        p.drawLine(QPointF(24, 9), QPointF(24, 23));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 180 * 16 and spanning 180 * 16 draws the lower half of the ellipse, the
        // drum's bottom rim.
        p.drawArc(QRectF(8, 20, 16, 6), 180 * 16, 180 * 16);
    } else {
        // Start 0 and span 180 * 16 give the upper half of a circle centred on (16, 18) with
        // radius 10. The needle starts at that centre and the base line runs along its diameter,
        // so the three shapes must move together.
        p.drawArc(QRectF(6, 8, 20, 20), 0, 180 * 16);
        p.drawLine(QPointF(16, 18), QPointF(22, 11));
        p.drawLine(QPointF(6, 18), QPointF(26, 18));
    }
    return QIcon(pixmap);
}

// A StatusForm that does not exist counts as not showing, so the alarm timers may flash before any
// progress window has been made.
bool progressShowing()
{
    return StatusForm && StatusForm->isVisible();
}

}  // namespace

// Needs the two pane buttons that createTaskPane makes, so it has to run after it.
void TfrmQVMain::createAlarmsAndCalibrationCommands()
{
    // The order is fixed by the setters below, which pick by index: 0 database normal, 1 database
    // alarm, 2 calibration normal, 3 calibration alarm. The list must be filled before the first
    // setter runs.
    imgAlarmStates = {alarmPicture(true, false), alarmPicture(true, true), alarmPicture(false, false),
                      alarmPicture(false, true)};
    jvbtnDatabase->setIconSize(QSize(24, 24));
    jvbtnCalibrationManager->setIconSize(QSize(24, 24));
    SetDatabaseButtonNormal();
    SetCalibrationButtonNormal();
}

// Only ever starts the flashing. A timer already running is not stopped here when nothing is due;
// tbiDatabaseClick does that.
void TfrmQVMain::SetDatabaseAlarm()
{
    if (!Settings.EnableDatabaseAlarm)
        return;
    try {
        if (DatabaseAlarm::Due(Database.DatabaseList, now()))
            tmrDatabaseAlarm->start();
    } catch (...) {
        ShowMessageDlg(Translate("An error occurred while setting the Database Alarm."));
    }
}

// Works as SetDatabaseAlarm does, but asks no setting first and leaves the whole decision to
// CalibrationAlarm::Due.
void TfrmQVMain::SetCalibrationAlarm()
{
    try {
        if (CalibrationAlarm::Due())
            tmrCalibrationAlarm->start();
    } catch (...) {
        ShowMessageDlg(Translate("An error occurred while setting the Calibration Alarm."));
    }
}

void TfrmQVMain::SetDatabaseButtonNormal()
{
    jvbtnDatabase->setIcon(imgAlarmStates.value(0));
    // The index is kept beside the icon because an icon cannot tell which picture it was made
    // from.
    jvbtnDatabase->setProperty("alarmPicture", 0);
}

void TfrmQVMain::SetDatabaseButtonAlarm()
{
    jvbtnDatabase->setIcon(imgAlarmStates.value(1));
    jvbtnDatabase->setProperty("alarmPicture", 1);
}

void TfrmQVMain::SetCalibrationButtonNormal()
{
    jvbtnCalibrationManager->setIcon(imgAlarmStates.value(2));
    jvbtnCalibrationManager->setProperty("alarmPicture", 2);
}

void TfrmQVMain::SetCalibrationButtonAlarm()
{
    jvbtnCalibrationManager->setIcon(imgAlarmStates.value(3));
    jvbtnCalibrationManager->setProperty("alarmPicture", 3);
}

// While a logger operation shows its progress the buttons keep their picture: the operation keeps
// the interface busy with its own polling.
void TfrmQVMain::tmrDatabaseAlarmTimer()
{
    if (progressShowing())
        return;
    // A true phase shows the normal picture and a false one the red. Starting from false,
    // successive ticks give normal, red, normal. The return above comes before this flip, so a
    // pause resumes where it left off.
    DatabaseAlarmPhase = !DatabaseAlarmPhase;
    if (DatabaseAlarmPhase)
        SetDatabaseButtonNormal();
    else
        SetDatabaseButtonAlarm();
}

void TfrmQVMain::tmrCalibrationAlarmTimer()
{
    if (progressShowing())
        return;
    CalibrationAlarmPhase = !CalibrationAlarmPhase;
    if (CalibrationAlarmPhase)
        SetCalibrationButtonNormal();
    else
        SetCalibrationButtonAlarm();
}

// Both actions must change together: the toolbar button only triggers ExportAs, and triggering a
// disabled action does nothing.
void TfrmQVMain::EnableExportCommands(bool enabled)
{
    ExportAs->setEnabled(enabled);
    tbiToolbarExport->setEnabled(enabled);
}

void TfrmQVMain::tbiDatabaseClick()
{
    // The timer has to stop as well as the picture being reset, or later ticks would turn the
    // button red again.
    tmrDatabaseAlarm->stop();
    SetDatabaseButtonNormal();
    // The database command itself: its lock check tells a refused lock once.
    sbtnToolDatabaseClick();
}

// Acknowledges the alarm, then shows the one calibration manager: an open one is brought forward,
// otherwise a new one is made.
void TfrmQVMain::jvbtnCalibrationManagerClick()
{
    tmrCalibrationAlarm->stop();
    SetCalibrationButtonNormal();
    if (CalibrationManagerForm) {
        for (QMdiSubWindow* window : MdiArea->subWindowList())
            if (window->widget() == CalibrationManagerForm)
                ShowDocumentWindow(window);
        return;
    }
    TfrmCalibrationManager* form = nullptr;
    try {
        form = new TfrmCalibrationManager(this);
    } catch (...) {
        ReportFormCreateError();
        return;
    }
    // Set only once the constructor has succeeded, so after a failure the next click tries again
    // instead of looking for a window that was never added.
    CalibrationManagerForm = form;
    QMdiSubWindow* window = MdiArea->addSubWindow(form);
    // Closing destroys the subwindow together with the form inside it. The test for an open
    // manager above relies on CalibrationManagerForm being null again after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    ShowDocumentWindow(window);
}

// The calibration manager must be open, since its form is used directly; ExportAsClick checks that
// it is the active window before calling.
void TfrmQVMain::ExportCalibrationRegister()
{
    auto* form = static_cast<TfrmCalibrationManager*>(CalibrationManagerForm.data());
    AppContext& context = AppContext::current();
    QString path = context.fileDialogs->getSaveFileName(this, Translate("Export Calibration Information"),
                                                        context.DefaultDirectory,
                                                        Translate("Text File") + QStringLiteral(" (*.txt)"), false);
    if (path.isEmpty())
        return;
    // A name without an extension gets one: "register" becomes "register.txt". "register.csv" is
    // kept, and so is "site.2", because Qt takes the "2" for its suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // The question is about the name written, extension and all.
    if (!ConfirmReplace(path, this))
        return;
    form->ExportToText(path);
}

void TfrmQVMain::Calibration1Click()
{
    // The wizard talks to the logger over the main window's port; the main window waits meanwhile.
    TfrmCalibrate wizard(this, *ApdComPort1, [this] { ShowCommsError(); });
    // A named object, so that it lasts until the wizard has closed; an unnamed temporary would end
    // on this line.
    const LoggerOperation running(*this);
    // Has to come before ShowModal, which does not return until the wizard is closed.
    if (StatusForm)
        StatusForm->addBlockedWindow(&wizard);
    ShowModal(wizard);
}
