// Every window and dialog shows its fixed texts in the chosen language. The test language marks
// every text of the translation files ("«Open»"), so any text with a translation that is still
// shown as its English source is a text that its window never asked to have translated.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "app/CopyrightNotices.h"
#include "app/EmailFileDialog.h"
#include "app/EnterCompanyNameDialog.h"
#include "app/ExceptionHandlerWindow.h"
#include "common/ui/ProgressWindow.h"
#include "database/ui/DatabaseDetailsDialog.h"
#include "database/ui/DatabasePrintDialog.h"
#include "database/ui/DatabaseUserNameDialog.h"
#include "database/ui/PrintDispatchDialog.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "common/PortPermission.h"
#include "common/ui/TaskMessageDialog.h"
#include "database/ui/DatabaseSearchDialog.h"
#include "reports/ui/PaperSizeDialog.h"
#include "reports/ui/PrintingMessage.h"
#include "common/Translation.h"
#include "common/TranslationTrial.h"
#include "tools/samplegen/SampleRecordings.h"

#include "tests/app/QuietStart.h"
#include "tests/support/LabelFit.h"
#include "tests/support/TestContext.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTableView>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

constexpr int kGerman = 3;

// Every source text of the translation files (the German file holds the same texts as every other;
// the texts of Qt's own dialogs that a file may carry have no id).
QSet<QString> sourceTexts()
{
    QSet<QString> result;
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/translations/quorvane_de.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("message")
            && xml.attributes().hasAttribute(QLatin1String("id")))
            result.insert(xml.attributes().value(QLatin1String("id")).toString());
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return result;
}

// Translates every source text into itself between guillemets, whether a translator has done it yet
// or not.
class MarkingTranslator final : public QTranslator {
public:
    explicit MarkingTranslator(QSet<QString> sources) : m_sources(std::move(sources)) {}
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        return m_sources.contains(source) ? QStringLiteral("«") + source + QStringLiteral("»") : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QSet<QString> m_sources;
};

// The visible texts of a window: its title, labels, buttons, group boxes, tabs, menus and actions,
// list entries and table headers.
class ShownTexts {
public:
    void collect(QWidget* window, const QString& where)
    {
        add(where, window->windowTitle());
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (hiddenByChoice(w, window))
                continue;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                add(where, label->text());
                if (label->isVisible() && !label->text().isEmpty() && label->textFormat() != Qt::RichText
                    && !Qt::mightBeRichText(label->text()) && !ShownWhole(label))
                    m_clipped << where + QStringLiteral(": \"") + label->text() + QLatin1Char('"');
            }
            else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // Standard buttons too: the program gives them its own texts.
                add(where, button->text());
            } else if (auto* group = qobject_cast<QGroupBox*>(w))
                add(where, group->title());
            else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    add(where, tabs->tabText(i));
            } else if (auto* menu = qobject_cast<QMenu*>(w))
                add(where, menu->title());
            else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    add(where, combo->itemText(i));
            } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                if (QAbstractItemModel* model = view->model()) {
                    // The column titles the view shows (a tree of folders hides its header).
                    const QHeaderView* header = nullptr;
                    if (auto* tree = qobject_cast<QTreeView*>(view))
                        header = tree->header();
                    else if (auto* table = qobject_cast<QTableView*>(view))
                        header = table->horizontalHeader();
                    for (int c = 0; c < model->columnCount(); ++c)
                        if (!header || (!header->isHidden() && !header->isSectionHidden(c)))
                            add(where, model->headerData(c, Qt::Horizontal).toString());
                    for (int r = 0; r < std::min(model->rowCount(), 50); ++r)
                        add(where, model->index(r, 0).data().toString());
                }
            }
            for (QAction* action : w->actions())
                add(where, action->text());
        }
    }
    // The texts shown in one window, in the order they were met.
    QStringList textsOf(const QString& where) const
    {
        QStringList result;
        for (const auto& [place, text] : m_texts)
            if (place == where)
                result << text;
        return result;
    }
    // Labels whose text does not fit the room they have on screen.
    QStringList clipped() const
    {
        QStringList result = m_clipped;
        result.removeDuplicates();
        return result;
    }
    QStringList untranslated(const QSet<QString>& sources) const
    {
        QStringList result;
        for (const auto& [where, text] : m_texts) {
            const bool translatable = sources.contains(text) || replacedSources(sources).contains(text);
            if (translatable && letters(text) >= 2)
                result << where + QStringLiteral(": \"") + text + QLatin1Char('"');
        }
        result.removeDuplicates();
        return result;
    }

