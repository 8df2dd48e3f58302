// Names in shared and user folders that are no regular file, planted by anybody who may write the
// folder: every reader of the program returns at once with its cause (or its defaults), opens none
// of them, and the program goes on.
#include "app/EmailFileDialog.h"
#include "app/EnterCompanyNameDialog.h"
#include "app/ErrorReport.h"
#include "app/ExceptionHandlerWindow.h"
#include "common/OptionsRules.h"
#include "common/SettingsFile.h"
#include "common/UpdatePackage.h"
#include "database/CalibrationRegister.h"
#include "database/DatabaseChoice.h"
#include "database/DatabaseRecord.h"
#include "database/DocketSettings.h"
#include "database/FileLock.h"
#include "database/ui/ArchiveDatabaseDialog.h"
#include "database/ui/DocketSetupDialog.h"
#include "logger/CalibrationCorrection.h"
#include "logger/RecordingContainer.h"
#include "platform/files/SharedFile.h"
#include "platform/ini/ProfileFile.h"
#include "tools/samplegen/SampleRecordings.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// The cause a reader gives for `kind` at `path`, naming it: a folder in the system's words
// ("<path>: Is a directory"), anything else as no regular file.
QString causeFor(SpecialKind kind, const QString& path)
{
    return kind == SpecialKind::Folder
               ? path + ": " + QString::fromLocal8Bit(std::strerror(EISDIR))
               : SharedFile::notRegularText(path);
}

// A record of the one logger the archive tests keep: the database trims to its latest.
TDBRec archiveRecord(const char* customer)
{
    TDBRec r;
    r.UnitID = QStringLiteral("XT9A0005011111");
    r.Status = QStringLiteral("In");
    r.CustomerName = QString::fromLatin1(customer);
    return r;
}

