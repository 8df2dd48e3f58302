// Every writer of a file at a name the user chose, or in a folder others may write, writes as the
// program's own saves do: another user's link is refused whether or not it leads anywhere, a fifo,
// a socket, a device or a folder is never opened or replaced, this user's own links are followed,
// and nothing appears anywhere but the file written.
#include "app/EmailFileDialog.h"
#include "app/MailSending.h"
#include "app/StartUp.h"
#include "database/DatabaseChoice.h"
#include "database/DatabaseRecord.h"
#include "database/DatabaseView.h"
#include "database/FileLock.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "logger/Varilogger.h"
#include "platform/files/SharedFile.h"
#include "platform/mail/SmtpMail.h"
#include "platform/report/ReportExport.h"
#include "platform/report/WorkbookFile.h"
#include "viewer/RecordingExport.h"
#include "viewer/ui/InterruptionLoggerWindow.h"

#include "tests/support/PdfText.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/RecordingHub.h"
#include "tests/support/SampleReport.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

namespace {

// What a writer told (its messages and the error it returned), and whether it says it wrote.
struct Told {
    // Stays false until a write reports success, so a writer that gives up early counts as having
    // refused.
    bool written = false;
    QString text;
};

// What two files of a format must share: their bytes, but for the parts that hold the time they
// were made (a PDF is compared by its text, a ZIP by its entries without the ones that date it).
// A file that cannot be read so fails the test: two unreadable files would compare equal.
QByteArray comparable(const QByteArray& bytes)
{
    if (bytes.startsWith("%PDF")) {
        // pdfFileText() takes a file name, so the bytes go through a temporary file. The flush
        // matters: without it the reader, opening by name, could find a file still missing what
        // sits in the write buffer. The file is deleted at the end of this block.
        QTemporaryFile file;
        const QString text = file.open() && file.write(bytes) == bytes.size() && file.flush()
                                 ? pdfFileText(file.fileName())
                                 : QString();
        EXPECT_FALSE(text.trimmed().isEmpty()) << "the PDF could not be read";
        return text.toUtf8();
    }
    // These four bytes open a ZIP's first entry. Spreadsheet and document exports are ZIPs too and
    // take the path below, while text formats are compared byte for byte.
    if (!bytes.startsWith("PK\x03\x04"))
        return bytes;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads straight out of `bytes` without
    // freeing it, so `bytes` must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // A successful open hands the source over to the archive. After a failed open it still
        // belongs to this function and has to be freed here.
        if (source)
            zip_source_free(source);
        ADD_FAILURE() << "the ZIP could not be read";
        return "<unreadable ZIP>";
    }
    QByteArray entries;
    // Entries are joined in archive order, so two ZIPs with the same entries in another order
    // compare as different.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const QByteArray name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        entries += name + "\n";
        // The name is already added at this point: a dated entry must still be present in both
        // files, only its content is left out.
        if (name.endsWith("core.xml") || name.endsWith("meta.xml"))
            continue;
        zip_stat_t st;
        zip_file_t* f = zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) == 0
                            ? zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)
                            : nullptr;
        if (!f)
            continue;
        QByteArray content(static_cast<qsizetype>(st.size), '\0');
        // zip_fread() returns -1 on failure, which the max turns into an empty content. Otherwise
        // the array shrinks to what was really read, so no padding zeros enter the comparison.
        content.resize(static_cast<qsizetype>(std::max<zip_int64_t>(0, zip_fread(f, content.data(), st.size))));
        zip_fclose(f);
        entries += content + "\n";
    }
    // Closes the archive together with the source it took over. Nothing was changed, so nothing is
    // written back.
    zip_close(archive);
    return entries;
}

TExportTable sampleTable()
{
    // Fixed values throughout, so that two exports of this table can differ only in what the
    // format itself adds. The first row has two cells and the others three, so rows of unequal
    // length are written too.
    TExportTable table;
    table.ColumnTitles = {"Date", "Time", "L1 avg"};
    table.Rows = {{{"Serial No", TExportCellKind::Text}, {"00123", TExportCellKind::FromRecording}},
                  {{"Date", TExportCellKind::Text}, {"Time", TExportCellKind::Text}, {"L1 avg", TExportCellKind::Text}},
                  {{"01/06/2026", TExportCellKind::Text}, {"10:00:00", TExportCellKind::Text},
                   {"231.5", TExportCellKind::Number}}};
    return table;
}

