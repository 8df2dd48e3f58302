#include "app/EnterCompanyNameDialog.h"
#include "app/MainWindow.h"
#include "common/Translation.h"
#include "common/ui/ElidingLabel.h"
#include "common/ui/TaskMessageDialog.h"
#include "database/DatabaseRecord.h"
#include "database/FileLock.h"
#include "database/ui/DatabaseUserNameDialog.h"
#include "database/ui/DatabaseGrid.h"
#include "database/ui/DatabaseWindow.h"
#include "database/ui/DatabaseWizard.h"
#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"
#include "common/SettingsFile.h"
#include "platform/codepage/CodePage.h"
#include "reports/ui/PaperSizeDialog.h"
#include "viewer/ui/GraphComparisonWindow.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ValueTexts.h"

#include "tests/support/TestContext.h"
#include "tests/support/StubDesktop.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Unit IDs of the types that matter here: an ordinary voltage logger, an older model, the
// interruption logger and one that no prefix matches.
const QString kVoltage = QStringLiteral("VA3000000123450000000");
const QString kOldModel = QStringLiteral("VA1000000123450000000");
const QString kInterruption = QStringLiteral("VI5000000555550000000");
const QString kUnknown = QStringLiteral("ZZZ000000999990000000");

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeIni("[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat Jones\r\n"
                 "Company=Acme\r\n[Comms]\r\nPort=3\r\n[General]\r\nShowTips=0\r\n");
        TfrmQVMain::ModalRunner = [this](QDialog& d) { return answerDialog(d); };
    }
    void TearDown() override
    {
        window.reset();
        TfrmQVMain::ModalRunner = {};
    }

    // The settings of a user who has an (empty) equipment database unless `withDatabase` is off.
    void writeIni(const QByteArray& text, bool withDatabase = true)
    {
        QFile f(t.context.UserDir + "qvane.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // A fresh settings file holds no lock identifier: start without a lock or a database file
        // left by an earlier window of the test.
        const QString db = t.context.DocsDir + "qvane.db";
        QFile::remove(LockFileName(db));
        QFile::remove(db);
        if (!withDatabase)
            return;
        QFile dbFile(db);
        ASSERT_TRUE(dbFile.open(QIODevice::WriteOnly));
        dbFile.write(DBFile::encodeRecord(TDBRec::placeholder()));
        f.write("[Database]\r\nDBLocation=" + db.toUtf8() + "\r\n");
    }
    // A real recording file of a few readings from a logger with this unit ID.
    QString recording(const QString& name, const QString& unitID, bool withEvents = true)
    {
        const QString path = t.path(name);
        TVarilog r;
        r.UnitID = unitID;
        r.MemoryMode = 1;
        r.ResolutionUnits = 3;
        r.Resolution = 10;
        r.StartTimeCount = 60;
        r.SetRefDateAndTimeText(QStringLiteral("01/02/2009 10:30:00"));
        r.SetStopDateTimeText(QStringLiteral("15/02/2009 08:05:09"));
        r.SetName(QStringLiteral("Acme Ltd"));
        for (int i = 0; i < 3; ++i)
            r.ChannelBackup(1).AppendReading(229.0f, 230.0f + static_cast<float>(i), 231.5f);
        r.Channel(1).RawCount = 3;
        if (withEvents && r.GetLoggerType() == 7) {
            r.InterruptLog.Add(r.RefDateAndTime + 0.1, true);
            r.InterruptLog.Add(r.RefDateAndTime + 0.2, false);
            r.InterruptLog.Add(r.RefDateAndTime + 0.3, true);
        }
        EXPECT_TRUE(r.SaveToFile(path)) << name.toStdString();
        return path;
    }
    // Lets the windows closed so far go, as the event loop would.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static bool backedUp(const QString& path) { return QFile::exists(path.left(path.size() - 4) + ".bak"); }
    TfrmQVMain& start()
    {
        window = std::make_unique<TfrmQVMain>();
        window->show();
        return *window;
    }

    // Answers the start-up dialogs as a user would.
    int answerDialog(QDialog& d)
    {
        asked.append(QString::fromLatin1(d.metaObject()->className()));
        // A dialog owned by a window not yet shown may be kept hidden by the window manager.
        if (d.parentWidget() && !d.parentWidget()->window()->isVisible())
            ownedByHidden.append(asked.last());
        d.show();
        if (auto* paper = qobject_cast<TfrmPaperSize*>(&d)) {
            paper->cboPaperSize->setCurrentIndex(1);
            paper->btnOK->click();
        } else if (auto* user = qobject_cast<TfmDBUsername*>(&d)) {
            user->edtUsername->setText("Sam Smith");
            user->btnOK->click();
        } else if (auto* company = qobject_cast<TfrmEnterCompanyName*>(&d)) {
            company->edtCompanyName->setText(companyAnswer);
            company->btnOK->click();
        } else if (auto* wizard = qobject_cast<TfmCreateDB*>(&d)) {
            EXPECT_EQ(wizard->WelcomeGreeting->text(), Translate("Welcome to Quorvane!"));
            wizard->btnNext->click();
            wizard->btnFinish->click();
            wizard->btnClose->click();
        } else if (auto* list = d.findChild<QListWidget*>("lstLanguages")) {
            list->setCurrentRow(2);  // German
            d.accept();
        }
        d.hide();
        return d.result();
    }

    TRecordingChild* activeChild() { return window->ActiveRecordingChild(); }

    TestContext t;
    std::unique_ptr<TfrmQVMain> window;
    QStringList asked;
    QStringList ownedByHidden;
    QString companyAnswer = QStringLiteral("Volt Works");
};

