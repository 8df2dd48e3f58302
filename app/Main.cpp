/*
 * Provides a main window with an empty document area that registers itself in the application
 * context. It loads the settings when it is built and writes them when it is closed. A path handed
 * over by a second instance brings the window to the front.
 */
#include "app/Main.h"

#include "app/AppContext.h"
#include "platform/shell/SingleInstance.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>

TfrmQVMain* frmQVMain = nullptr;

namespace {

TSystemSettings& contextSettings(std::unique_ptr<TSystemSettings>& own)
{
    AppContext& context = AppContext::current();
    if (!context.settings) {
        own = std::make_unique<TSystemSettings>();
        context.settings = own.get();
    }
    return *context.settings;
}

} // namespace

TfrmQVMain::TfrmQVMain(QWidget* parent) : QMainWindow(parent), Settings(contextSettings(m_ownSettings))
{
    frmQVMain = this;
    AppContext::current().mainWindow = this;
    setObjectName(QStringLiteral("frmQVMain"));
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
    LoadSettings();
    setWindowTitle(QStringLiteral("Quormax 2009"));
    resize(1024, 720);
}

TfrmQVMain::~TfrmQVMain()
{
    AppContext& context = AppContext::current();
    // Cleared only while it still names this window, so a window registered later keeps its entry.
    if (context.mainWindow == this)
        context.mainWindow = nullptr;
    if (context.settings == m_ownSettings.get())
        context.settings = nullptr;
    if (frmQVMain == this)
        frmQVMain = nullptr;
}

void TfrmQVMain::LoadSettings()
{
    LoadSettingsFile(AppContext::current(), &RecentFiles);
}

void TfrmQVMain::SaveSettings()
{
    SaveSettingsFile(AppContext::current(), &RecentFiles);
}

void TfrmQVMain::UpdateValueFormats()
{
    ::UpdateValueFormats(Settings);
}

int TfrmQVMain::WMCopyData(const QString& path)
{
    const int answer = SingleInstance::answerFor(path);
    // An empty path gets its answer without the window being raised.
    if (path.isEmpty())
        return answer;
    showNormal();
    raise();
    activateWindow();
    return answer;
}

void TfrmQVMain::closeEvent(QCloseEvent* event)
{
    // The result is not looked at: the window closes whether or not the settings were written.
    SaveSettings();
    event->accept();
}