TDBRec record(const char* serial, const char* name)
{
    TDBRec r;
    // The serial is appended to a fixed prefix: "11111" gives XT9A0005011111. Two records made
    // with the same serial therefore belong to one unit, which the archive writer below relies on.
    r.UnitID = QStringLiteral("XT9A00050") + QLatin1String(serial);
    r.Status = QStringLiteral("In");
    r.CustomerName = QString::fromLatin1(name);
    return r;
}

// One writer: the name it writes (where the table plants what it tests), and the write itself.
struct Writer {
    std::string name;
    // Called anew in every round, before anything is planted. It may also create folders that the
    // write expects to find.
    std::function<QString(TestContext&)> place;
    // Run once for each kind of planted name, so it has to build its own input and clear away
    // whatever would make the next run start differently.
    std::function<Told(TestContext&, const QString& path)> write;
    bool tellsCause = true;  // false: the writer swallows its errors (the migration)
};

class PlantedWriteNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.messages.answerAllWith(MsgResult::Yes);
        // The mail options belong to the whole program, not to this fixture. Short waits keep a
        // failing mail attempt from holding up the test, and TearDown() puts the defaults back for
        // the tests that follow.
        ProgramMailOptions().connectTimeoutMs = 3000;
        ProgramMailOptions().replyTimeoutMs = 2000;
        // The filter list outlasts a single test while SetUp() runs before each one. Without this
        // check the standard filters would be registered again for the next test.
        if (report::exportFilters().empty())
            report::registerStandardExportFilters();
    }
    void TearDown() override { ProgramMailOptions() = SmtpOptions(); }
    TestContext t;
};