TEST_F(MainWindowTest, FirstStartAsksPaperUserAndCompanyInThatOrderOnce)
{
    writeIni("[Comms]\r\nPort=-1\r\n[General]\r\nShowTips=0\r\n", false);
    // Without a database the first start runs the database wizard; the user takes a new empty one
    // in the documents folder.
    TfrmQVMain& w = start();
    // The language dialog (at creation), then the port wizard (no port ever chosen), the three
    // prompts and the database wizard of the first showing.
    EXPECT_EQ(asked, QStringList({"QDialog", "TfrmAutomaticCOMPortDetection", "TfrmPaperSize", "TfmDBUsername",
                                  "TfrmEnterCompanyName", "TfmCreateDB"}));
    EXPECT_TRUE(ownedByHidden.isEmpty()) << ownedByHidden.join(", ").toStdString();
    EXPECT_EQ(w.Settings.LanguageCode, 3);
    EXPECT_EQ(w.tbiVisitVarilog->text(), "&Besuchen https://www.varilog.example");  // German from here on
    EXPECT_EQ(w.Settings.PaperSize, 1);
    EXPECT_EQ(w.Settings.Username, "Sam Smith");
    EXPECT_EQ(w.Settings.Company, "Volt Works");
    EXPECT_TRUE(w.Settings.CompanyNameChecked);
    EXPECT_EQ(w.Settings.Port, 1);  // never chosen and the wizard found none: the first port
    EXPECT_EQ(w.lblUserName->text(), "Sam Smith");
    EXPECT_EQ(w.lblUserCompany->text(), "Volt Works");
    // Texts of the program in the language chosen.
    EXPECT_TRUE(w.lblComPort->text().startsWith(Translate("COM Port") + " 1")) << w.lblComPort->text().toStdString();
    EXPECT_EQ(w.lblFileInformation->text(), Translate("No data opened."));
    EXPECT_EQ(w.lblCalibrationCorrectionVersion->text(), Translate("File Error"));
    EXPECT_EQ(w.windowTitle(), "Quormax 2009");
    // No display name: it would be appended to every window's and message's title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    const SettingsFile ini(t.context.UserDir + "qvane.ini");
    EXPECT_EQ(ini.readString("Lock", "Username"), "Sam Smith");  // written at once
    EXPECT_EQ(ini.readString("Lock", "Company"), "Volt Works");  // the prompt saves the settings
    EXPECT_EQ(ini.readString("Database", "DBLocation"), t.context.DocsDir + "qvane.db");
    EXPECT_TRUE(QFile::exists(t.context.DocsDir + "qvane.db"));
    EXPECT_TRUE(w.Database.DatabaseList.isEmpty());
    EXPECT_FALSE(w.DatabaseReadOnly());
    EXPECT_FALSE(w.Save1->isEnabled());

    w.hide();
    w.show();  // a second showing asks nothing
    EXPECT_EQ(asked.size(), 6);
}

// A name of blanks alone (as an older version stored) is no name: the start asks again, and the
// name typed with blanks around it is stored and shown without them.
TEST_F(MainWindowTest, AStoredNameOfBlanksIsAskedForAgain)
{
    writeIni("[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=   \r\nCompany=Acme\r\n"
             "[Comms]\r\nPort=3\r\n[General]\r\nShowTips=0\r\n");
    TfrmQVMain::ModalRunner = [this](QDialog& d) {
        if (auto* user = qobject_cast<TfmDBUsername*>(&d)) {
            asked.append("TfmDBUsername");
            d.show();
            user->edtUsername->setText("  Sam Smith ");
            user->btnOK->click();
            d.hide();
            return d.result();
        }
        return answerDialog(d);
    };
    TfrmQVMain& w = start();
    EXPECT_EQ(asked, QStringList({"TfmDBUsername"}));
    EXPECT_EQ(w.Settings.Username, "Sam Smith");
    EXPECT_EQ(w.lblUserName->text(), "Sam Smith");
    EXPECT_EQ(SettingsFile(t.context.UserDir + "qvane.ini").readString("Lock", "Username"), "Sam Smith");
}

