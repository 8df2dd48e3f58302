/*
 * Drives a recording window through its data, duration and voltage-unbalance exports and checks
 * the files that reach the disk. The fixture writes the sample recordings under the test context's
 * root, and a test opens one of them in a window. Answers for the file dialog and the expected
 * messages are queued first, then the export is triggered, then the written file is read back.
 * Results are compared with what the window's own tabs show, with fixed text, or with stored
 * digests.
 */
#include "logger/Varilogger.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ViewerFixtures.h"
#include "tools/samplegen/SampleRecordings.h"
#include "viewer/ui/ChildHost.h"
#include "viewer/ui/DataAnalysisTab.h"
#include "viewer/ui/DataListTab.h"
#include "viewer/ui/DurationTab.h"
#include "viewer/DataListModel.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ui/StatisticsTab.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The exports of a recording window opened on a shipped sample, answered by the scripted file
// dialogs and messages.
class RecordingExportsTest : public ::testing::Test {
protected:
    // Inputs and exports get separate folders, so that a check for a file in "out" can't be
    // satisfied by a sample.
    void SetUp() override
    {
        QDir(test.root.path()).mkdir(QStringLiteral("samples"));
        QDir(test.root.path()).mkdir(QStringLiteral("out"));
        SampleRecordings::writeAll(test.path(QStringLiteral("samples")));
        // The folder is set with its trailing slash. The paths the tests expect a dialog to offer
        // are this folder followed directly by the recording's name and an extension.
        test.context.DefaultDirectory = test.path(QStringLiteral("out")) + QLatin1Char('/');
    }
    // Runs before the fixture's members are destroyed, so the window goes while its host and the
    // test context still exist. The pointer reads null if a test has already deleted the window,
    // and deleting null does nothing.
    void TearDown() override { delete child; }

    // Loads a file from the samples folder and shows it in a new window. A failed load is recorded
    // as a failure but does not stop the test. With forgetName the file name is left as loading
    // left it. The previous window is not deleted here: a test that opens a second one must delete
    // child first, or the pointer to the old one is lost.
    TFormChild& open(const char* file, bool forgetName = false)
    {
        auto r = std::make_unique<TVarilog>();
        EXPECT_TRUE(r->LoadFromFile(test.path(QStringLiteral("samples/") + QLatin1String(file))));
        // The main window names the recording after the file it opened.
        if (!forgetName)
            r->FileName = test.path(QStringLiteral("samples/") + QLatin1String(file));
        // The unique_ptr gives up the recording here, so this function no longer frees it.
        child = new TFormChild(&host, r.release());
        child->resize(1100, 700);
        child->show();
        // Lets the pending show and resize events be delivered before a test looks at the tabs.
        QApplication::processEvents();
        return *child;
    }

    // Adds no extension, so a test can answer a dialog with a bare name and then look for the file
    // under the extension the export appended.
    QString out(const QString& name) const { return test.path(QStringLiteral("out/") + name); }

    // Members are destroyed in reverse order, so the context outlives the host. The QPointer does
    // not own the window, which is why TearDown deletes it.
    TestContext test;
    TChildHost host;
    QPointer<TFormChild> child;
};

