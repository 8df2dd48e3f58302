#include "app/OptionsDialog.h"

#include "app/MainWindow.h"
#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/ui/ScreenFit.h"
#include "common/ui/TranslateWidgets.h"
#include "platform/serial/ComPort.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

TDlgSystemSetup* DlgSystemSetup = nullptr;

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// The tree of the General tab: each group item shows its first page.
struct TreeGroup {
    const char* caption;
    std::initializer_list<const char*> pages;  // empty: the group is a page of its own
};
const TreeGroup kGeneralTree[] = {
    {TEXT_NOOP("PC Settings"), {TEXT_NOOP("Logger Communications")}},
    {TEXT_NOOP("General"), {TEXT_NOOP("General Settings"), TEXT_NOOP("Company Logo")}},
    {TEXT_NOOP("Graphs"), {TEXT_NOOP("Graph Settings"), TEXT_NOOP("Default Data Display"), TEXT_NOOP("Power / Energy Settings"), TEXT_NOOP("Graph Colour Settings")}},
    {TEXT_NOOP("Loggers"), {TEXT_NOOP("Logger Setup"), TEXT_NOOP("AC Voltage Settings"), TEXT_NOOP("AC Current Settings"), TEXT_NOOP("DC Voltage Settings")}},
    {TEXT_NOOP("Database"), {}},
    {TEXT_NOOP("Troubleshooting"), {}},
};

constexpr int PageRole = Qt::UserRole + 1;

} // namespace

TDlgSystemSetup::TDlgSystemSetup(TfrmQVMain* main) : QDialog(main), m_main(main)
{
    setObjectName(QStringLiteral("DlgSystemSetup"));
    setWindowTitle(T("Options"));
    buildFrame();
    buildLoggerCommunications();
    buildGeneralSettings();
    buildCompanyLogo();
    buildGraphSettings();
    buildDefaultDataDisplay();
    buildPowerEnergy();
    buildGraphColours();
    buildLoggerSetup();
    buildMeasurementPages();
    buildDatabase();
    buildTroubleshooting();
    buildVoltageOptimisation();
    buildGeneralTree();
    buildEmailTree();
    buildEmailPages();
    TranslateComponentTree(this);
    resize(900, 620);
}

TDlgSystemSetup::~TDlgSystemSetup()
{
    if (DlgSystemSetup == this)
        DlgSystemSetup = nullptr;
}

void TDlgSystemSetup::buildFrame()
{
    auto* layout = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("panHeader"));
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, Qt::white);
    header->setPalette(pal);
    auto* headerLayout = new QVBoxLayout(header);
    lblHeaderTitle = new QLabel(T("Options"), header);
    QFont bold = lblHeaderTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblHeaderTitle->setFont(bold);
    lblHeaderText = new QLabel(T("Configure your COM Port and change other PROGRAM_NAME settings"), header);
    headerLayout->addWidget(lblHeaderTitle);
    headerLayout->addWidget(lblHeaderText);
    layout->addWidget(header);

    pgcOptions = new QTabWidget(this);
    pgcOptions->setObjectName(QStringLiteral("pgcOptions"));
    const auto makeTab = [this](QWidget*& tab, const char* name, const QString& caption, QTreeWidget*& tree,
                                QGroupBox*& panel, QStackedWidget*& stack, const char* treeName,
                                const char* panelName, const char* stackName) {
        tab = new QWidget(pgcOptions);
        tab->setObjectName(QString::fromLatin1(name));
        auto* row = new QHBoxLayout(tab);
        tree = new QTreeWidget(tab);
        tree->setObjectName(QString::fromLatin1(treeName));
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        QFont treeFont = tree->font();
        treeFont.setBold(true);
        tree->setFont(treeFont);
        tree->setMaximumWidth(250);
        tree->setMinimumWidth(230);
        panel = new QGroupBox(tab);
        panel->setObjectName(QString::fromLatin1(panelName));
        auto* panelLayout = new QVBoxLayout(panel);
        stack = new QStackedWidget(panel);
        stack->setObjectName(QString::fromLatin1(stackName));
        // The tallest pages stand taller than a small laptop's screen: there they scroll, and the
        // buttons below stay in sight.
        QScrollArea* scroll = ScreenFit::scrollWhenShort(stack, panel);
        scroll->setObjectName(QString::fromLatin1(stackName) + QStringLiteral("Scroll"));
        panelLayout->addWidget(scroll);
        row->addWidget(tree);
        row->addWidget(panel, 1);
        pgcOptions->addTab(tab, caption);
    };
    makeTab(tabGeneral, "tabGeneral", T("General"), treeGeneral, panGeneral, pgcGeneral, "treeGeneral",
            "panGeneral", "pgcGeneral");
    makeTab(tabEmail, "tabEmail", T("Email"), treeEmail, panEmail, pgcEmail, "treeEmail", "panEmail",
            "pgcEmail");
    layout->addWidget(pgcOptions, 1);

    auto* buttons = new QHBoxLayout;
    btnHelp = new QPushButton(T("&Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnClose = new QPushButton(T("Save Changes and Exit"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnCancel = new QPushButton(T("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &TDlgSystemSetup::btnCloseClick);
    connect(btnCancel, &QPushButton::clicked, this, &TDlgSystemSetup::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TDlgSystemSetup::btnHelpClick);
    connect(pgcGeneral, &QStackedWidget::currentChanged, this, &TDlgSystemSetup::pgcGeneralChange);
    connect(pgcEmail, &QStackedWidget::currentChanged, this, &TDlgSystemSetup::pgcEmailChange);
}