// A name stored with blanks around it (as an older version stored it) is not asked for again, and
// the task pane and the database lock hold it without the blanks.
TEST_F(MainWindowTest, AStoredNameWithBlanksAroundItIsUsedWithoutThem)
{
    writeIni("[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=  Sam Smith \r\n"
             "Company=Acme\r\n[Comms]\r\nPort=3\r\n[General]\r\nShowTips=0\r\n");
    TfrmQVMain& w = start();
    EXPECT_FALSE(asked.contains("TfmDBUsername"));
    EXPECT_EQ(w.Settings.Username, "Sam Smith");
    EXPECT_EQ(w.lblUserName->text(), "Sam Smith");
    EXPECT_EQ(GetLockUsername(LockFileName(t.context.DocsDir + "qvane.db")), "Sam Smith");
}

TEST_F(MainWindowTest, NamesWithLettersOutsideCodePage1252SurviveARestart)
{
    // A Czech user types the company at the first-start prompt.
    writeIni("[Language]\r\nLanguageCode=8\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=" + QString::fromUtf8("Jiří Dvořák").toUtf8()
             + "\r\n[Comms]\r\nPort=3\r\n[General]\r\nShowTips=0\r\n");
    companyAnswer = QString::fromUtf8("Dvořák Łódź");
    start();
    EXPECT_EQ(asked, QStringList({"TfrmEnterCompanyName"}));
    window.reset();
    flushDeletes();
    EXPECT_TRUE(readBytes(t.context.UserDir + "qvane.ini").contains(QString::fromUtf8("Company=Dvořák Łódź\r\n").toUtf8()));
    TfrmQVMain& again = start();
    EXPECT_EQ(again.lblUserCompany->text(), QString::fromUtf8("Dvořák Łódź"));
    EXPECT_EQ(again.lblUserName->text(), QString::fromUtf8("Jiří Dvořák"));
    EXPECT_EQ(asked.size(), 1);
    window.reset();
    flushDeletes();

    // A Polish user's settings from an older version, written in code page 1250.
    const QString company = QString::fromUtf8("Zakład Energetyczny Łódź");
    writeIni("[Language]\r\nLanguageCode=10\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername="
             + CodePage::fromUnicode(QString::fromUtf8("Paweł Żółć"), 1250) + "\r\nCompany=" + CodePage::fromUnicode(company, 1250)
             + "\r\nCompanyNameChecked=1\r\n[Comms]\r\nPort=3\r\n[General]\r\nShowTips=0\r\n");
    TfrmQVMain& polish = start();
    EXPECT_EQ(polish.lblUserCompany->text(), company);
    EXPECT_EQ(polish.lblUserName->text(), QString::fromUtf8("Paweł Żółć"));
    window.reset();
    EXPECT_TRUE(readBytes(t.context.UserDir + "qvane.ini").contains(("Company=" + company + "\r\n").toUtf8()));
}

