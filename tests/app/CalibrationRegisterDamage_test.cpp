// A damaged calibration register through the program as it is built: the manager opened from the
// main window, its message answered by clicking, edits made in its real dialogs, and the program
// closed. No whole entry leaves the file unless the user edits the register.
#include "database/CalibrationRegister.h"
#include "database/ui/CalibrationItemDialog.h"
#include "database/ui/CalibrationManagerWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"

#include <QFileInfo>
#include <QPushButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QComboBox>

namespace {

const QByteArray kHeading2 = "Quorvane Calibration Data v2.0\r\n";
const QByteArray kHeading1 = "Quorvane Calibration Data v1.0\r\n";
const QString kLoadError = QStringLiteral("An error occurred while loading the Calibration Manager data.");

// One v2 entry; A1003 of the registers below is overdue with its alarm on.
QByteArray block(const QByteArray& serial, const QByteArray& last = "45000", const QByteArray& type = "33",
                 const QByteArray& notes = {})
{
    const QByteArray next = serial == "A1003" ? "45990" : "46500";
    return serial + "\r\n" + type + "\r\n4\r\n" + last + "\r\n" + next + "\r\n0\r\n1\r\n"
           + (notes.isEmpty() ? "note " + serial : notes) + "\r\nE6\r\n-\r\n2A7\r\n2B1\r\n29C\r\n0FF\r\n0FF\r\n0FF\r\n";
}

QByteArray v1Block(const QByteArray& serial, const QByteArray& type = "9")
{
    return serial + "\r\n" + type + "\r\n4\r\n45000\r\n" + (serial == "A1003" ? "45990" : "46500")
           + "\r\n0\r\n1\r\nold " + serial + "\r\n";
}

QByteArray withoutTypeLine(QByteArray entry)
{
    entry.replace("\r\n33\r\n", "\r\n");
    return entry;
}

// The damaged registers and what the manager shows of each.
struct Damaged {
    const char* what;
    QByteArray bytes;
    QStringList grid;      // the serial numbers shown, sorted
    QString badLine;       // after the file's name
    QString notShown;
};

QList<Damaged> damagedRegisters()
{
    const QByteArray whole1 = block("A1001"), whole3 = block("A1003");
    const QString middle = QStringLiteral("These entries could not be read and are not shown: A1002 (lines 18 to 33).");
    return {
        {"a bad date in the middle entry", kHeading2 + whole1 + block("A1002", "1e300") + whole3, {"A1001", "A1003"},
         ", line 21: 1e300", middle},
        {"a bad type", kHeading2 + whole1 + block("A1002", "45000", "99999999999") + whole3, {"A1001", "A1003"},
         ", line 19: 99999999999", middle},
        {"nan", kHeading2 + whole1 + block("A1002", "nan") + whole3, {"A1001", "A1003"}, ", line 21: nan", middle},
        {"a v1 register with a bad middle block", kHeading1 + v1Block("A1001") + v1Block("A1002", "x") + v1Block("A1003"),
         {"A1001", "A1003"}, ", line 11: x",
         "These entries could not be read and are not shown: A1002 (lines 10 to 17)."},
        {"a file cut inside its last block", kHeading2 + whole1 + block("A1002") + whole3.left(60), {"A1001", "A1002"},
         ", line 34: A1003", "The lines from 34 on could not be read and are not shown."},
        {"a line missing inside the middle block", kHeading2 + whole1 + withoutTypeLine(block("A1002")) + whole3,
         {"A1003"}, ", line 24: note A1002", "The lines 2 to 32 could not be read and are not shown."},
    };
}

// Bytes as text, so that a failure shows the lines that differ.
std::string text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

class CalibrationRegisterDamageTest : public ::testing::Test {
protected:
    void SetUp() override { t.clock.setNow(46000.5); }
    void TearDown() override { program.reset(); }

    QString file() const { return TCalibrationRegister::FileName(); }
    QString kept() const { return file() + ".bad"; }

