// The main window's web update: its two commands, and at start-up the weekly check and the removal
// of temporary downloads left behind.
#include "app/MainWindow.h"

#include "common/UpdatePackage.h"
#include "app/WebUpdateWindow.h"
#include "common/AppContext.h"

#include <QAction>
#include <QTimer>

namespace {

TfrmWebUpdate& webUpdateForm(TfrmQVMain* main)
{
    if (!frmWebUpdate) {
        frmWebUpdate = new TfrmWebUpdate(main, main);
        QObject::connect(frmWebUpdate, &QObject::destroyed, [] { frmWebUpdate = nullptr; });
    }
    return *frmWebUpdate;
}

} // namespace

void TfrmQVMain::createWebUpdateCommands()
{
    tmrDisplayWebUpdate = new QTimer(this);
    tmrDisplayWebUpdate->setSingleShot(true);
    tmrDisplayWebUpdate->setInterval(50);
    connect(tmrDisplayWebUpdate, &QTimer::timeout, this, &TfrmQVMain::tmrDisplayWebUpdateTimer);
    connect(WebUpdate1, &QAction::triggered, this, &TfrmQVMain::tbiWebUpdateClick);
    connect(tbiUpdate, &QAction::triggered, this, &TfrmQVMain::tbiMenuWebUpdateClick);
}

void TfrmQVMain::tbiWebUpdateClick()
{
    tmrDisplayWebUpdate->start();
}

void TfrmQVMain::tbiMenuWebUpdateClick()
{
    tmrDisplayWebUpdate->start();
}

void TfrmQVMain::tmrDisplayWebUpdateTimer()
{
    tmrDisplayWebUpdate->stop();
    ShowModal(webUpdateForm(this));
}

void TfrmQVMain::CheckWeeklyWebUpdate()
{
    // A download that an ended program was still checking is of no use to anyone.
    RemoveLeftoverUpdateDownloads(AppContext::current().UserDir);
    if (Settings.ShowDistributorInfo) {
        Settings.WeeklyCheck = false;
        return;
    }
    AppContext& context = AppContext::current();
    const double now = (context.clock ? *context.clock : AppContext::systemClock()).now();
    if (!Settings.DisableWebUpdate && Settings.WeeklyCheck && WeeklyCheckDue(now, Settings.LastWeeklyCheck)) {
        Settings.LastWeeklyCheck = now;
        ShowModal(webUpdateForm(this));
    }
}