TEST_F(MainWindowTest, FileCommandsFollowTheActiveDocumentWindow)
{
    TfrmQVMain& w = start();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(w.Save1->isEnabled());
    w.OpenDataFile(recording("site.vld", kVoltage));
    ASSERT_EQ(w.OpenRecordings.size(), 1);
    EXPECT_TRUE(w.IsLoggerChildActive());
    EXPECT_TRUE(qobject_cast<TFormChild*>(activeChild()));
    EXPECT_TRUE(w.MdiArea->currentSubWindow()->isMaximized());
    for (QAction* a : {w.Save1, w.SaveAs1, w.ExportAs, w.tbiSave, w.tbiToolbarExport})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(w.Reports1->isEnabled());
    EXPECT_EQ(w.lblFileSerialNo->text(), "12345");

    w.tbiCompareMultiGraphClick();
    ASSERT_TRUE(w.CompareGraphsForm);
    auto* comparison = qobject_cast<TfrmMultiGraph*>(w.CompareGraphsForm.data());
    ASSERT_TRUE(comparison);
    comparison->tmrShowOpen->stop();  // its file dialog is tried in the comparison's own suite
    EXPECT_TRUE(w.IsCompareGraphsActive());
    EXPECT_FALSE(w.IsLoggerChildActive());
    EXPECT_FALSE(w.Save1->isEnabled());
    EXPECT_TRUE(w.MdiArea->currentSubWindow()->isMaximized());
    EXPECT_TRUE(w.Reports1->isEnabled());  // the comparison report
    EXPECT_FALSE(w.Open1->isEnabled());
    EXPECT_EQ(w.lblFileInformation->text(), "No data opened.");
    w.Save1Click();  // nothing to save: no dialog, no write
    w.SaveAs1Click();
    w.ExportAsClick();
    EXPECT_FALSE(backedUp(t.path("site.vld")));

    // Back to the recording window, then the comparison closes itself.
    w.MdiArea->setActiveSubWindow(w.MdiArea->subWindowList().first());
    EXPECT_TRUE(w.IsLoggerChildActive());
    EXPECT_TRUE(w.Save1->isEnabled());
    EXPECT_TRUE(w.Open1->isEnabled());
    EXPECT_TRUE(w.Reports1->isEnabled());  // the comparison leaving does not take the window's reports
    // A second Compare Graphs brings the one comparison forward.
    w.tbiMenuCompareGraphs->trigger();
    EXPECT_EQ(w.CompareGraphsForm.data(), comparison);
    EXPECT_TRUE(w.IsCompareGraphsActive());
    w.MdiArea->setActiveSubWindow(w.MdiArea->subWindowList().first());
    for (QMdiSubWindow* sub : w.MdiArea->subWindowList())
        if (sub->widget() == w.CompareGraphsForm)
            sub->close();
    flushDeletes();
    EXPECT_FALSE(w.CompareGraphsForm);

    w.OpenDataFile(recording("outage.itd", kInterruption));
    EXPECT_TRUE(qobject_cast<TfrmILChild*>(activeChild()));
    EXPECT_TRUE(w.MdiArea->currentSubWindow()->isMaximized());
    EXPECT_TRUE(w.lblFileAvgPeriod->text().isEmpty());
    // An interruption log without events has nothing to show: refused before any window is made.
    const int windows = static_cast<int>(w.MdiArea->subWindowList().size());
    t.messages.expect(QStringLiteral("This Interruption Logger recording holds no events, so there is nothing to show."));
    w.OpenDataFile(recording("empty.itd", kInterruption, false));
    EXPECT_EQ(w.MdiArea->subWindowList().size(), windows);
    EXPECT_TRUE(t.messages.allAnswered());
    w.MdiArea->closeAllSubWindows();
    flushDeletes();
    EXPECT_TRUE(w.OpenRecordings.isEmpty());  // each window freed its recording
    EXPECT_FALSE(w.Save1->isEnabled());
    EXPECT_EQ(w.lblFileInformation->text(), "No data opened.");
}

TEST_F(MainWindowTest, SavingNamesTheTypedLettersARecordingFileCannotHold)
{
    TfrmQVMain& w = start();
    const QString path = recording("site.vld", kVoltage);
    w.OpenDataFile(path);
    ASSERT_TRUE(activeChild());
    const QByteArray before = readBytes(path);
    activeChild()->Memo1->setPlainText(QString::fromUtf8("Zakład Dvořák, Łódź"));
    activeChild()->Recording->Modified = true;
    // Refused: nothing is written.
    t.messages.expect(QString::fromUtf8("would be saved as \"?\": łřŁ"), MsgResult::No);
    w.Save1->trigger();
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(readBytes(path), before);
    EXPECT_TRUE(activeChild()->Recording->Modified);
    // Saved anyway: the letters the code page holds stay, the others become '?'.
    t.messages.expect(QString::fromUtf8("łřŁ"), MsgResult::Yes);
    w.Save1->trigger();
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_FALSE(activeChild()->Recording->Modified);
    QStringList lines;
    ASSERT_TRUE(RecordingContainer::LoadDataFileStrings(path, lines));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Line1=Zak?ad Dvo?ák, ?ód?"))) << lines.join('|').left(400).toStdString();
    // Text the code page holds saves without a word.
    activeChild()->Memo1->setPlainText(QString::fromUtf8("Müller Straße"));
    activeChild()->Recording->Modified = true;
    w.Save1->trigger();
    EXPECT_EQ(t.messages.shown().size(), 2u);
    EXPECT_FALSE(activeChild()->Recording->Modified);
}