    // Starts the program on `bytes` as its register (none when null).
    TfrmQVMain& start(const QByteArray& bytes)
    {
        program.reset();
        QFile::remove(file());
        QFile::remove(kept());
        if (!bytes.isNull())
            writeBytes(file(), bytes);
        WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        program = std::make_unique<ProgramWindows>(t);
        return program->main();
    }
    // Opens the manager from its task-pane button; `message` receives the text of the one message
    // it shows (answered with OK), when `damaged`.
    TfrmCalibrationManager* openManager(bool damaged, QString* message = nullptr)
    {
        TfrmQVMain& w = program->main();
        user::Answers answers;
        if (damaged)
            answers.on<TaskMessageDialog>([message](TaskMessageDialog& d) {
                // The window keeps paths whole with joiners that a reader does not see.
                if (message)
                    *message = d.contentLabel()->text().remove(QChar(0x2060)).remove(QChar(0x200B));
                user::click(d.button(MsgButtons::OK));
            });
        EXPECT_TRUE(user::click(w.jvbtnCalibrationManager));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        return qobject_cast<TfrmCalibrationManager*>(w.CalibrationManagerForm.data());
    }
    static QStringList grid(const TfrmCalibrationManager& m)
    {
        QStringList serials;
        for (int row = 0; row < m.sgrdCalibration->rowCount(); ++row)
            serials << m.sgrdCalibration->item(row, 0)->text();
        return serials;
    }
    static void clickRow(TfrmCalibrationManager& m, const QString& serial)
    {
        QTableWidget* g = m.sgrdCalibration;
        for (int row = 0; row < g->rowCount(); ++row)
            if (g->item(row, 0)->text() == serial) {
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, 0)).center());
                return;
            }
        ADD_FAILURE() << "no row " << serial.toStdString();
    }
    void closeProgram()
    {
        program->main().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.reset();
    }

    TestContext t;
    std::unique_ptr<ProgramWindows> program;
};

TEST_F(CalibrationRegisterDamageTest, ADamagedRegisterOpenedAndClosedWithoutAnEditStaysByteForByte)
{
    for (const Damaged& c : damagedRegisters()) {
        SCOPED_TRACE(c.what);
        TfrmQVMain& w = start(c.bytes);
        // The start-up alarm reads past a damaged block too: the overdue A1003 flashes where it
        // is read.
        EXPECT_EQ(w.tmrCalibrationAlarm->isActive(), c.grid.contains("A1003"));
        QString message;
        TfrmCalibrationManager* manager = openManager(true, &message);
        ASSERT_TRUE(manager);
        EXPECT_EQ(grid(*manager), c.grid);
        EXPECT_TRUE(message.startsWith(kLoadError)) << message.toStdString();
        EXPECT_TRUE(message.contains("\n\n" + file() + c.badLine + "\n\n" + c.notShown + "\n\nThe file has been kept as "
                                     + kept() + ". The register is written again only when an entry is added, "
                                                "changed or erased; what is not shown then stays only in the kept copy."))
            << message.toStdString();
        EXPECT_EQ(text(readBytes(kept())), text(c.bytes));
        closeProgram();
        EXPECT_EQ(text(readBytes(file())), text(c.bytes));
        EXPECT_EQ(text(readBytes(kept())), text(c.bytes));
        EXPECT_FALSE(QFileInfo::exists(file() + ".2.bad"));
    }
}