TEST_F(RecordingExportsTest, ExportDataOffersTheRecordingsNameAndWritesTheChosenFormat)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    // An empty path stands for a cancelled dialog: the export must return false, yet the dialog
    // has been asked and its caption, path and type can be checked.
    test.fileDialogs.answer(QString());
    EXPECT_FALSE(w.ExportData());
    ASSERT_EQ(test.fileDialogs.asked().size(), 1u);
    EXPECT_EQ(test.fileDialogs.asked()[0].caption, QStringLiteral("Export Data"));
    EXPECT_EQ(test.fileDialogs.asked()[0].path, out(QStringLiteral("Sample Three Phase Voltage.csv")));
    EXPECT_EQ(test.fileDialogs.asked()[0].selectedFilter, QStringLiteral("Comma Seperated Values (*.csv)"));

    // Slot 2 switched off in the list: its columns are not exported.
    TDataListTab& list = *w.FindView<TDataListTab>();
    list.tbiDataListChannel[1]->trigger();
    // The name has no extension and no type is chosen, so the offered CSV type applies and the
    // file is looked for as three.csv.
    test.fileDialogs.answer(out(QStringLiteral("three")));
    EXPECT_TRUE(w.ExportData());
    const QByteArray bytes = readBytes(out(QStringLiteral("three.csv")));
    // The file opens with the three-byte UTF-8 byte order mark, which the next line cuts off with
    // mid(3) before splitting into lines.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Serial No\",\""));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // Other rows come before the column titles, so the title line has to be searched for.
    // Searching a string list with a regular expression needs the whole string to match, hence the
    // trailing ".*". A result of -1 for "not found" fails the check below as well.
    const int title = static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral("^\"Date\",\"Time\".*"))));
    ASSERT_GT(title, 0);
    EXPECT_TRUE(lines[title].contains(QStringLiteral("\"L1avg\"")));
    EXPECT_FALSE(lines[title].contains(QStringLiteral("L2avg")));
    EXPECT_TRUE(lines[title].contains(QStringLiteral("\"L3avg\"")));
    // The final line break leaves an empty last piece. With the title at index 10 and 5 readings
    // there are 11 + 5 + 1 = 17 pieces, and 17 - 10 - 2 = 5. The grid's row count includes one row
    // that is not a reading, so it would be 6.
    EXPECT_EQ(lines.size() - title - 2, list.Model->GridRowCount() - 1);  // one line per reading

    // XML alone says that it succeeded.
    test.fileDialogs.answer(out(QStringLiteral("three.xml")), QStringLiteral("XML (*.xml)"));
    test.messages.expect(QStringLiteral("Your Data has been successfully Exported."));
    EXPECT_TRUE(w.ExportData());
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_TRUE(readBytes(out(QStringLiteral("three.xml"))).contains("<Logged_Data title=\"Logged Data\">"));
}

// The type chosen in the dialog decides the format and the extension, whatever the typed name says.
TEST_F(RecordingExportsTest, TheChosenTypeDecidesTheFormatAndTheExtension)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    test.fileDialogs.answer(out(QStringLiteral("noext")), QStringLiteral("OpenDocument Text (*.odt)"));
    EXPECT_TRUE(w.ExportData());
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("noext.csv"))));
    // An .odt file is a zip archive: its text sits in content.xml and its type in the mimetype
    // entry, so reading both shows that the format, and not just the extension, followed the
    // chosen type.
    const QByteArray content = zipEntry(out(QStringLiteral("noext.odt")), "content.xml");
    EXPECT_TRUE(content.contains("Serial No")) << content.left(400).constData();
    EXPECT_EQ(zipEntry(out(QStringLiteral("noext.odt")), "mimetype"), "application/vnd.oasis.opendocument.text");

    // A typed ".csv" with the spreadsheet type chosen: a workbook named .xlsx, no CSV file.
    test.fileDialogs.answer(out(QStringLiteral("typed.csv")), QStringLiteral("Excel Spreadsheet (*.xlsx)"));
    EXPECT_TRUE(w.ExportData());
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("typed.csv"))));
    // A workbook keeps its cell texts in this shared table. On failure the first 400 bytes are
    // printed.
    const QByteArray strings = zipEntry(out(QStringLiteral("typed.xlsx")), "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("Serial No")) << strings.left(400).constData();
}

TEST_F(RecordingExportsTest, ARecordingWithoutANameOffersTheExtensionAlone)
{
    TFormChild& w = open("Sample Single Phase Voltage.vld", true);
    // Two cancelled dialogs are queued, one for each export below, and they are used in that
    // order.
    test.fileDialogs.answer(QString()).answer(QString());
    EXPECT_FALSE(w.ExportData());
    // Gives no result to check, so the count of dialogs asked shows that it got as far as its own
    // dialog.
    w.tbiExportDurationDataClick();
    ASSERT_EQ(test.fileDialogs.asked().size(), 2u);
    EXPECT_EQ(test.fileDialogs.asked()[0].path, out(QStringLiteral(".csv")));
    EXPECT_EQ(test.fileDialogs.asked()[1].path, out(QStringLiteral(".txt")));
    EXPECT_EQ(test.fileDialogs.asked()[1].caption, QStringLiteral("Duration"));
}