TEST_F(MainWindowTest, OpenRefusesA33rdFileAndTheTypesItCannotUse)
{
    TfrmQVMain& w = start();
    const QString path = recording("a.vld", kVoltage);
    for (int i = 0; i < TfrmQVMain::MaxOpenRecordings; ++i)
        w.OpenDataFile(path);
    ASSERT_EQ(w.OpenRecordings.size(), 32);
    t.messages.expect("Quorvane has opened the maximum number of Data Files and cannot open any more.");
    w.OpenDataFile(path);
    EXPECT_EQ(w.OpenRecordings.size(), 32);
    EXPECT_EQ(w.MdiArea->subWindowList().size(), 32);
    w.MdiArea->closeAllSubWindows();
    flushDeletes();

    const QStringList before = w.RecentFiles;
    t.messages.expect("comes from an older Logger model");
    w.OpenDataFile(recording("old.vld", kOldModel));
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Warning);
    t.messages.expect("The selected file is not from an Pellmor Logger and cannot be used with Quorvane.");
    w.OpenDataFile(recording("other.vld", kUnknown));
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Warning);
    EXPECT_TRUE(w.OpenRecordings.isEmpty());
    EXPECT_TRUE(w.MdiArea->subWindowList().isEmpty());
    EXPECT_EQ(w.RecentFiles, before);
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(MainWindowTest, RecentFilesKeepFourAreWrittenAtOnceAndSurviveAMissingFile)
{
    TfrmQVMain& w = start();
    QStringList paths;
    for (const char* name : {"1.vld", "2.vld", "3.vld", "4.vld", "5.vld"}) {
        paths.append(recording(name, kVoltage));
        w.OpenDataFile(paths.last());
    }
    EXPECT_EQ(w.RecentFiles, QStringList({paths[4], paths[3], paths[2], paths[1]}));
    EXPECT_EQ(w.RecentFileActions.size(), 4);
    EXPECT_EQ(w.RecentFileActions.first()->text(), "&1 5");
    SettingsFile ini(t.context.UserDir + "qvane.ini");
    EXPECT_EQ(ini.readString("VLDataMRUList", "MRU1"), paths[4]);
    EXPECT_EQ(ini.readString("VLDataMRUList", "MRU4"), paths[1]);

    QFile::remove(paths[2]);
    t.messages.expect("File " + paths[2] + " cannot be found.");
    t.fileDialogs.answer(QString());  // the Open dialog follows; cancelled
    w.RecentFileActions.at(2)->trigger();
    EXPECT_EQ(t.fileDialogs.asked().back().kind, "open");
    EXPECT_EQ(t.fileDialogs.asked().back().path, t.context.DefaultDirectory);
    EXPECT_EQ(w.RecentFiles.size(), 4);
    EXPECT_EQ(w.RecentFiles.at(2), paths[2]);

    w.RecentFileActions.at(3)->trigger();  // an existing one moves to the head
    EXPECT_EQ(w.RecentFiles.first(), paths[1]);

    w.OpenDataFile(recording("R&D.vld", kVoltage));  // a name's "&" is no shortcut letter
    EXPECT_EQ(w.RecentFileActions.first()->text(), "&1 R&&D");
    emit w.mnuWindow->aboutToShow();
    // Each open window is numbered for its key, as the recent files are.
    const QString number = QStringLiteral("&%1 ").arg(w.MdiArea->subWindowList().size());
    EXPECT_EQ(w.mnuWindow->actions().last()->text(),
              number + QString(w.MdiArea->activeSubWindow()->windowTitle()).replace("&", "&&"));
    EXPECT_TRUE(w.mnuWindow->actions().last()->text().contains("R&&D"));
}

TEST_F(MainWindowTest, ClosingAsksAboutEachUnsavedRecording)
{
    struct Case {
        int answer;
        bool closes;
        bool saves;
    } cases[] = {{MsgResult::Cancel, false, false}, {MsgResult::No, true, false}, {MsgResult::Yes, true, true}};
    for (const Case& c : cases) {
        TfrmQVMain& w = start();
        const QString path = recording("edited.vld", kVoltage);
        QFile::remove(t.path("edited.bak"));
        w.OpenDataFile(path);
        activeChild()->Recording->Modified = true;
        t.messages.expect("Do you want to save the changes you made to \"" + path + "\"?", c.answer);
        EXPECT_EQ(w.close(), c.closes) << c.answer;
        EXPECT_EQ(t.messages.last().buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(backedUp(path), c.saves) << c.answer;
        flushDeletes();
        EXPECT_EQ(w.OpenRecordings.size(), c.closes ? 0 : 1) << c.answer;
        const SettingsFile ini(t.context.UserDir + "qvane.ini");
        EXPECT_EQ(ini.valueExists("General", "Nominal1Voltage"), c.closes) << "settings written on close";
        window.reset();
        writeIni("[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat Jones\r\n"
                 "Company=Acme\r\n[General]\r\nShowTips=0\r\n");
    }
}

TEST_F(MainWindowTest, DownloadedDataNeverSavedAsksTheOtherQuestion)
{
    TfrmQVMain& w = start();
    w.OpenDataFile(recording("x.vld", kVoltage));
    activeChild()->Recording->FileName.clear();
    activeChild()->Recording->Modified = true;
    t.messages.expect("This data was read from a Logger, but was not saved.\n\nWould you like to save it?",
                      MsgResult::Yes);
    t.fileDialogs.answer(t.path("kept.vld"));
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFile::exists(t.path("kept.vld")));
    EXPECT_EQ(w.RecentFiles.first(), t.path("kept.vld"));
}