TEST_F(PlantedWriteNamesTest, EveryWriterRefusesWhatAnotherUserPlantsAndWritesThroughThisUsersLinks)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to plant names as a second user";
    const auto out = [](const QString& name) {
        // The name is captured by value because the returned function is called long after this
        // helper's argument is gone.
        return [name](TestContext& c) { return c.path("out/" + name); };
    };
    const auto exportAs = [](TExportFormat format) {
        return [format](TestContext&, const QString& path) {
            Told told;
            told.written = WriteExport(sampleTable(), path, format, told.text);
            return told;
        };
    };
    // Each entry pairs a place with a write, and the loop at the end runs every entry against
    // every kind of name. Writers report in different ways, through a returned error, a message or
    // a changed field, and each entry reduces that to a Told.
    std::vector<Writer> writers = {
        {"Archive Database", out("Archive_01_06_2026.dba"),
         [](TestContext& c, const QString& path) {
             const QString db = c.path("work/qvane.db");
             QDir().mkpath(c.path("work"));
             QString error;
             // Two records of the same unit, the newest first, give the archive one older record
             // to move out.
             EXPECT_TRUE(DBFile::writeFile(db, {record("11111", "newest"), record("11111", "older")}, error));
             // Taken before the archive runs, so that a refusal can be shown to leave the database
             // file identical to the byte, and not merely the list in memory.
             const QByteArray before = readBytes(db);
             c.context.DBLocation = db;
             // The list is emptied and read back from the file just written, which needs
             // DBLocation to be set first. Records left over from an earlier round would upset the
             // counts below.
             c.database.DatabaseList.clear();
             c.database.LoadDatabase();
             Told told;
             told.written = ArchiveDatabase(c.database, db, path, &told.text) == ArchiveResult::Done;
             // A refused archive trims nothing.
             if (!told.written) {
                 EXPECT_EQ(c.database.DatabaseList.size(), 2);
                 EXPECT_EQ(readBytes(db), before);
             } else {
                 // The older record has left the list and the newest stays: 2 becomes 1.
                 EXPECT_EQ(c.database.DatabaseList.size(), 1);
             }
             // The lock is given up and the database removed so that the next round can build both
             // afresh at the same path.
             ReleaseLock(LockFileName(db), false);
             QFile::remove(db);
             c.context.DBLocation.clear();
             return told;
         }},
        {"Export As CSV", out("data.csv"), exportAs(TExportFormat::Csv)},
        {"Export As spreadsheet", out("data.xlsx"), exportAs(TExportFormat::Spreadsheet)},
        {"Export As document", out("data.odt"), exportAs(TExportFormat::Document)},
        {"Export As HTML", out("data.html"), exportAs(TExportFormat::Html)},
        {"Export As XML", out("data.xml"), exportAs(TExportFormat::Xml)},
        {"the unbalance and duration exports", out("unbalance.txt"),
         [](TestContext&, const QString& path) {
             Told told;
             told.written = WriteTextLines({"Date\tTime\t", "01/06/2026\t10:00:00\t"}, path, told.text);
             return told;
         }},
        {"the Calibration Manager's export", out("calibration.txt"),
         [](TestContext& c, const QString& path) {
             // Success is read from the messages below, so an earlier "completed" message must not
             // be left among them.
             c.messages.clear();
             {
                 TfrmCalibrationManager manager(nullptr);
                 manager.show();
                 manager.AddOrUpdateItem("0000A", "", 9, 4, 1, "first", false, 46000, 46200, "E6", "-", "", "", "",
                                         "", "", "");
                 manager.ExportToText(path);
             }
             const QStringList texts = c.messages.texts();
             // The window's export tells its outcome only by message here, so the exact completion
             // text stands for success. The joined texts serve as the cause when it is refused.
             return Told{texts.contains("The Export has been completed."), texts.join("\n")};
         }},
        {"the database window's export", out("database.txt"),
         [](TestContext&, const QString& path) {
             TDBWindowModel model;
             model.RefreshGrids({record("12345", "Jones")}, 46000);
             Told told;
             told.written = model.ExportToText(path, &told.text) == TDBWindowModel::ExportResult::Written;
             return told;
         }},
        {"the interruption logger's duration export", out("durations.txt"),
         [](TestContext& c, const QString& path) {
             c.messages.clear();
             RecordingHub hub;
             auto* recording = new TVarilog;
             recording->UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
             recording->FileName = c.path("site.itd");
             recording->RefDateAndTime = 46173.5;
             recording->ThresholdVoltage = 195;
             recording->InterruptLog.Add(46174.0, true);
             recording->InterruptLog.Add(46174.5, false);
             recording->InterruptLog.Add(46174.6, true);
             TfrmILChild child(&hub, recording);
             // The answer has to be waiting before DurationExport() runs, since the export asks
             // for its file name through the dialog.
             c.fileDialogs.answer(path);
             const bool written = child.DurationExport();
             return Told{written, c.messages.texts().join("\n")};
         }},
        {"the e-mail archive", [](TestContext& c) { return c.context.DocsDir + "site.zip"; },
         [](TestContext& c, const QString& path) {
             c.messages.clear();
             // The archive takes its base name from this file: site.vld becomes site.zip in the
             // documents folder, which is the name the place above returns.
             const QString data = c.path("recordings/site.vld");
             QDir().mkpath(c.path("recordings"));
             writeBytes(data, QByteArray("VLD recording bytes\r\n", 21));
             TfrmEmailFile form;
             form.FileName = data;
             form.chkCompressDataFile->setChecked(true);
             // No server listens there: a written archive stays for the next try.
             form.SendDataFileEmail("127.0.0.1", 1, "pat@site.example", "ops@site.example", "", "",
                                    "Quorvane Data File", "Enclosed.");
             // The mail itself cannot succeed, so sending says nothing about the write. What
             // counts is that the form now points at the archive instead of the recording.
             return Told{form.FileName == path, c.messages.texts().join("\n")};
         }},
        {"the seeding of a new user", [](TestContext& c) { return c.context.UserDir + "qvane.ini"; },
         [](TestContext& c, const QString&) {
             c.messages.clear();
             // SeedNewUser() gets no path. It works from the folders in the context, so the source
             // files are laid out where it looks, and the planted name is the user's qvane.ini
             // that it would create.
             const QString init = c.context.ProgramDir + "Initialisation Files/";
             QDir().mkpath(init);
             writeBytes(init + "qvane.ini", "[Paper]\r\nSize=0\r\n");
             writeBytes(init + "docket.ini", "[Heading]\r\nTitle=T\r\n");
             SeedNewUser(c.context);
             // The second seeded file is not the one under test. It is removed so that each round
             // seeds it again into a folder without it.
             QFile::remove(c.context.DocsDir + "docket.ini");
             const QStringList texts = c.messages.texts();
             // Silence is the sign of success: any message at all counts as a refusal and becomes
             // its cause.
             return Told{texts.isEmpty(), texts.join("\n")};
         }},
        {"the copy of the seeding and the migration", out("copied.vld"),
         [](TestContext& c, const QString& path) {
             writeBytes(c.path("source.vld"), "a sample recording\r\n");
             Told told;
             told.written = PlainFileCopy(c.path("source.vld"), path, &told.text);
             return told;
         }},
        {"the migration of an older installation",
         [](TestContext& c) {
             // The folder the migration copies recordings into is there already.
             QDir().mkpath(c.context.DocsDir + "Varilog Data Files");
             return c.context.DocsDir + "docket.ini";
         },
         [](TestContext& c, const QString& path) {
             const QString old = c.context.ProgramDir;
             writeBytes(old + "qvane.ini", "[General]\r\nNominal1Voltage=240\r\n");
             writeBytes(old + "docket.ini", "[Heading]\r\nTitle=Old\r\n");
             const QString userIni = c.context.UserDir + "qvane.ini";
             // Each migration starts with a user who has no settings file, whatever an earlier
             // writer or round left there.
             QFile::remove(userIni);
             MigrateInstallation(c.context);
             // The old file is renamed only once it was copied.
             const bool renamed = QFile::exists(old + "docket.ini.bak");
             // Exactly one of the two names must exist: both would mean a copy instead of a
             // rename, neither would mean the old file was lost.
             EXPECT_NE(QFile::exists(old + "docket.ini"), renamed);
             QFile::remove(old + "docket.ini");
             QFile::remove(old + "docket.ini.bak");
             QFile::remove(old + "qvane.ini");
             QFile::remove(old + "qvane.ini.bak");
             QFile::remove(userIni);
             Q_UNUSED(path);
             // There is no message to pass on, which is why this entry sets tellsCause to false
             // and only the refusal itself is checked.
             return Told{renamed, QString()};
         },
         false},
    };
    for (const report::ExportFilter& filter : report::exportFilters()) {
        // One writer for each registered filter, so a newly registered format is tested without a
        // change here. The write keeps a reference to its filter, so the list must not change
        // while the writers run.
        writers.push_back({"a report saved as " + filter.extension.toStdString(), out("report." + filter.extension),
                           [&filter](TestContext&, const QString& path) {
                               SampleReport rpt(3);
                               rpt.prepare();
                               Told told;
                               told.written = filter.write(rpt.printer().document(), path, &told.text);
                               return told;
                           }});
    }
    for (const Writer& writer : writers) {
        // Filled in the round with a plain name and compared in the later ones. This needs
        // WriteName::Plain to come before the other written kinds in AllWriteNames.
        QByteArray reference;
        for (const WriteName kind : AllWriteNames) {
            SCOPED_TRACE(writer.name + " with " + writeNameText(kind) + " at its name");
            // SharedFile keeps this knowledge between writes. It is dropped so that each round
            // judges the folders anew rather than by what an earlier round found.
            SharedFile::forgetClearedFolders();
            t.messages.clear();
            t.messages.answerAllWith(MsgResult::Yes);
            const QString path = writer.place(t);
            // Clears what the last round left, so that the name is free for planting. Where a link
            // stands, this removes the link and not the file it leads to.
            QFile::remove(path);
            PlantedWriteName planted(path, kind, t.path("planted"));
            ASSERT_TRUE(planted.made());
            Told told;
            // Opening a fifo for writing can block until someone reads from it, so the write runs
            // under a time limit. A hang then shows as a failure of this round instead of stalling
            // the whole test.
            EXPECT_TRUE(planted.runWithin([&] { told = writer.write(t, path); })) << "the writer waited on the name";
            // Checked for written and refused kinds alike: a correct write through a link must not
            // leave anything else behind either.
            EXPECT_EQ(planted.changes().toStdString(), "");
            if (isWrittenAt(kind)) {
                EXPECT_TRUE(told.written) << told.text.toStdString();
                // Read where the data should have arrived. For one of this user's links that is
                // the file the link leads to, not the name the writer was given.
                const QByteArray bytes = readBytes(planted.destination());
                EXPECT_FALSE(bytes.isEmpty());
                if (kind == WriteName::Plain)
                    reference = comparable(bytes);
                else
                    EXPECT_EQ(comparable(bytes), reference);
            } else {
                EXPECT_FALSE(told.written);
                if (writer.tellsCause) {
                    EXPECT_TRUE(told.text.contains(planted.refusal()))
                        << told.text.toStdString() << "\nwhere this was expected: " << planted.refusal().toStdString();
                }
                // Catches a writer that reports the refusal and then still announces success, as
                // with "The Export has been completed."; ignoring case lets the lower-case word
                // match.
                EXPECT_FALSE(told.text.contains("Complete", Qt::CaseInsensitive)) << told.text.toStdString();
            }
        }
    }
}