TEST_F(RecordingExportsTest, DurationExportWritesEveryRowOfTheGrid)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    TDurationTab& durations = *w.FindView<TDurationTab>();
    ASSERT_NE(durations.tbiExportDurationData, nullptr);
    ASSERT_TRUE(w.SelectTab(ChildTab::Duration));
    QApplication::processEvents();
    // The picture is written to the build folder for people to look at. Nothing is checked about
    // it, and a failed save does not fail the test. The tab is selected first so that it is the
    // one in the picture.
    const QString shots = QStringLiteral(QUORVANE_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    w.grab().save(shots + QStringLiteral("/duration-export.png"));
    test.fileDialogs.answer(out(QStringLiteral("dur")));
    durations.tbiExportDurationData->trigger();
    EXPECT_TRUE(test.messages.shown().empty());  // no message after a duration export
    const QByteArray bytes = readBytes(out(QStringLiteral("dur.txt")));
    QList<QByteArray> lines = bytes.split('\n');
    // The file ends with a line feed, so splitting leaves an empty last piece. takeLast removes it
    // as well as checking it: "a\t\r\nb\t\r\n" gives three pieces, and the two left are the rows
    // to count.
    ASSERT_EQ(lines.takeLast(), QByteArray());
    ASSERT_EQ(lines.size(), durations.RowCount());
    // A tab follows the last cell too, and splitting at the line feed leaves the carriage return
    // on each line.
    for (const QByteArray& line : lines)
        EXPECT_TRUE(line.endsWith("\t\r")) << line.constData();
    // Cell takes the column first, then the row. Row 0 is the heading row, which is exported along
    // with the data.
    EXPECT_TRUE(lines[0].startsWith(durations.Cell(0, 0).toLatin1() + '\t'));
}

TEST_F(RecordingExportsTest, UnbalanceExportSaysItIsDone)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    test.fileDialogs.answer(out(QStringLiteral("unbalance.txt")));
    test.messages.expect(QStringLiteral("Your Voltage Unbalance data has been exported."));
    // The menu item is found by its object name. A renamed item gives null, which must stop the
    // test before it is used.
    QAction* item = w.findChild<QAction*>(QStringLiteral("TBItem1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    item->trigger();
    EXPECT_EQ(test.fileDialogs.asked()[0].caption, QStringLiteral("Export Voltage Unbalance"));
    EXPECT_EQ(test.fileDialogs.asked()[0].path, out(QStringLiteral("Sample Three Phase Voltage.txt")));
    const QList<QByteArray> lines = readBytes(out(QStringLiteral("unbalance.txt"))).split('\n');
    EXPECT_TRUE(lines[0].startsWith("Date\tTime\tPhase to Phase L1->L2 (V)"));
    EXPECT_GT(lines.size(), 100);
    // A data row closes with a percentage, then the same tab and carriage return as in the
    // duration export.
    EXPECT_TRUE(lines[1].endsWith("%\t\r"));
}

TEST_F(RecordingExportsTest, AFileThatCannotBeWrittenIsReported)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    QString folder = QStringLiteral("/proc");
    // Permission bits don't stop root, so root is pointed at /proc, where an ordinary file can't
    // be created. Other users get a folder they may list and enter but not write to.
    if (::geteuid() != 0) {
        folder = test.path(QStringLiteral("locked"));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    test.fileDialogs.answer(folder + QStringLiteral("/data.xlsx"), QStringLiteral("Excel Spreadsheet (*.xlsx)"));
    test.messages.expect(QStringLiteral("The file could not be written:"));
    EXPECT_FALSE(w.ExportData());
    EXPECT_TRUE(test.messages.last().text.contains(QStringLiteral("data.xlsx")));
    // A failed export must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/data.xlsx")));

    test.fileDialogs.answer(folder + QStringLiteral("/dur.txt"));
    test.messages.expect(QStringLiteral("Unable to save"));
    // Returns nothing, so the message and the missing file are the evidence of failure.
    w.tbiExportDurationDataClick();
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/dur.txt")));
}

}  // namespace

namespace {

TEST_F(RecordingExportsTest, PowerRowsComeFromThePowerAndEnergyTabs)
{
    TFormChild& w = open("Sample Voltage and Current.vld");
    // Stops here if the sample can't supply power data, since the row checks below would then mean
    // nothing.
    ASSERT_TRUE(w.Recording->ChannelSettings.PowerCapable);
    test.fileDialogs.answer(out(QStringLiteral("power.csv")));
    EXPECT_TRUE(w.ExportData());
    const QString csv = QString::fromUtf8(readBytes(out(QStringLiteral("power.csv"))));
    // Voltage and current are both measured: no estimated voltage, but the factor and the cost.
    EXPECT_FALSE(csv.contains(QStringLiteral("Estimated Voltage used")));
    // The pattern runs on into the opening quote of the next cell, so the label must be followed
    // by a further cell. The pattern for the estimated voltage has no quotes and so rules that
    // text out anywhere in the file.
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Estimated Power Factor used for Power/Energy Calculations\",\"")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Estimated Cost/kWh used for Energy Cost Calculations\",\"")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\"P1\",\"")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\"E1\",\"")));
}

}  // namespace