QWidget* TDlgSystemSetup::addPage(QStackedWidget* stack, const QString& caption, const char* name)
{
    auto* page = new QWidget(stack);
    page->setObjectName(QString::fromLatin1(name));
    // The source caption: the tree and the panel look pages up by it, whatever the language.
    page->setProperty("caption", caption);
    new QVBoxLayout(page);
    stack->addWidget(page);
    return page;
}

QWidget* TDlgSystemSetup::pageByCaption(const QString& caption) const
{
    for (QStackedWidget* stack : {pgcGeneral, pgcEmail})
        for (int i = 0; i < stack->count(); ++i)
            if (stack->widget(i)->property("caption").toString() == caption)
                return stack->widget(i);
    return nullptr;
}

void TDlgSystemSetup::buildGeneralTree()
{
    for (const TreeGroup& group : kGeneralTree) {
        auto* item = new QTreeWidgetItem(treeGeneral, {T(group.caption)});
        const char* first = group.pages.size() ? *group.pages.begin() : group.caption;
        item->setData(0, PageRole, QString::fromUtf8(first));
        for (const char* page : group.pages) {
            auto* sub = new QTreeWidgetItem(item, {T(page)});
            sub->setData(0, PageRole, QString::fromUtf8(page));
        }
    }
    treeGeneral->expandAll();
    connect(treeGeneral, &QTreeWidget::currentItemChanged, this, &TDlgSystemSetup::treeGeneralItemSelectedChange);
}

void TDlgSystemSetup::buildEmailTree()
{
    tabEmail_EmailAccounts = addPage(pgcEmail, UI_TEXT("Email Accounts"), "tabEmail_EmailAccounts");
    tabEmail_SMTPServerSettings =
        addPage(pgcEmail, UI_TEXT("SMTP Server Settings"), "tabEmail_SMTPServerSettings");
    auto* group = new QTreeWidgetItem(treeEmail, {T("Email Settings")});
    group->setData(0, PageRole, QStringLiteral("Email Accounts"));
    for (const char* page : {"Email Accounts", "SMTP Server Settings"}) {
        auto* sub = new QTreeWidgetItem(group, {T(page)});
        sub->setData(0, PageRole, QString::fromUtf8(page));
    }
    treeEmail->expandAll();
    connect(treeEmail, &QTreeWidget::currentItemChanged, this, &TDlgSystemSetup::treeEmailItemSelectedChange);
}

// ---- Navigation -------------------------------------------------------------------------------

void TDlgSystemSetup::treeGeneralItemSelectedChange()
{
    if (QTreeWidgetItem* item = treeGeneral->currentItem())
        if (QWidget* page = pageByCaption(item->data(0, PageRole).toString()))
            pgcGeneral->setCurrentWidget(page);
}

void TDlgSystemSetup::treeEmailItemSelectedChange()
{
    if (QTreeWidgetItem* item = treeEmail->currentItem())
        if (QWidget* page = pageByCaption(item->data(0, PageRole).toString()))
            pgcEmail->setCurrentWidget(page);
}

void TDlgSystemSetup::pgcGeneralChange()
{
    if (QWidget* page = pgcGeneral->currentWidget())
        panGeneral->setTitle(Translate(page->property("caption").toString()));
}

void TDlgSystemSetup::pgcEmailChange()
{
    if (QWidget* page = pgcEmail->currentWidget())
        panEmail->setTitle(Translate(page->property("caption").toString()));
}

void TDlgSystemSetup::selectEmailTab()
{
    m_openOnEmail = true;
    pgcOptions->setCurrentWidget(tabEmail);
}

// ---- Show -------------------------------------------------------------------------------------

namespace {

// A navigation tree as wide as its longest caption, so that no caption of any language is cut.
void fitTreeToCaptions(QTreeWidget* tree)
{
    const QFontMetrics metrics(tree->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 1;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        widest = std::max(widest, depth * tree->indentation() + metrics.horizontalAdvance((*it)->text(0)));
    }
    // The frame, a scroll bar should the list grow, and the item's own text margins.
    const int room = widest + 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree)
                     + 4 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    tree->setMaximumWidth(std::max(250, room));
    tree->setMinimumWidth(std::max(230, room));
}

} // namespace

// Filled before it shows, so that it is laid out, bounded to the screen and centred (as every window
// is when it shows) at the size of what it shows.
void TDlgSystemSetup::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        fitTreeToCaptions(treeGeneral);
        fitTreeToCaptions(treeEmail);
        FormShow();
    }
    QDialog::setVisible(visible);
}