// The migration renames the old installation's file to its name + ".bak" once it is copied. The
// old folder may be one others write (the program's folder of a shared installation): whatever
// stands at the ".bak" name is left as it is, nothing is made where a link there leads, and the old
// file then keeps its name; only a free name takes it.
TEST_F(PlantedWriteNamesTest, TheMigratedFileTakesItsBakNameOnlyWhereNothingStands)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to plant names as a second user";
    const QString old = t.path("old/calibration.dat");
    const QString bak = old + ".bak";
    // The copy goes to a folder of its own, so the planted name can affect only the rename and
    // never the copy.
    const QString target = t.path("docs/calibration.dat");
    QDir().mkpath(t.path("docs"));
    QDir().mkpath(t.path("old"));
    for (const WriteName kind : AllWriteNames) {
        SCOPED_TRACE(std::string("with ") + writeNameText(kind) + " at the .bak name");
        QFile::remove(target);
        // Written again in every round, because a successful rename takes the file away from this
        // name.
        writeBytes(old, "the old installation's calibration\r\n");
        PlantedWriteName planted(bak, kind, t.path("planted"));
        ASSERT_TRUE(planted.made());
        // With a plain name nothing is planted and the .bak file is expected to appear, so there
        // is no destination to guard.
        const QString destination = kind == WriteName::Plain ? QString() : planted.destination();
        // Empty also when the link leads nowhere. The last check of the loop uses this to tell the
        // two cases apart.
        const QByteArray destinationBefore = destination.isEmpty() ? QByteArray() : readBytes(destination);
        EXPECT_TRUE(planted.runWithin([&] { MigrateFile(old, QString(), target); })) << "the rename waited on the name";
        EXPECT_EQ(readBytes(target), "the old installation's calibration\r\n") << "the copy is made all the same";
        if (kind == WriteName::Plain) {
            EXPECT_FALSE(QFile::exists(old));
            EXPECT_EQ(readBytes(bak), "the old installation's calibration\r\n");
            // The checks below are for names already taken. Here a new .bak file is the right
            // outcome.
            continue;
        }
        EXPECT_EQ(planted.changes().toStdString(), "");
        EXPECT_EQ(readBytes(old), "the old installation's calibration\r\n") << "the old file keeps its name";
        if (!destination.isEmpty()) {
            EXPECT_EQ(readBytes(destination), destinationBefore) << "nothing written where this user's link leads";
            // A file that was there must still be there, and a link that led nowhere must still
            // lead nowhere: the rename may not create its target.
            EXPECT_EQ(QFileInfo::exists(destination), !destinationBefore.isEmpty());
        }
    }
}