namespace {

// The quoted cells of a CSV line that name a current channel (A1min ...).
QStringList currentColumns(const QString& line)
{
    QStringList names;
    // Group 1 leaves out the quotes: "Date","A1min","L1avg" yields just A1min.
    static const QRegularExpression cell(QStringLiteral("\"(A\\d[^\"]*)\""));
    // The loop header has no step because next() in the body advances the iterator.
    for (auto it = cell.globalMatch(line); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// A logger of two current units names both A1-A3: every durations row, data-list heading, CSV
// heading, data-analysis block and statistics caption says which unit its channel belongs to, and
// the duration export writes the rows as the grid shows them.
TEST_F(RecordingExportsTest, ASixCurrentRecordingNamesTheUnitOfEveryChannel)
{
    // Each channel steps between two values of its own, so that it has rows of its own.
    auto r = ViewerFixtures::makeRecording(QStringLiteral("XSH1FF150123456400FF"), 40,
                                           [](int c, int i) { return 10.0f * static_cast<float>(c) + static_cast<float>(i % 2); });
    // The generator returns 10c and 10c + 1 in turn, so c = 2 alternates between 20 and 21 and no
    // two channels share a value. The file goes among the samples because open() looks there.
    ASSERT_TRUE(r->SaveToFile(test.path(QStringLiteral("samples/six.vld"))));
    TFormChild& w = open("six.vld");
    QStringList expected;  // A1 - Unit 1 .. A3 - Unit 2
    // The unit is the outer loop: all three channels of unit 1 come before those of unit 2. The
    // comparisons below depend on this order.
    for (int unit = 1; unit <= 2; ++unit)
        for (int n = 1; n <= 3; ++n)
            expected << QStringLiteral("A%1 - Unit %2").arg(n).arg(unit);

    const TDurationTab& durations = *w.FindView<TDurationTab>();
    QStringList rowChannels;
    // One heading row plus two values for each of six channels makes at least 13 rows.
    ASSERT_GT(durations.RowCount(), 12);
    for (int row = 1; row < durations.RowCount(); ++row) {
        const QString name = durations.Cell(0, row);
        EXPECT_TRUE(expected.contains(name)) << name.toStdString();
        // Collapses runs of the same name, so A1, A1, A2 becomes A1, A2. The comparison below
        // therefore also fails if a channel's rows are split up or out of order, since its name
        // would then appear twice or in the wrong place.
        if (rowChannels.isEmpty() || rowChannels.last() != name)
            rowChannels << name;
    }
    EXPECT_EQ(rowChannels, expected);

    QStringList headings, withKinds;
    // The kind goes between the two-character channel name and the unit: "A1 - Unit 1" becomes
    // "A1min - Unit 1". Six channels with three kinds give 18 headings.
    for (const QString& channel : expected)
        for (const char* kind : {"min", "avg", "max"})
            withKinds << channel.left(2) + QLatin1String(kind) + channel.mid(2);
    const TDataListTab& list = *w.FindView<TDataListTab>();
    // The slot columns run up to, but not including, the first line-to-line column.
    for (int column = DataListColumns::FirstSlot; column < DataListColumns::FirstLineToLine; ++column)
        headings << list.Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings, withKinds);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(list.tbiDataListChannel[k]->text(), QStringLiteral("Channel ") + expected[static_cast<int>(k)]);
    QStringList analysed;
    const QTableWidget& analysis = *w.FindView<TDataAnalysisTab>()->StatsStringGrid;
    // The grid holds other rows besides the channel headings, and a cell without an item gives
    // null, so both are passed over.
    for (int row = 0; row < analysis.rowCount(); ++row)
        if (const QTableWidgetItem* item = analysis.item(row, 0); item && item->text().startsWith(QStringLiteral("Channel ")))
            analysed << item->text();
    QStringList channelRows;
    for (const QString& channel : expected)
        channelRows << QStringLiteral("Channel ") + channel;
    EXPECT_EQ(analysed, channelRows);
    const TStatisticsTab& statistics = *w.FindView<TStatisticsTab>();
    // These three captions carry the average's name and unit 1, as in "Channel A1avg - Unit 1".
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(statistics.tbiStatsChannel[k]->text(),
                  QStringLiteral("Channel ") + expected[static_cast<int>(k)].left(2) + QStringLiteral("avg - Unit 1"));

    test.fileDialogs.answer(out(QStringLiteral("six")));
    ASSERT_TRUE(w.ExportData());
    const QStringList lines = QString::fromUtf8(readBytes(out(QStringLiteral("six.csv"))).mid(3)).split(QStringLiteral("\r\n"));
    const int title = static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral("^\"Date\",\"Time\".*"))));
    ASSERT_GT(title, 0);
    EXPECT_EQ(currentColumns(lines[title]), withKinds);

    test.fileDialogs.answer(out(QStringLiteral("six-durations")));
    durations.tbiExportDurationData->trigger();
    const QList<QByteArray> exported = readBytes(out(QStringLiteral("six-durations.txt"))).split('\n');
    // The extra piece is the empty one after the last line feed. Row 0 is the heading, so the
    // comparison starts at row 1.
    ASSERT_EQ(exported.size(), durations.RowCount() + 1);
    for (int row = 1; row < durations.RowCount(); ++row)
        EXPECT_TRUE(exported[row].startsWith(durations.Cell(0, row).toLatin1() + '\t')) << exported[row].constData();
}