TEST_F(MainWindowTest, HandOverOpensTheFileOrJustComesToTheFront)
{
    TfrmQVMain& w = start();
    EXPECT_EQ(w.WMCopyData(QString()), 0);
    EXPECT_EQ(w.WMCopyData(t.path("missing.vld")), 22);
    EXPECT_TRUE(w.OpenRecordings.isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.WMCopyData(recording("given.vld", kVoltage)), 22);
    EXPECT_EQ(w.OpenRecordings.size(), 1);

    // While a logger operation waits the file is queued, then opened when it ends.
    w.BeginLoggerOperation();
    EXPECT_EQ(w.WMCopyData(recording("later.vld", kVoltage)), 22);
    QApplication::processEvents();
    EXPECT_EQ(w.OpenRecordings.size(), 1);
    w.EndLoggerOperation();
    QApplication::processEvents();
    EXPECT_EQ(w.OpenRecordings.size(), 2);
}

TEST_F(MainWindowTest, TaskPaneShowsTheRecordingsDetails)
{
    TfrmQVMain& w = start();
    TVarilog r;
    r.UnitID = kVoltage;
    r.FileName = "/data/site one.vld";
    r.SetName("Acme Ltd");
    r.SetRefNo("R-17");
    struct Case {
        int memoryMode, resolution, units;
        const char* period;
    } cases[] = {{1, 30, 2, "Averaging Period 30 Seconds"}, {1, 10, 3, "Averaging Period 10 Minutes"},
                 {2, 10, 3, "Averaging Period EN50160"}};
    for (const Case& c : cases) {
        r.MemoryMode = c.memoryMode;
        r.Resolution = c.resolution;
        r.ResolutionUnits = c.units;
        w.ShowFileInformation(true, &r);
        EXPECT_EQ(w.lblFileAvgPeriod->text(), c.period);
    }
    EXPECT_EQ(w.lblFileSerialNo->text(), "12345");
    EXPECT_EQ(w.lblFileName->text(), "Acme Ltd");
    EXPECT_EQ(w.lblFileRefNo->text(), "R-17");
    EXPECT_EQ(w.lblFileInformation->toolTip(), "site one.vld");
    EXPECT_EQ(w.lblFileRefNo->toolTip(), "R-17");
    EXPECT_EQ(w.lblFileStartDate->text(), "Start: " + DateTimeText(r.GetFirstSampleTime()));
    EXPECT_EQ(w.lblFileStopDate->text(), "Stop: " + DateTimeText(r.GetLastSampleTime()));

    r.UnitID = kInterruption;
    w.ShowFileInformation(true, &r);
    EXPECT_TRUE(w.lblFileAvgPeriod->text().isEmpty());
    w.ShowFileInformation(false, nullptr);
    EXPECT_EQ(w.lblFileInformation->text(), "No data opened.");
    EXPECT_TRUE(w.lblFileSerialNo->text().isEmpty());
    EXPECT_TRUE(w.lblFileInformation->toolTip().isEmpty());
}

TEST_F(MainWindowTest, AHugeTextFromAFileLeavesTheTaskPaneInShape)
{
    TfrmQVMain& w = start();
    const int paneWidth = w.QVNavBar->sizeHint().width();
    TVarilog r;
    r.UnitID = kVoltage;
    r.FileName = "/data/site.vld";
    const QString huge = QString(1 << 20, QChar('W')) + "\r\nsecond line";
    r.SetName(huge);
    w.ShowFileInformation(true, &r);
    EXPECT_EQ(w.lblFileName->text(), r.GetName());  // held whole, shown elided
    EXPECT_EQ(w.QVNavBar->sizeHint().width(), paneWidth);
    EXPECT_LE(w.lblFileName->sizeHint().height(), 2 * w.lblFileName->fontMetrics().height());
    EXPECT_LE(w.lblFileName->toolTip().size(), 260);
    QImage image(w.lblFileName->size(), QImage::Format_ARGB32);
    w.lblFileName->render(&image);  // paints without measuring the whole text
}

TEST_F(MainWindowTest, TheTaskPaneWrapsTheCustomerNameAndShowsItWhole)
{
    TfrmQVMain& w = start();
    auto* name = dynamic_cast<ElidingLabel*>(w.lblFileName);
    ASSERT_NE(name, nullptr);
    TVarilog r;
    r.UnitID = kVoltage;
    r.FileName = "/data/site.vld";
    // The longest names a file holds (35 characters): words, and one word longer than the pane.
    for (const QString& customer : {QString::fromUtf8("Sample Site Dvořák Łódź Wrocław 123"), QString(35, QChar('W'))}) {
        SCOPED_TRACE(customer.toStdString());
        r.SetName(customer);
        w.ShowFileInformation(true, &r);
        for (int i = 0; i < 3; ++i)  // each level of the pane lays itself out in turn
            QCoreApplication::processEvents();
        const QStringList lines = name->shownLines();
        EXPECT_GT(lines.size(), 1);
        EXPECT_EQ(lines.join(QString()), customer);  // whole, nothing elided
        EXPECT_GE(name->contentsRect().height(), static_cast<int>(lines.size()) * name->fontMetrics().lineSpacing());
        for (const QString& line : lines)
            EXPECT_LE(name->fontMetrics().horizontalAdvance(line.trimmed()), name->contentsRect().width());
    }
}