void TDlgSystemSetup::FormShow()
{
    const TSystemSettings& s = m_main->Settings;
    // 1. Navigation: General on its first page, unless the caller chose the Email tab.
    const bool email = m_openOnEmail || pgcOptions->currentWidget() == tabEmail;
    treeGeneral->setCurrentItem(treeGeneral->topLevelItem(0));
    pgcGeneral->setCurrentWidget(tabGeneral_LoggerCommunications);
    treeEmail->setCurrentItem(treeEmail->topLevelItem(0));
    pgcEmail->setCurrentWidget(tabEmail_EmailAccounts);
    pgcGeneralChange();
    pgcEmailChange();
    pgcOptions->setCurrentWidget(email ? tabEmail : tabGeneral);
    // 2. The lock state of the database page.
    showLockState();
    // 3. Every control of the general pages as stored, with no change rule firing.
    m_pendingBindings.clear();
    loadGeneralPages(s);
    loadMeasurementPages(s);
    loadGraphPages(s);
    // 4. The working copy of the mail accounts.
    loadEmailPages(s);
    // 5. What the show itself changed counts as no change.
    DataSettingsChanged = false;
    TaskPaneSettingChanged = false;
}

// Every closing of the dialog ends one showing: the next plain showing opens on the General tab.
void TDlgSystemSetup::done(int result)
{
    m_openOnEmail = false;
    QDialog::done(result);
    pgcOptions->setCurrentWidget(tabGeneral);
}

// ---- Save -------------------------------------------------------------------------------------

// Every check that the save makes runs first, in the order of the save, changing nothing; only when
// all have passed is the whole edit taken over into the live settings, the port and qvane.ini.
void TDlgSystemSetup::btnCloseClick()
{
    // The save reads what the number edits will show once their editing has ended.
    FinishNumberEdits(this);
    AppContext& ctx = AppContext::current();
    TSystemSettings edited = m_main->Settings;
    takeOverGeneralPages(edited);
    takeOverMeasurementPages(edited);
    takeOverGraphPages(edited);

    if (DataSettingsChanged)
        MessageDlgEx(T("Please note that currently open data files must be reloaded before \rchanges will take effect."),
                     MsgIcon::Information, MsgButtons::OK, this);
    if (TaskPaneSettingChanged)
        ShowMessageDlg(T("Please note that changes to the Toolbar Appearance or 'Outlook' Button Bar settings will "
                         "only take effect once you have restarted Quorvane."),
                       this);

    const int port = edited.Port;
    const TPortTest test = testPort(port);
    if (test != TPortTest::Opened
        && MessageDlgEx(PortTestQuestion(test, port), MsgIcon::Question, MsgButtons::YesNo, this) != MsgResult::Yes) {
        setResult(0);
        return;
    }

    // The account shown joins the working copy; a refused default port stops the save here.
    if (!StoreAccount(cboEmailAccounts->currentIndex() + 1)) {
        RefreshAccountList();
        setResult(0);
        return;
    }
    edited.EmailAccounts = Accounts.accounts();

    // Everything has passed: the edit becomes the settings.
    takeOverLogo(edited);
    ctx.DefaultDirectory = txtDefaultDirectory->text();
    m_main->Settings = edited;
    PublishSettings(m_main->Settings, ctx);
    m_main->ApdComPort1->setComNumber(port & 0xFFFF);
    for (auto it = m_pendingBindings.cbegin(); it != m_pendingBindings.cend(); ++it)
        WritePortBinding(ctx, it.key(), it.value());
    m_pendingBindings.clear();
    if (m_main->Settings.EnableDatabaseAlarm) {
        m_main->SetDatabaseAlarm();
    } else {
        m_main->tmrDatabaseAlarm->stop();
        m_main->SetDatabaseButtonNormal();
    }
    QString error;
    if (!m_main->saveSettings(error))
        ShowMessageDlg(error, this);
    m_main->UpdateValueFormats();
    accept();
}

void TDlgSystemSetup::btnCancelClick()
{
    m_pendingBindings.clear();
    reject();
}

void TDlgSystemSetup::btnHelpClick()
{
    ShowHelp(this);
}

// The port test of the save runs on the main window's port with the new number (and the device the
// dialog binds to it, not yet saved); a refused port leaves that port as it was.
TPortTest TDlgSystemSetup::testPort(int number)
{
    TComPort& port = *m_main->ApdComPort1;
    const int previousNumber = port.ComNumber();
    const bool wasOpen = port.isOpen();
    const TComPort::DeviceSettingReader previous = TComPort::currentDeviceSettingReader();
    const QMap<int, QString> pending = m_pendingBindings;
    TComPort::setDeviceSettingReader([previous, pending](int n) {
        const auto it = pending.constFind(n);
        if (it != pending.cend())
            return it.value();
        return previous ? previous(n) : QString();
    });
    const TPortTest result = TestComPort(port, number);
    TComPort::setDeviceSettingReader(previous);
    port.setComNumber(previousNumber);
    if (wasOpen)
        port.open();
    return result;
}