bool isRegularFile(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

class PlantedNamesTest : public ::testing::Test {
protected:
    void SetUp() override { t.messages.answerAllWith(MsgResult::OK); }
    TestContext t;
};

// One reader: where the planted name stands, and what it does with it. `read` returns what the
// reader told (its messages and the error it returned); an empty `told` expectation means the
// reader goes on with its defaults and tells nothing.
struct Reader {
    const char* name;
    std::function<QString(const TestContext&)> place;
    std::function<QString(TestContext&, const QString& path)> read;
    bool tellsCause = true;
};

TEST_F(PlantedNamesTest, EveryReaderRefusesANameThatIsNoRegularFileAtOnceWithoutOpeningIt)
{
    const auto docs = [](const QString& name) {
        return [name](const TestContext& c) { return c.context.DocsDir + name; };
    };
    const auto user = [](const QString& name) {
        return [name](const TestContext& c) { return c.context.UserDir + name; };
    };
    const Reader readers[] = {
        {"the database", docs("qvane.db"),
         [](TestContext&, const QString& path) {
             QList<TDBRec> records;
             const DBFile::ReadResult result = DBFile::readFile(path, records);
             EXPECT_FALSE(result.ok);
             EXPECT_FALSE(IsValidDatabase(path));
             return result.error;
         }},
        {"the database at start", docs("qvane.db"),
         [](TestContext& c, const QString& path) {
             c.context.DBLocation = path;
             c.database.DatabaseList.clear();
             c.database.DatabaseLoadFailed = false;
             c.database.LoadDatabase();
             EXPECT_TRUE(c.database.DatabaseLoadFailed);
             EXPECT_TRUE(c.database.DatabaseReadOnly);
             ReleaseLock(LockFileName(path), false);
             c.context.DBLocation.clear();
             return c.messages.texts().join("\n");
         }},
        {"the archive's source", docs("qvane.db"),
         [](TestContext& c, const QString& path) {
             const QString lock = LockFileName(path);
             EXPECT_EQ(TryLockDatabase(lock, "Pat Jones"), lrAcquired);
             c.context.DBLocation = path;
             QString error;
             EXPECT_EQ(ArchiveDatabase(c.database, path, c.path("archive.dba"), &error), ArchiveResult::CopyFailed);
             EXPECT_FALSE(QFileInfo::exists(c.path("archive.dba")));
             ReleaseLock(lock, false);
             c.context.DBLocation.clear();
             return error;
         }},
        {"the calibration register", docs("calibration.dat"),
         [](TestContext& c, const QString& path) {
             TCalibrationRegister reg;
             reg.Load();
             EXPECT_TRUE(reg.loadFailed());
             EXPECT_TRUE(reg.ItemList.empty());
             EXPECT_TRUE(reg.ItemsChanged());  // nothing stored is known
             // Nothing is kept and nothing written: the next save is refused.
             EXPECT_FALSE(reg.SaveItems());
             EXPECT_FALSE(SharedFile::nameTaken(path + ".bad"));
             QString fault;
             TCalibrationItemList list;
             EXPECT_FALSE(TCalibrationRegister::ReadItems(list, fault));
             QString keepError;
             EXPECT_TRUE(TCalibrationRegister::KeepDamagedFile(&keepError).isEmpty());
             return c.messages.texts().join("\n") + "\n" + fault + "\n" + keepError;
         }},
        {"the register's kept copy", docs("calibration.dat.bad"),
         [](TestContext& c, const QString& path) {
             const QString reg = c.context.DocsDir + "calibration.dat";
             writeBytes(reg, "not a register\r\n");
             const QString kept = TCalibrationRegister::KeepDamagedFile();
             EXPECT_EQ(kept, reg + ".2.bad");
             EXPECT_EQ(readBytes(kept), "not a register\r\n");
             EXPECT_FALSE(TCalibrationRegister::CountsAsKeptCopy(path, "not a register\r\n", ::geteuid()));
             QFile::remove(kept);
             QFile::remove(reg);
             return QString();
         },
         false},
        {"the lock file", docs("qvane.lck"),
         [](TestContext& c, const QString& path) {
             EXPECT_FALSE(IsValidLockFile(path));
             EXPECT_FALSE(OwnsLock(path));
             EXPECT_EQ(TryLockDatabase(path, "Pat Jones"), lrCorrupt);
             const QStringList texts = c.messages.texts();
             for (const QString& text : texts)
                 EXPECT_TRUE(text.endsWith(LockErrorText())) << text.toStdString();
             return texts.join("\n");
         }},
        {"the settings (qvane.ini, the lock holder's copy)", user("qvane.ini"),
         [](TestContext&, const QString& path) {
             const SettingsFile ini(path);
             EXPECT_TRUE(ini.sections().isEmpty());
             EXPECT_EQ(ini.readInteger("Lock", "LockID", -7), -7);
             return QString();
         },
         false},
        {"the docket settings (docket.ini)", docs("docket.ini"),
         [](TestContext&, const QString& path) {
             const TDocketSettings read = TDocketSettings::load(path);
             const TDocketSettings defaults = TDocketSettings::defaults();
             EXPECT_EQ(read.CustomerHeading, defaults.CustomerHeading);
             EXPECT_EQ(read.Instructions[0].Text, defaults.Instructions[0].Text);
             return QString();
         },
         false},
        {"a recording", docs("site.vld"),
         [](TestContext& c, const QString& path) {
             QByteArray text;
             RecordingContainer::LoadFailure why = RecordingContainer::LoadFailure::None;
             EXPECT_FALSE(RecordingContainer::LoadDataFileBytes(path, text, &why));
             EXPECT_EQ(why, RecordingContainer::LoadFailure::Unreadable);
             return c.messages.texts().join("\n");
         }},
        {"a recording's backup copy", docs("site.vld"),
         [](TestContext&, const QString& path) {
             // The save goes as it goes; the backup copies only a regular file.
             RecordingContainer::SaveDataFileBytes(path, "recording\r\n");
             EXPECT_FALSE(isRegularFile(RecordingContainer::backupPath(path)));
             return QString();
         },
         false},
        {"the calibration correction", user("CalibrationCorrection.dat"),
         [](TestContext&, const QString&) {
             TCalibrationCorrection correction;
             correction.LoadForLoggerType(1);
             double offset = 0;
             double divisor = 0;
             correction.PairFor(1, offset, divisor);
             EXPECT_EQ(offset, TCalibrationCorrection::DefaultOffset);
             EXPECT_EQ(divisor, TCalibrationCorrection::DefaultDivisor);
             return QString();
         },
         false},
        {"an update package", docs("update.bin"),
         [](TestContext&, const QString& path) {
             EXPECT_THROW(FileCrc32(path), std::runtime_error);
             EXPECT_TRUE(FileSha256Hex(path).isEmpty());
             return QString();
         },
         false},
        {"a file block of the report", docs("calibration.dat"),
         [](TestContext&, const QString& path) {
             const QStringList block = FileBlock(path, DecodeProgramText);
             EXPECT_EQ(block, QStringList({"Not a regular file, not read - " + path, QString()}));
             return QString();
         },
         false},
        {"a recording e-mailed", docs("site.vld"),
         [](TestContext& c, const QString& path) {
             for (const bool compress : {false, true}) {
                 TfrmEmailFile form;
                 form.FileName = path;
                 form.chkCompressDataFile->setChecked(compress);
                 form.SendDataFileEmail("127.0.0.1", 25, "pat@site.example", "ops@site.example", "", "",
                                        "Quorvane Data File", "Enclosed.");
             }
             // Both messages name the recording and the cause.
             const QStringList texts = c.messages.texts();
             EXPECT_EQ(texts.size(), 2);
             EXPECT_TRUE(texts.value(0).startsWith("Error attaching file to Email.  Please contact Technical "
                                                   "Support\n\n" + path + "\n"))
                 << texts.value(0).toStdString();
             EXPECT_TRUE(texts.value(1).startsWith("An error occurred while compressing the Data File before "
                                                   "e-mailing.\n\n" + path + "\n"))
                 << texts.value(1).toStdString();
             return texts.join("\n");
         }},
        {"a picture of the docket", docs("picture.png"),
         [](TestContext&, const QString& path) {
             TFormPrintSetup form;
             const QImage before = form.RowPictures[0];
             form.LoadCustomPicture(path, 0);
             EXPECT_EQ(form.RowPictures[0], before);
             return QString();
         },
         false},
        {"the company logo", docs("logo.bmp"),
         [](TestContext&, const QString& path) {
             QImage image;
             EXPECT_FALSE(LoadLogoBitmap(path, image));
             EXPECT_EQ(CheckLogoFile(path), TLogoCheck::Nothing);
             return QString();
         },
         false},
    };
    for (const Reader& reader : readers) {
        for (const SpecialKind kind : AllSpecialKinds) {
            SCOPED_TRACE(std::string(reader.name) + " with " + specialKindName(kind) + " at its name");
            t.messages.clear();
            t.messages.answerAllWith(MsgResult::OK);
            const QString path = reader.place(t);
            QFile::remove(path);
            SpecialName special(path, kind);
            ASSERT_TRUE(special.made());
            QString told;
            EXPECT_TRUE(special.runWithin([&] { told = reader.read(t, path); })) << "the reader waited on the name";
            EXPECT_EQ(special.opens(), 0) << "the reader opened the name";
            if (reader.tellsCause)
                EXPECT_TRUE(told.contains(causeFor(kind, path))) << told.toStdString();
            else
                EXPECT_TRUE(told.isEmpty()) << told.toStdString();
        }
    }
}

// The reading function itself: a regular file is read whole (or up to the limit) with its owner,
// a missing one is told as missing, and a name of any other kind is refused unopened.
TEST_F(PlantedNamesTest, TheReadingFunctionReadsOnlyRegularFiles)
{
    const QString file = t.path("plain.txt");
    writeBytes(file, "twelve bytes");
    QByteArray bytes;
    QString error;
    unsigned owner = 12345;
    EXPECT_EQ(SharedFile::read(file, bytes, error, -1, &owner), SharedFile::ReadOutcome::Read);
    EXPECT_EQ(bytes, "twelve bytes");
    EXPECT_EQ(owner, ::geteuid());
    EXPECT_EQ(SharedFile::read(file, bytes, error, 6), SharedFile::ReadOutcome::Read);
    EXPECT_EQ(bytes, "twelve");
    // A link of any kind to a regular file reads it.
    ASSERT_EQ(::symlink("plain.txt", QFile::encodeName(t.path("link.txt")).constData()), 0);
    EXPECT_EQ(SharedFile::read(t.path("link.txt"), bytes, error), SharedFile::ReadOutcome::Read);
    EXPECT_EQ(bytes, "twelve bytes");
    EXPECT_EQ(SharedFile::read(t.path("none.txt"), bytes, error), SharedFile::ReadOutcome::Missing);
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    for (const SpecialKind kind : AllSpecialKinds) {
        SCOPED_TRACE(specialKindName(kind));
        const QString path = t.path("special");
        SpecialName special(path, kind);
        ASSERT_TRUE(special.made());
        SharedFile::ReadOutcome outcome = SharedFile::ReadOutcome::Read;
        EXPECT_TRUE(special.runWithin([&] { outcome = SharedFile::read(path, bytes, error); }));
        EXPECT_EQ(outcome, SharedFile::ReadOutcome::NotRegular);
        EXPECT_EQ(error, causeFor(kind, path));
        EXPECT_TRUE(bytes.isEmpty());
        QFile streamed(path);
        EXPECT_TRUE(special.runWithin([&] { EXPECT_FALSE(SharedFile::openForReading(streamed, error)); }));
        EXPECT_EQ(special.opens(), 0);
    }
}

// ---- Through the program as it is built ---------------------------------------------------------

// The main window as the program builds it, its messages answered by clicking; the text of every
// message shown is kept.
class PlantedNamesProgramTest : public ::testing::Test {
protected:
    void SetUp() override { db = WriteQuietStart(t.context.UserDir, t.context.DocsDir); }
    void TearDown() override { program.reset(); }

    // Starts the program, answering each message whose text holds the next of `messages` with its
    // button; every message is kept in `shown`.
    TfrmQVMain& start(const QList<std::pair<QString, int>>& messages)
    {
        user::Answers answers;
        for (const auto& [part, button] : messages)
            answer(answers, part, button);
        program = std::make_unique<ProgramWindows>(t);
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        return program->main();
    }
    void answer(user::Answers& answers, const QString& part, int button = MsgButtons::OK)
    {
        answers.on<TaskMessageDialog>([this, part, button](TaskMessageDialog& d) {
            // The window keeps paths whole with joiners that a reader does not see.
            const QString text = d.contentLabel()->text().remove(QChar(0x2060)).remove(QChar(0x200B));
            shown << text;
            EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\nwhere this was expected: "
                                             << part.toStdString();
            user::click(d.button(button));
        });
    }
    void expectReadOnly(TfrmQVMain& w)
    {
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.DatabaseReadOnly());
        for (QAction* command : {w.LoadfromVarilog1, w.tbiSetupVarilog, w.tbiCheckBattery})
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    }
    int inUseQuestions() const { return shown.filter("in use by").size(); }

    TestContext t;
    QString db;
    std::unique_ptr<ProgramWindows> program;
    QStringList shown;
};