TEST_F(MainWindowTest, ALanguageChangeLeavesTheTextsOfOpenRecordingsAlone)
{
    TfrmQVMain& w = start();
    w.OpenDataFile(recording("a.vld", kVoltage));
    auto* child = qobject_cast<TFormChild*>(activeChild());
    ASSERT_NE(child, nullptr);
    // Notes are the user's words, even where they match a text the dictionary knows.
    child->Memo1->setPlainText("Unknown");
    // The restart message already comes in the language just chosen.
    t.messages.expect("Quorvane");
    w.mnuSelectLanguageClick();
    EXPECT_EQ(w.Settings.LanguageCode, 3);
    EXPECT_EQ(child->Memo1->toPlainText(), "Unknown");
    child->Memo1->setPlainText("Typed since the last change");
    t.messages.expect("Quorvane");
    w.mnuSelectLanguageClick();
    EXPECT_EQ(child->Memo1->toPlainText(), "Typed since the last change");
    EXPECT_TRUE(w.tbiVisitVarilog->text().startsWith("&Besuchen"));  // the main window's own texts follow
}

TEST_F(MainWindowTest, CommandsWithTheirWindowsAreSwitchedOn)
{
    TfrmQVMain& w = start();
    for (QAction* a : {w.tbiMenuCompareGraphs, w.tbiCompareMultiGraph, w.DataRecovery1, w.RS232Terminal1, w.COMPortDetection1, w.Open1, w.Exit1, w.mnuArchiveDB,
                       w.mnuSelectLanguage, w.SystemSetup1, w.DatabaseLocation1, w.Cascade1, w.Tile1,
                       w.Contents1, w.tbiVisitVarilog, w.Calibration1, w.tbiMenuCalibrationManager, w.About1,
                       w.SupportInformation1, w.TipOfTheDay1})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // The database lock check switches logger commands on only where they exist.
    w.enableLoggerCommands(true);
    for (QAction* a : {w.LoadfromVarilog1, w.tbiReadData, w.ReadLogger9600, w.New1, w.tbiSetupVarilog,
                       w.tbiCheckBattery})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    w.enableLoggerCommands(false);
    EXPECT_FALSE(w.LoadfromVarilog1->isEnabled());
}

TEST_F(MainWindowTest, DatabaseWindowOpensOnceAndFollowsTheDatabase)
{
    TfrmQVMain& w = start();
    w.OpenDataFile(recording("site.vld", kVoltage));
    ASSERT_TRUE(w.VarilogDatabase1->isEnabled());
    w.VarilogDatabase1->trigger();
    auto* form = qobject_cast<TFormDB*>(w.DatabaseForm.data());
    ASSERT_TRUE(form);
    EXPECT_TRUE(w.IsDatabaseActive());
    EXPECT_EQ(form->pgcDB->currentIndex(), 0);
    EXPECT_TRUE(w.ExportAs->isEnabled());
    EXPECT_FALSE(w.Save1->isEnabled());
    EXPECT_EQ(form->SGList->rowCount(), 0);

    // A record added by the program shows at once; a second open activates the same window.
    TDBLoggerData logger;
    logger.UnitID = kVoltage;
    logger.Name = "Acme";
    logger.Status = "Out";
    w.Database.AddLoggerToDatabase(logger);
    EXPECT_EQ(form->SGList->rowCount(), 1);
    form->pgcDB->setCurrentIndex(2);
    w.MdiArea->setActiveSubWindow(w.MdiArea->subWindowList().first());
    EXPECT_FALSE(w.IsDatabaseActive());
    EXPECT_FALSE(w.ExportAs->isEnabled() && w.IsDatabaseActive());
    w.VarilogDatabase1->trigger();
    EXPECT_EQ(w.DatabaseForm.data(), form);
    EXPECT_TRUE(w.IsDatabaseActive());
    EXPECT_EQ(form->pgcDB->currentIndex(), 0);

    // Export As writes the History list.
    t.fileDialogs.answer(t.path("export"));
    w.ExportAsClick();
    EXPECT_TRUE(QFile::exists(t.path("export.txt")));

    w.closeDatabaseWindow();
    EXPECT_FALSE(w.DatabaseForm);
    EXPECT_FALSE(w.IsDatabaseActive());
}