// One edit in the manager writes every entry shown with the edit; the damaged entry stays in the
// kept copy only, as the message said.
TEST_F(CalibrationRegisterDamageTest, OneEditInTheManagerSavesEveryWholeEntryWithTheEdit)
{
    const QList<Damaged> registers = damagedRegisters();
    for (const Damaged* c : {&registers[0], &registers[4]}) {
        // Both show A1001 first; the second shows A1002 where the first shows A1003.
        const QByteArray first = block("A1001");
        const QByteArray second = c->grid[1].toLatin1();
        for (const char* edit : {"change", "erase", "add"}) {
            SCOPED_TRACE(std::string(c->what) + ", " + edit);
            start(c->bytes);
            TfrmCalibrationManager* manager = openManager(true);
            ASSERT_TRUE(manager);
            user::Answers answers;
            QByteArray expected = kHeading2;
            if (QLatin1String(edit) == QLatin1String("change")) {
                clickRow(*manager, QString::fromLatin1(second));
                answers.on<TfrmCalibrationItem>([](TfrmCalibrationItem& d) {
                    d.memNotes->selectAll();
                    QTest::keyClicks(d.memNotes, "checked");
                    user::use(d.tbiSave);
                });
                ASSERT_TRUE(user::use(manager->tbiEdit));
                expected += first + block(second, "45000", "33", "checked");
            } else if (QLatin1String(edit) == QLatin1String("erase")) {
                clickRow(*manager, "A1001");
                answers.message("Are you sure you want to delete the selected record?", MsgButtons::Yes);
                ASSERT_TRUE(user::use(manager->TBItem1));
                expected += block(second);
            } else {
                answers.on<TfrmCalibrationItem>([](TfrmCalibrationItem& d) {
                    QTest::keyClicks(d.txtSerialNo, "0000F");
                    d.cboModelType->setCurrentIndex(TfrmCalibrationItem::ModelIndexOfType(9));
                    d.cboFrequency->setCurrentIndex(0);
                    d.cboPlugType->setCurrentIndex(3);
                    user::use(d.tbiSave);
                });
                ASSERT_TRUE(user::use(manager->tbiAdd));
                expected += first + block(second);
            }
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
            const QByteArray saved = readBytes(file());
            if (QLatin1String(edit) == QLatin1String("add")) {
                EXPECT_TRUE(saved.startsWith(expected + "0000F\r\n9\r\n4\r\n")) << saved.constData();
                EXPECT_EQ(saved.count('\n'), 49);
            } else {
                EXPECT_EQ(text(saved), text(expected));
            }
            EXPECT_EQ(text(readBytes(kept())), text(c->bytes));
            closeProgram();
            EXPECT_EQ(text(readBytes(file())), text(saved)) << "closing writes what the edit saved";
            EXPECT_EQ(text(readBytes(kept())), text(c->bytes));
            EXPECT_FALSE(QFileInfo::exists(file() + ".2.bad"));
        }
    }
}

// A register that reads whole behaves as it always has: no message, and closing the manager
// writes it in the current form.
TEST_F(CalibrationRegisterDamageTest, AWholeRegisterIsWrittenAtCloseAsBefore)
{
    const QByteArray clean = kHeading2 + block("A1001") + block("A1003");
    QByteArray cp1252 = kHeading2 + block("A1001", "45000", "33", "Pr\xfc" "fung caf\xe9");
    QByteArray utf8 = kHeading2 + block("A1001", "45000", "33", "Pr\xc3\xbc" "fung caf\xc3\xa9");
    struct Case {
        const char* what;
        QByteArray bytes;  // null: no register
        QStringList grid;
        QByteArray atClose;  // null: only its number of lines is known
        int lines;
    } cases[] = {
        {"clean", clean, {"A1001", "A1003"}, clean, 33},
        {"missing", QByteArray(), {"40187", "51862"}, QByteArray(), 33},
        {"clean cp1252", cp1252, {"A1001"}, utf8, 17},
        {"ending in a blank line", clean + "\r\n", {"A1001", "A1003"}, clean, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.bytes);
        TfrmCalibrationManager* manager = openManager(false);
        ASSERT_TRUE(manager);
        EXPECT_EQ(grid(*manager), c.grid);
        if (QLatin1String(c.what) == QLatin1String("clean cp1252")) {
            EXPECT_EQ(manager->sgrdCalibration->item(0, 14)->text(), QString::fromUtf8("Pr\xc3\xbc" "fung caf\xc3\xa9"));
        }
        closeProgram();
        const QByteArray saved = readBytes(file());
        if (!c.atClose.isNull()) {
            EXPECT_EQ(text(saved), text(c.atClose));
        }
        EXPECT_EQ(saved.count('\n'), c.lines);
        EXPECT_FALSE(QFileInfo::exists(kept()));
    }
}

}  // namespace