// A fifo at the lock file's or the database's name, planted in the shared folder: the program
// starts into its main window, read only, with one message that names the cause.
TEST_F(PlantedNamesProgramTest, AFifoAtTheLockOrTheDatabaseNameOpensTheMainWindowReadOnlyWithOneMessage)
{
    struct Case {
        const char* what;
        QString name;
        QString message;
    } cases[] = {
        {"the lock file", LockFileName(db), LockErrorText()},
        {"the database", db, "Error reading Database.  Please ensure that the database location is correct."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        shown.clear();
        WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        QFile::remove(c.name);
        SpecialName fifo(c.name, SpecialKind::Fifo);
        ASSERT_TRUE(fifo.made());
        TfrmQVMain* w = nullptr;
        EXPECT_TRUE(fifo.runWithin([&] { w = &start({{SharedFile::notRegularText(c.name), MsgButtons::OK}}); }))
            << "the start waited on the fifo";
        ASSERT_TRUE(w);
        EXPECT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown.value(0).contains(c.message)) << shown.value(0).toStdString();
        EXPECT_EQ(inUseQuestions(), 0);
        expectReadOnly(*w);
        EXPECT_EQ(fifo.opens(), 0);
        program->main().close();
        program.reset();
        fifo.remove();
    }
}

// Help > Support Information with a fifo at calibration.dat: the report comes, its block of the
// register says that the name is no regular file, and the program goes on.
TEST_F(PlantedNamesProgramTest, SupportInformationWithAFifoAtTheRegisterGivesTheReport)
{
    TfrmQVMain& w = start({});
    const QString reg = t.context.DocsDir + "calibration.dat";
    SpecialName fifo(reg, SpecialKind::Fifo);
    ASSERT_TRUE(fifo.made());
    QString report;
    user::Answers answers;
    answers.on<TfrmExceptionHandler>([&report](TfrmExceptionHandler& d) {
        report = d.memErrorReport->toPlainText();
        user::click(d.btnContinueQuorvane);
    });
    EXPECT_TRUE(fifo.runWithin([&] { EXPECT_TRUE(user::use(w.SupportInformation1)); })) << "the report waited";
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_TRUE(report.startsWith("Quorvane Information:")) << report.left(80).toStdString();
    EXPECT_TRUE(report.contains("Not a regular file, not read - " + reg)) << report.toStdString();
    EXPECT_EQ(fifo.opens(), 0);
    program->expectCommandsRespond();
}