// Erasing from the database window that the program opened: the question answered, the record
// gone from the lists, the file and the count at once, and the lists as a full refresh makes them.
TEST_F(MainWindowTest, ErasingARecordInTheDatabaseWindowUpdatesListsAndFile)
{
    TfrmQVMain& w = start();
    for (const char* name : {"Oldest", "Middle", "Newest"}) {
        TDBLoggerData logger;
        logger.UnitID = kVoltage;
        logger.Name = name;
        logger.Status = "Out";
        w.Database.AddLoggerToDatabase(logger);
    }
    w.VarilogDatabase1->trigger();
    auto* form = qobject_cast<TFormDB*>(w.DatabaseForm.data());
    ASSERT_TRUE(form);
    ASSERT_EQ(form->SGList->rowCount(), 3);
    EXPECT_EQ(form->sgrdVL->text(0, 8), "Newest");
    form->SGList->setCurrentCell(0, 0);
    t.messages.expect("Are you sure you want to delete the selected record?", MsgResult::Yes);
    form->tbiDBErase->trigger();
    EXPECT_EQ(form->SGList->rowCount(), 2);
    EXPECT_EQ(form->sgrdVL->rowCount(), 1);
    EXPECT_EQ(form->sgrdVL->text(0, 8), "Middle");  // the logger's next record is its latest now
    EXPECT_EQ(form->lblDBRecordCount->text(), "Records : 2");
    QList<TDBRec> onDisk;
    DBFile::readFile(t.context.DocsDir + "qvane.db", onDisk);
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_EQ(onDisk[0].CustomerName, "Middle");
    const QString before = form->sgrdVL->text(0, 8) + form->SGList->text(1, 8);
    form->RefreshGrids();
    EXPECT_EQ(form->sgrdVL->text(0, 8) + form->SGList->text(1, 8), before);
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(MainWindowTest, VisitAndIdeasOpenOnlyWebAndMailAddresses)
{
    writeIni("[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=P\r\nCompany=A\r\n"
             "[General]\r\nShowTips=0\r\n[Distributor]\r\nShowDistributorInfo=1\r\n"
             "DistributorWeb=file:///etc/passwd\r\nDistributorEmail=sales@example.org\r\n");
    QList<QUrl> opened;
    t.context.openUrl = [&](const QUrl& url) {
        opened.append(url);
        return true;
    };
    TfrmQVMain& w = start();
    EXPECT_EQ(w.tbiVisitVarilog->text(), "&Visit file:///etc/passwd");
    t.messages.expect("Unable to start web browser. Please ensure it is correctly setup.");
    w.tbiVisitVarilogClick();
    EXPECT_TRUE(opened.isEmpty());
    w.tbiFeatureRequestClick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), "mailto:sales@example.org");
}

TEST_F(MainWindowTest, HelpContentsGivesTheManualOnlyToAGraphicalBrowser)
{
    t.context.openUrl = nullptr;  // the desktop as the program has it, made of stubs
    const QString manual = t.context.ProgramDir + "help/Quorvane.html";
    ASSERT_TRUE(QDir().mkpath(t.context.ProgramDir + "help"));
    QFile page(manual);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    StubDesktop desktop;
    // The desktop opens HTML pages in an editor that runs in a terminal of its own.
    desktop.addEntry("vim.desktop", "Name=Vim\nExec=vim %F\nTerminal=true\nCategories=Utility;TextEditor;\n");
    desktop.addProgram("vim");
    desktop.setHtmlHandler("vim.desktop");
    desktop.addProgram("x-www-browser");
    const auto watching = [] { return !QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); };
    TfrmQVMain& w = start();

    w.Contents1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.ended("x-www-browser") && !watching(); }, 20000));
    EXPECT_EQ(desktop.argumentsOf("x-www-browser"),
              QStringList{QString::fromUtf8(QUrl::fromLocalFile(manual).toEncoded())});
    EXPECT_FALSE(desktop.argumentsOf("vim"));

    // Without a graphical browser the user learns where the manual is.
    desktop.removeProgram("x-www-browser");
    t.messages.expect("Error opening help file.  Please ensure that a web browser is set up.\n\n"
                      "You can also open the manual in a web browser by hand: " + QDir::cleanPath(manual));
    w.Contents1->trigger();
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_FALSE(desktop.argumentsOf("vim"));
    EXPECT_FALSE(watching());
}

TEST(MainWindowMessages, EscapeOnAYesNoQuestionAnswersCancel)
{
    TestContext t;
    TaskMessageDialog dialog(QStringLiteral("Go on?"), MsgIcon::Question, MsgButtons::YesNo, nullptr);
    dialog.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.resultCode(), MsgResult::Cancel);
}

} // namespace