private:
    // A control the window hides (not one on a page behind another tab or wizard step, which the
    // user reaches).
    static bool hiddenByChoice(QWidget* w, QWidget* window)
    {
        if (qobject_cast<QMenu*>(w))
            return false;
        for (QWidget* p = w; p && p != window; p = p->parentWidget())
            if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget()))
                return true;
        return false;
    }
    void add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            m_texts.emplace_back(where, text);
    }
    static int letters(const QString& text)
    {
        return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
    }
    const QSet<QString>& replacedSources(const QSet<QString>& sources) const
    {
        if (m_replaced.isEmpty())
            for (const QString& s : sources)
                m_replaced.insert(ReplaceProgramName(s));
        return m_replaced;
    }
    std::vector<std::pair<QString, QString>> m_texts;
    QStringList m_clipped;
    mutable QSet<QString> m_replaced;
};

QString rectText(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool inScrollingPart(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// Where a window leaves its screen: its frame, with room above it for a window manager's title bar
// (the offscreen platform draws a thin frame only), or a button outside a scrolling part. The
// buttons that close it (a button box's, the default one) never scroll away.
QStringList offScreen(QWidget* window, const QString& name)
{
    QStringList faults;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return faults;
    const QRect screen = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    if (!(window->windowFlags() & Qt::FramelessWindowHint))
        frame.setTop(std::min(frame.top(), window->geometry().top() - 30));
    if (!screen.contains(frame))
        faults << name + QStringLiteral(": frame ") + rectText(frame) + QStringLiteral(" on a screen of ")
                      + rectText(screen);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->window() != window)
            continue;
        const bool closing = button->isDefault() || qobject_cast<QDialogButtonBox*>(button->parentWidget());
        const QString which = name + QStringLiteral(": button \"") + button->text() + QStringLiteral("\" ");
        if (inScrollingPart(button, window)) {
            if (closing)
                faults << which + QStringLiteral("scrolls");
            continue;
        }
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!screen.contains(place) || !frame.contains(place))
            faults << which + rectText(place) + QStringLiteral(" off the screen or the window");
    }
    return faults;
}

// Looks at every window as it comes up, then closes it, so that a dialog run with exec() returns
// as a user's Cancel would.
class WindowWatcher final : public QObject {
public:
    explicit WindowWatcher(ShownTexts& shown) : m_shown(shown) { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }
    QStringList seen;
    // Windows and buttons that leave the screen (offScreen()).
    QStringList misplaced;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(object);
        if (event->type() != QEvent::Show || !w || !w->isWindow() || qobject_cast<QMenu*>(w) ||
            w->windowType() == Qt::ToolTip || m_pending.contains(w))
            return false;
        m_pending << w;
        closeLater(w, QThread::currentThread()->loopLevel(), 0);
        return false;
    }

private:
    // Queued, so that what the window fills in as it is shown is there too; a dialog run with exec()
    // is closed only once its own event loop runs (some windows process events while they show).
    void closeLater(QWidget* w, int level, int tries)
    {
        QTimer::singleShot(0, w, [this, window = QPointer<QWidget>(w), level, tries] {
            if (!window)
                return;
            if (window->isModal() && QThread::currentThread()->loopLevel() <= level && tries < 100000) {
                closeLater(window, level, tries + 1);
                return;
            }
            const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                : window->objectName();
            seen << name;
            m_shown.collect(window, name);
            misplaced << offScreen(window, name);
            m_pending.removeAll(window.data());
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
            else
                window->close();
            // A wizard that asks before it closes, asked by nobody here.
            if (window && window->isVisible())
                window->hide();
        });
    }

    ShownTexts& m_shown;
    QList<QWidget*> m_pending;
};

// Runs a recording window's command by its name, where the window has it.
void runCommand(QWidget* window, const char* name)
{
    if (auto* action = window->findChild<QAction*>(QLatin1String(name))) {
        action->setEnabled(true);
        action->trigger();
        QCoreApplication::processEvents();
    }
}

class WindowTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sources = sourceTexts();
        SetLanguageTranslations(kGerman, std::make_shared<MarkingTranslator>(sources));
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, 3);
        folder = t.context.DocsDir + "Varilog Data Files/";
        ASSERT_TRUE(QDir().mkpath(folder));
        samples = SampleRecordings::writeAll(folder);
        t.messages.answerAllWith(MsgResult::Cancel);
        TfrmQVMain::ModalRunner = {};
    }
    void TearDown() override
    {
        watcher.reset();
        DestroyStartupWindows();
        window.reset();
        SetLanguageTranslations(kGerman, nullptr);
        SetDictionaryLanguage(Languages::English);
    }

    void run(QAction* command)
    {
        ASSERT_TRUE(command);
        command->setEnabled(true);
        command->trigger();
        QCoreApplication::processEvents();
        // The single windows (database, calibration manager) open inside the main window.
        for (QMdiSubWindow* child : window->findChildren<QMdiArea*>().value(0)->subWindowList())
            if (QWidget* w = child->widget())
                shown.collect(w, w->objectName());
    }

    // Opens every window and dialog of the program in the main window's language and collects
    // what each shows.
    void tour(int language)
    {
        window = std::make_unique<TfrmQVMain>();
        CreateStartupWindows(window.get());
        window->resize(1366, 768);
        window->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(window->Settings.LanguageCode, language);
        shown.collect(window.get(), QStringLiteral("main window"));
        watcher = std::make_unique<WindowWatcher>(shown);
        t.fileDialogs.answer(QStringList{samples.value(0), samples.value(1)});
        for (QAction* command :
             {window->SystemSetup1, window->About1, window->TipOfTheDay1, window->COMPortDetection1,
              window->Calibration1, window->tbiMenuCalibrationManager, window->VarilogDatabase1, window->Docket1,
              window->mnuArchiveDB, window->DatabaseLocation1, window->DataRecovery1, window->RS232Terminal1,
              window->mnuSelectLanguage, window->tbiMenuCompareGraphs, window->tbiSetupVarilog}) {
            SCOPED_TRACE(command->objectName().toStdString());
            run(command);
        }
        window->tmrDisplayWebUpdateTimer();
        QCoreApplication::processEvents();
        // The windows made at start-up that the commands above do not reach here.
        for (QWidget* w : std::initializer_list<QWidget*>{frmExceptionHandler, frmEmailFile, FormDBDetails, fmPrintDispatch,
                                                          fmDBPrint, fmPrintingMessage, fmDBUsername, frmCopyright,
                                                          frmPaperSize, frmEnterCompanyName, StatusForm}) {
            w->show();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        // The window a failed connection shows, made when it is needed.
        TfrmCommsError comms(window.get());
        comms.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // And the same window for a port this user may not open.
        TfrmCommsError forbidden(window.get(), PortPermission::ForbiddenText(3, DeviceAccess{QStringLiteral("dialout"), 20, 0660}));
        forbidden.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // And for a device that gives no group access: the administrator's remedy.
        TfrmCommsError noGroup(window.get(), PortPermission::ForbiddenText(3, DeviceAccess{QStringLiteral("root"), 0, 0600}));
        noGroup.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // A message window with a long text, as the program shows one.
        TaskMessageDialog message(PortPermission::ForbiddenText(3, DeviceAccess{QStringLiteral("dialout"), 20, 0660}), MsgIcon::Warning,
                                  MsgButtons::Yes | MsgButtons::No | MsgButtons::Cancel, window.get());
        message.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The folder search that the database wizard opens for an existing database.
        TfmSearch search(window.get());
        search.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Each kind of recording in its own window, with its tabs and dialogs.
        for (const QString& path : samples) {
            t.fileDialogs.answer(path);
            window->Open1Click();
        }
        QCoreApplication::processEvents();
        for (QMdiSubWindow* child : window->findChildren<QMdiArea*>().value(0)->subWindowList()) {
            QWidget* w = child->widget();
            if (!w)
                continue;
            shown.collect(w, w->objectName());
            for (const char* name : {"tbiGraphGoToDateTime", "tbiAddComment", "tbiDisplayGraphOptions", "tbiAdd",
                                     "tbiDBDetails", "tbiDBSearch"})
                runCommand(w, name);
            // The graph's channel selection.
            if (auto* channels = w->findChild<QToolButton*>(QStringLiteral("tbsChannelSelect"))) {
                channels->click();
                QCoreApplication::processEvents();
            }
            window->findChildren<QMdiArea*>().value(0)->setActiveSubWindow(child);
            for (QAction* command : {window->EmailDataFile1, window->Reports1}) {
                SCOPED_TRACE(command->objectName().toStdString());
                run(command);
            }
        }
        QCoreApplication::processEvents();
        // The test proves nothing of a window it never saw.
        for (const char* name : {"DlgSystemSetup", "AboutBox", "frmTips", "frmAutomaticCOMPortDetection", "frmCalibrate",
                                 "FormPrintSetup", "frmArchiveDB", "fmCreateDB", "frmRS232Debug", "FormSetup",
                                 "frmWebUpdate", "frmEmailFile", "frmCalibrationItem", "TCustomQRPreview",
                                 "frmGraphGoToDateTime", "DlgComment", "frmCommsError", "TaskMessageDialog",
                                 "fmSearch", "frmVLChannelSelection"})
            EXPECT_TRUE(watcher->seen.contains(QLatin1String(name))) << name;
    }

    TestContext t;
    QSet<QString> sources;
    QString folder;
    QStringList samples;
    ShownTexts shown;
    std::unique_ptr<TfrmQVMain> window;
    std::unique_ptr<WindowWatcher> watcher;
};