// A shared database folder that does not let this user create files, and no lock file in it: the
// start tells the folder once and opens the database read only, without asking about another user,
// for there is none; Open Database and Archive each tell it once more, and the archive is refused
// as read only.
TEST_F(PlantedNamesProgramTest, AFolderThatRefusesTheLockIsToldOnceByTheStartAndByEachCommand)
{
    const QString folder = t.path("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString shared = folder + "/qvane.db";
    writeBytes(shared, DBFile::encodeRecord(TDBRec::placeholder()));
    SettingsFile(t.context.UserDir + "qvane.ini").writeString("Database", "DBLocation", shared);
    const QString refusal = "The folder " + folder + " does not let this user create or replace files in it.\n\n"
                            + LockErrorText();
    {
        ReadOnlyForSaver refusing(shared, t.root.path(), folder);
        ASSERT_TRUE(refusing.refused());
        TfrmQVMain& w = start({{refusal, MsgButtons::OK}});
        EXPECT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
        EXPECT_EQ(inUseQuestions(), 0);
        expectReadOnly(w);

        // Tools > Open Database: the folder once, and the window opens.
        shown.clear();
        {
            user::Answers answers;
            answer(answers, refusal);
            ASSERT_TRUE(user::use(w.VarilogDatabase1));
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        }
        EXPECT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
        EXPECT_TRUE(w.DatabaseForm);

        // Database > Archive: the folder once, then the archive is refused as read only.
        shown.clear();
        {
            user::Answers answers;
            answer(answers, refusal);
            answers.on<TfrmArchiveDB>([this](TfrmArchiveDB& d) {
                t.fileDialogs.answer(t.path("archive.dba"));
                user::click(d.btnBrowse);
                EXPECT_EQ(d.txtArchiveFileName->text(), t.path("archive.dba"));
                user::click(d.btnArchive);
            });
            answer(answers, "Sorry, Database is read only - you cannot Archive this Database.");
            answers.on<TfrmArchiveDB>([](TfrmArchiveDB& d) { user::click(d.btnCancel); });
            ASSERT_TRUE(user::use(w.mnuArchiveDB));
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        }
        EXPECT_EQ(shown.filter(LockErrorText()).size(), 1) << shown.join(" | ").toStdString();
        EXPECT_EQ(inUseQuestions(), 0);
        EXPECT_FALSE(QFileInfo::exists(t.path("archive.dba")));
        w.close();
        program.reset();
    }
    EXPECT_FALSE(QFileInfo::exists(LockFileName(shared)));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// Each save of the settings whose result nobody read, refused: the failure is told once, naming
// the file and its cause, and the flow goes on as it would; at exit the program ends all the same,
// its lock given back before the message shows.
TEST_F(PlantedNamesProgramTest, ARefusedSettingsSaveIsToldOnceWithTheFileAndItsCause)
{
    const QString ini = t.context.UserDir + "qvane.ini";
    ASSERT_TRUE(QDir().mkpath(t.path("samples")));
    const QString sample = SampleRecordings::writeAll(t.path("samples")).value(0);
    ASSERT_FALSE(sample.isEmpty());
    std::unique_ptr<SpecialName> fifo;
    std::unique_ptr<ReadOnlyForSaver> readOnly;
    QByteArray settings;
    // What makes the save fail, and the cause it is told with.
    const auto plantFifo = [&] {
        QFile::remove(ini);
        fifo = std::make_unique<SpecialName>(ini, SpecialKind::Fifo);
        EXPECT_TRUE(fifo->made());
        return SharedFile::notRegularText(ini);
    };
    const auto makeReadOnly = [&] {
        readOnly = std::make_unique<ReadOnlyForSaver>(ini, t.root.path());
        EXPECT_TRUE(readOnly->refused());
        return "The file " + ini + " is read only for this user.";
    };
    bool lockGivenBack = false;
    struct Case {
        const char* what;
        bool asksForCompany;  // the first showing asks for the company: the prompt's save is refused
        std::function<QString()> refuse;
        // The flow after the start; `told` is the message it is to show.
        std::function<void(TfrmQVMain&, const QString& told)> run;
    };
    const auto exitFlow = [&](TfrmQVMain& w, const QString& told) {
        user::Answers answers;
        answers.on<TaskMessageDialog>([&](TaskMessageDialog& d) {
            lockGivenBack = !QFileInfo::exists(LockFileName(db));
            shown << d.contentLabel()->text().remove(QChar(0x2060)).remove(QChar(0x200B));
            user::click(d.button(MsgButtons::OK));
        });
        ASSERT_TRUE(user::use(w.Exit1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(shown.value(0), told);
        EXPECT_FALSE(w.isVisible());
    };
    const Case cases[] = {
        {"File > Exit with a fifo at qvane.ini", false, plantFifo, exitFlow},
        {"File > Exit with a qvane.ini this user may not write", false, makeReadOnly,
         [&](TfrmQVMain& w, const QString& told) {
             exitFlow(w, told);
             EXPECT_TRUE(lockGivenBack);
         }},
        {"File > Open with a fifo at qvane.ini", false, plantFifo,
         [&](TfrmQVMain& w, const QString& told) {
             user::Answers answers;
             answer(answers, told);
             t.fileDialogs.answer(sample);
             ASSERT_TRUE(user::use(w.Open1));
             EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
             EXPECT_EQ(w.OpenRecordings.size(), 1);
             EXPECT_EQ(w.MdiArea->subWindowList().size(), 1);
             program->expectCommandsRespond();
         }},
        {"the company-name prompt with a fifo at qvane.ini", true, plantFifo,
         [&](TfrmQVMain& w, const QString&) {
             EXPECT_EQ(w.Settings.Company, "Acme Ltd");  // kept for the next save
             program->expectCommandsRespond();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        lockGivenBack = false;
        db = WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        if (c.asksForCompany) {
            SettingsFile quiet(ini);
            quiet.writeString("Lock", "Company", "");
            quiet.writeBool("Lock", "CompanyNameChecked", false);
        }
        settings = readBytes(ini);
        QString told;
        if (c.asksForCompany) {
            user::Answers answers;
            answers.on<TfrmEnterCompanyName>([&](TfrmEnterCompanyName& d) {
                told = "The settings file could not be written.\n" + ini + "\n\n" + c.refuse();
                QTest::keyClicks(d.edtCompanyName, "Acme Ltd");
                user::click(d.btnOK);
            });
            // The rest of the start reads and writes the settings as ever.
            answers.on<TaskMessageDialog>([&](TaskMessageDialog& d) {
                shown << d.contentLabel()->text().remove(QChar(0x2060)).remove(QChar(0x200B));
                fifo.reset();
                writeBytes(ini, settings);
                user::click(d.button(MsgButtons::OK));
            });
            program = std::make_unique<ProgramWindows>(t);
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
            EXPECT_EQ(shown.value(0), told);
        } else {
            program = std::make_unique<ProgramWindows>(t);
            told = "The settings file could not be written.\n" + ini + "\n\n" + c.refuse();
        }
        c.run(program->main(), told);
        EXPECT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
        if (fifo) {
            EXPECT_EQ(fifo->opens(), 0);
        }
        readOnly.reset();
        program.reset();
        fifo.reset();
    }
}

// Database > Archive with another user's link planted at the name the dialog proposes (today's
// date makes it predictable): the replace question answered Yes, Archive gives one message with
// the cause, the working database keeps every record and the file behind the link is untouched.
TEST_F(PlantedNamesProgramTest, AnArchiveAtAnotherUsersLinkIsRefusedInOneMessageAndTrimsNothing)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to plant a link as a second user";
    QString error;
    ASSERT_TRUE(DBFile::writeFile(db, {archiveRecord("newest"), archiveRecord("older")}, error)) << error.toStdString();
    const QByteArray before = readBytes(db);
    t.clock.setNow(46174.5);
    TfrmQVMain& w = start({});
    const QString archive = t.context.DefaultDirectory + DefaultArchiveName(46174.5);
    PlantedWriteName planted(archive, WriteName::OthersLinkToFile, t.path("planted"));
    ASSERT_TRUE(planted.made());
    shown.clear();
    {
        user::Answers answers;
        answers.on<TfrmArchiveDB>([this, archive](TfrmArchiveDB& d) {
            t.fileDialogs.answer(archive);
            user::click(d.btnBrowse);
            user::click(d.btnArchive);
        });
        answer(answers, " already exists.  Do you want to replace it?", MsgButtons::Yes);
        answer(answers, "The database could not be copied to the archive, so nothing was archived.\n\n"
                            + planted.refusal());
        answers.on<TfrmArchiveDB>([](TfrmArchiveDB& d) { user::click(d.btnCancel); });
        ASSERT_TRUE(user::use(w.mnuArchiveDB));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    }
    EXPECT_EQ(t.fileDialogs.asked().back().path, archive) << "the dialog proposed today's name";
    EXPECT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown.filter("Complete").size(), 0);
    EXPECT_EQ(w.Database.DatabaseList.size(), 2);
    EXPECT_EQ(readBytes(db), before);
    EXPECT_EQ(planted.changes().toStdString(), "");
    w.close();
    program.reset();
}

// Where another holder is real, the start still asks: a valid lock of another holder names him.
TEST_F(PlantedNamesProgramTest, AValidLockOfAnotherHolderStillGivesTheInUseQuestionNamingHim)
{
    const QByteArray theirs = "[Lock]\r\nSignature=Quorvane Database Lock\r\nUsername=Chris Colleague\r\nLockID=4711\r\n";
    writeBytes(LockFileName(db), theirs);
    TfrmQVMain& w = start({{"The database is currently in use by Chris Colleague.  You will only be able to view the "
                            "database and analyse datafiles until the database is free again.",
                            MsgButtons::Yes}});
    EXPECT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    expectReadOnly(w);
    w.close();
    program.reset();
    EXPECT_EQ(readBytes(LockFileName(db)), theirs);
}

} // namespace