// The spreadsheet library makes its file, and its own temporary files, by name: it works only in
// a folder of this user's own that nobody else may enter, which is gone afterwards, whether the
// export was written, failed while the workbook was made, or was refused at the chosen name.
TEST_F(PlantedWriteNamesTest, TheSpreadsheetIsMadeInAPrivateFolderThatIsGoneAfterwards)
{
    const QString tmp = t.path("tmp");
    QDir().mkpath(tmp);
    const QByteArray previous = qgetenv("TMPDIR");
    // Temporary files are steered into an empty folder of the test's own, so whatever is found
    // there during or after the export comes from the export.
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QString target = t.path("out/sheet.xlsx");
    QDir().mkpath(t.path("out"));
    const auto entries = [](const QString& folder) {
        // Hidden and System are needed to see everything: dot files, fifos and broken links would
        // otherwise be missing from the list and a leftover could go unnoticed.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    struct Case {
        const char* what;
        // What the filling function returns to saveWorkbook(). An error here makes the export fail
        // after the workbook was begun, when the private folder already exists.
        lxw_error fillResult;
        bool fifoAtTarget;
        bool written;
    } cases[] = {
        {"written", LXW_NO_ERROR, false, true},
        {"failed while made", LXW_ERROR_MEMORY_MALLOC_FAILED, false, false},
        {"refused at the name", LXW_NO_ERROR, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        std::unique_ptr<SpecialName> fifo;
        if (c.fifoAtTarget) {
            fifo = std::make_unique<SpecialName>(target, SpecialKind::Fifo);
            ASSERT_TRUE(fifo->made());
        }
        // Shows that the function below really ran; if it did not, the checks inside it would be
        // skipped without a word. It is expected even with the fifo in place, so the workbook is
        // made before the name is refused.
        bool filled = false;
        QString error;
        const bool written = report::saveWorkbook(
            target,
            [&](lxw_workbook* workbook) {
                filled = true;
                // Nothing of the library's own beside the target, and one private folder for it.
                EXPECT_EQ(entries(t.path("out")), c.fifoAtTarget ? QStringList{"sheet.xlsx"} : QStringList{});
                const QStringList made = entries(tmp);
                EXPECT_EQ(made.size(), 1) << made.join(", ").toStdString();
                struct stat st {};
                // lstat() does not follow links, so a link to a folder elsewhere fails the folder
                // check instead of passing as one.
                EXPECT_EQ(::lstat(QFile::encodeName(tmp + "/" + made.value(0)).constData(), &st), 0);
                EXPECT_TRUE(S_ISDIR(st.st_mode));
                // The mask keeps the setuid, setgid and sticky bits as well as the permissions, so
                // the mode must be exactly 0700 with nothing added.
                EXPECT_EQ(st.st_mode & 07777, 0700u);
                EXPECT_EQ(st.st_uid, ::geteuid());
                lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
                worksheet_write_string(sheet, 0, 0, "cell", nullptr);
                return c.fillResult;
            },
            error);
        EXPECT_TRUE(filled);
        EXPECT_EQ(written, c.written) << error.toStdString();
        EXPECT_EQ(entries(tmp), QStringList()) << "the private folder is gone";
        if (c.written) {
            // The format keeps cell texts in a shared table, so finding "cell" there shows that
            // the finished workbook reached the target, not just an empty file.
            EXPECT_TRUE(zipEntry(target, "xl/sharedStrings.xml").contains("cell"));
            EXPECT_EQ(entries(t.path("out")), QStringList{"sheet.xlsx"});
        } else if (c.fifoAtTarget) {
            // The message is expected to name the resolved path, which differs from the given one
            // if the test's folder is itself reached through a link.
            EXPECT_EQ(error, SharedFile::notRegularText(QFileInfo(target).canonicalFilePath()));
            // The fifo was recognised without being opened, not opened and then given up.
            EXPECT_EQ(fifo->opens(), 0);
        } else {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
    // A null value means the variable was not set before, which is different from set but empty,
    // so it is removed rather than set to an empty text.
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
}

} // namespace