TEST_F(WindowTextsTest, EveryWindowShowsItsFixedTextsInTheChosenLanguage)
{
    tour(kGerman);
    const QStringList left = shown.untranslated(sources);
    EXPECT_TRUE(left.isEmpty()) << watcher->seen.join(QLatin1Char(' ')).toStdString() << "\n"
                                << left.join(QLatin1Char('\n')).toStdString();
}

// The standard buttons of a message and of Select Language speak the language even where Qt has
// no catalogue of its own for them (Swedish) or one without them (European Portuguese).
TEST_F(WindowTextsTest, StandardButtonsSpeakPortugueseAndSwedish)
{
    SetLanguageTranslations(kGerman, nullptr);
    struct Case {
        int language;
        QStringList message;  // Yes, No, Cancel
        QString cancel;
    };
    const Case cases[] = {
        {6, {"&Sim", "&Não", "Cancelar"}, "Cancelar"},
        {7, {"&Ja", "&Nej", "Avbryt"}, "Avbryt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        watcher.reset();
        DestroyStartupWindows();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shown = ShownTexts();
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, c.language);
        tour(c.language);
        const QStringList message = shown.textsOf(QStringLiteral("TaskMessageDialog"));
        for (const QString& text : c.message)
            EXPECT_TRUE(message.contains(text)) << text.toStdString() << " in " << message.join(", ").toStdString();
        for (const char* english : {"&Yes", "&No", "Cancel", "Yes", "No"})
            EXPECT_FALSE(message.contains(QLatin1String(english))) << english;
        const QStringList language = shown.textsOf(QStringLiteral("dlgSelectLanguage"));
        EXPECT_TRUE(language.contains(c.cancel)) << language.join(", ").toStdString();
        EXPECT_TRUE(language.contains(QStringLiteral("OK"))) << language.join(", ").toStdString();
        EXPECT_FALSE(language.contains(QStringLiteral("Cancel"))) << language.join(", ").toStdString();
    }
}

// Runs on a screen of a small laptop's size (its own test entry gives the platform that screen).
class OnALaptopScreen : public WindowTextsTest {};

TEST_F(OnALaptopScreen, EveryWindowShowsItsLabelsWholeAndStaysOnTheScreenInEveryLanguage)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    SetLanguageTranslations(kGerman, nullptr);  // the real translations
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        watcher.reset();
        DestroyStartupWindows();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shown = ShownTexts();
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, language);
        tour(language);
        EXPECT_TRUE(shown.clipped().isEmpty()) << shown.clipped().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(watcher->misplaced.isEmpty()) << watcher->misplaced.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