// Recordings of one unit (and the two-unit logger of currents and voltages, whose channels differ by
// letter) export exactly the bytes they did before channels were named by unit: the data export
// and the duration export of every shipped sample.
TEST_F(RecordingExportsTest, OtherRecordingsExportTheirFormerBytes)
{
    // Whole files are hashed, so a change to any byte, be it a heading, a number format or a line
    // ending, fails the test without showing where it lies. A deliberate change to the exports or
    // the samples needs new digests here.
    const struct {
        const char* file;
        const char* data;       // SHA-256 of the CSV export
        const char* durations;  // ... of the duration export
    } samples[] = {
        {"Sample Single Phase Voltage.vld",
         "18e8621241b37da6e1a5341c750d4b9b42092dcd3dd98b6a792090fe34a186f1",
         "8c1078554e284e51c9af64d3c281b93eae247839551ed5bc56d0f035a06d8f49"},
        {"Sample Three Phase Voltage.vld",
         "fabaf6e4961d85d40db18bd9f46b7a35d91bed7d4e5c19c3950919a78e8792a8",
         "cf24359228d96fa99e2e2411366992f4bd1ff4c56d84748696bb8a388523d2d8"},
        {"Sample Three Phase Current.vld",
         "b5d63c59d31d457445e333793c52465c91cd467840ebd67ab11d54aef6c4fe0b",
         "37503e5bc9b38e0115ac621a343825b9e9899e2a974ea3f7e4918bd72a37922f"},
        {"Sample Voltage and Current.vld",
         "fe9fa31435dbfb64b440d7785f168295a4336e0877ac2931a0369aab70a5dd82",
         "9c06a9fede0b5fa6771ccf213888f021e3df824305349e9b42016b5c325ce012"},
        {"Sample Six Channel.vld",
         "d7f6bcf5098aefda8cd1fa6066cf32647040ef370102d9091d2e844c929c619c",
         "5af220b1edaf8cdb26e81f8d6fd1779be813a6fd8b1719716af688abbb12b7dd"},
    };
    // toHex gives lower-case digits, so the digests in the table must be lower case too.
    const auto sha = [](const QString& path) {
        return QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256).toHex();
    };
    for (const auto& sample : samples) {
        // Adds the sample's name to any failure in this pass, as the checks are the same for each
        // sample.
        SCOPED_TRACE(sample.file);
        TFormChild& w = open(sample.file);
        test.fileDialogs.answer(out(QStringLiteral("data")));
        ASSERT_TRUE(w.ExportData());
        test.fileDialogs.answer(out(QStringLiteral("durations")));
        w.FindView<TDurationTab>()->tbiExportDurationData->trigger();
        EXPECT_EQ(sha(out(QStringLiteral("data.csv"))), QByteArray(sample.data));
        EXPECT_EQ(sha(out(QStringLiteral("durations.txt"))), QByteArray(sample.durations));
        // The next sample's exports are new files, not questions about these.
        QFile::remove(out(QStringLiteral("data.csv")));
        QFile::remove(out(QStringLiteral("durations.txt")));
        // open() overwrites the pointer without deleting the window, so each one is deleted here.
        // That also clears the pointer, and TearDown then has nothing left to delete.
        delete child;
    }
}

}  // namespace
