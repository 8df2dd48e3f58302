/*
 * Checks how a recording becomes a table of cells and how that table is written as spreadsheet,
 * document, HTML, CSV and XML, along with the plain tabbed text exports. Some tests build rows
 * from fixture recordings and look at them directly. Others write one small fixed table and read
 * the file back through the parsing helpers, so that they compare cell texts rather than layout.
 * The fixed table holds quotes, markup characters and texts that look like formulas, which the
 * formats have to treat differently. The rest covers failed writes, file permissions, proposed
 * names and the choice of format.
 */
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/ChildState.h"
#include "viewer/DataListModel.h"
#include "viewer/PowerQuality.h"
#include "viewer/RecordingExport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ViewerFixtures;

namespace {

// The default locale belongs to the whole process. Restoring it in the destructor also covers a
// failed ASSERT, which returns from the test early and would otherwise leave the wrong locale to
// later tests.
struct LocaleScope {
    // The old default is read in the initialiser, before the body replaces it; the other way
    // round, the new locale would be saved.
    explicit LocaleScope(const QLocale& l) : saved(QLocale()) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(saved); }
    QLocale saved;
};

// Gives the first cell of each row. A row without cells yields an empty string, so positions in
// the result still match row numbers.
QStringList labels(const std::vector<TExportRow>& rows)
{
    QStringList out;
    for (const TExportRow& r : rows)
        out << (r.empty() ? QString() : r[0].Text);
    return out;
}

// The CSV cells of each line: quoted fields with doubled quotes, as a spreadsheet reads them.
std::vector<QStringList> parseCsv(const QByteArray& bytes, QChar separator)
{
    // These three bytes are the UTF-8 byte order mark, which mid(3) skips below.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    // While this is set, separators and line breaks are ordinary cell text.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            // Doubled quotes have to be tried before the closing quote: in "a""b" the first inner
            // quote is followed by another, so one quote is kept, the second is skipped and the
            // cell goes on as a"b.
            if (ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += ch;
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == u'"') {
            EXPECT_TRUE(cell.isEmpty()) << "a quote inside an unquoted cell";
            quoted = true;
        } else if (ch == separator) {
            row << cell;
            cell.clear();
        } else if (ch == u'\r') {
            // A carriage return is accepted only as the first half of a line break; the row itself
            // is closed at the line feed.
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == u'\n');
        } else if (ch == u'\n') {
            // The last cell of a line has no separator after it, so the line feed has to store it.
            // Rows are added nowhere else, so a last line without a line break would be missing
            // from the result.
            row << cell;
            cell.clear();
            rows.push_back(row);
            row.clear();
        } else {
            // Separators and line breaks are all that may stand outside quotes, which makes a cell
            // written without quotes fail here.
            ADD_FAILURE() << "an unquoted character " << int(ch.unicode());
        }
    }
    return rows;
}

// Every element and attribute text of a well-formed document; a parse error fails the test.
QStringList xmlTexts(const QByteArray& bytes, QStringList* elementNames = nullptr)
{
    QXmlStreamReader xml(bytes);
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        // Names are appended in document order, so the root element comes first.
        if (xml.isStartElement() && elementNames)
            *elementNames << xml.name().toString();
        // Runs of nothing but white space are dropped, which keeps indentation out of the result.
        if (xml.isCharacters() && !xml.isWhitespace())
            texts << xml.text().toString();
    }
    // atEnd() also becomes true after a parse error, so the loop stops either way and the error
    // has to be asked for afterwards.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// Five rows of different lengths: a two-cell detail row, an empty row, the headings and two data
// rows. Tests rely on these positions, for example rows[3] for the -230.5 reading.
TExportTable sampleTable()
{
    TExportTable t;
    t.ColumnTitles = {QStringLiteral("Date"), QStringLiteral("L1 -> L2"), QStringLiteral("Comments")};
    t.Rows.push_back({{QStringLiteral("Name"), TExportCellKind::Text},
                      {QStringLiteral("Smith & \"Sons\" <Ltd>"), TExportCellKind::FromRecording}});
    // The empty row shows how a format treats a blank line: CSV fills it with three empty cells,
    // XML writes a Data_Point without children.
    t.Rows.push_back({});
    t.Rows.push_back({{QStringLiteral("Date")}, {QStringLiteral("L1 -> L2")}, {QStringLiteral("Comments")}});
    t.Rows.push_back({{QStringLiteral("01/02/2009")},
                      {QStringLiteral("-230.5"), TExportCellKind::Number},
                      {QStringLiteral("=HYPERLINK(\"x\")"), TExportCellKind::FromRecording}});
    t.Rows.push_back({{QStringLiteral("02/02/2009")},
                      {QStringLiteral("231.0"), TExportCellKind::Number},
                      {QStringLiteral("@SUM(A1)"), TExportCellKind::FromRecording}});
    return t;
}

// A folder nobody may create files in: a read-only temporary folder, or for the superuser (who
// writes anywhere it is allowed to) the kernel's process folder.
QString unwritableFolder(TestContext& test)
{
    // The superuser is not held back by permission bits, so a read-only folder would not make the
    // write fail.
    if (::geteuid() == 0)
        return QStringLiteral("/proc");
    const QString folder = test.path(QStringLiteral("locked"));
    QDir().mkpath(folder);
    // Read and execute stay on so that the test can still list the folder and prove that nothing
    // was left in it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return folder;
}

}  // namespace

TEST(RecordingExport, DetailsBlockRowsByLoggerType)
{
    struct Case {
        QString unitID;
        bool secondUnit;
    };
    for (const Case& c : {Case{ThreePhase, false}, Case{TwoUnit, true}, Case{SingleVoltage, false}}) {
        auto r = makeRecording(c.unitID, 5);
        const std::vector<TExportRow> rows = ExportDetailsRows(*r, r->GetLoggerType(), {});
        QStringList expected{QStringLiteral("Serial No"), QStringLiteral("Unit ID")};
        if (c.secondUnit)
            expected << QStringLiteral("Unit ID 2");
        expected << QStringLiteral("Averaging Start Date") << QStringLiteral("Averaging Stop Date")
                 << QStringLiteral("Name");
        for (int i = 0; i < 5; ++i)
            expected << QStringLiteral("Address");
        expected << QStringLiteral("Phone") << QStringLiteral("Ref") << QString();
        EXPECT_EQ(labels(rows), expected) << c.unitID.toStdString();
        EXPECT_EQ(rows[0][1].Text, QStringLiteral("12345"));
        EXPECT_EQ(rows[1][1].Text, c.unitID);
        // Row of the averaging start date. The second unit ID moves it from 2 to 3, and everything
        // after it moves along: the name is at start + 2, the address from start + 3 to start + 7,
        // the phone at start + 8 and the reference at start + 9.
        const std::size_t start = c.secondUnit ? 3 : 2;
        EXPECT_EQ(rows[start][1].Text, QStringLiteral("01/02/2009 10:31:00"));
        EXPECT_EQ(rows[start + 2][1].Text, QStringLiteral("Acme Ltd"));
        EXPECT_EQ(rows[start + 2][1].Kind, TExportCellKind::FromRecording);
        EXPECT_EQ(rows[start + 3][1].Text, QStringLiteral("1 High Street"));
        EXPECT_EQ(rows[start + 9][1].Text, QStringLiteral("R-17"));
    }
}

TEST(RecordingExport, SerialNumberNeedsTheWholeField)
{
    EXPECT_EQ(SerialNumberOfUnitID(QStringLiteral("XT9AFF150123456400FF")), QStringLiteral("12345"));
    // The serial number is taken from the tenth to the fourteenth character, so fourteen
    // characters are just enough. With thirteen, one digit is missing and the result is empty
    // rather than "1234".
    EXPECT_EQ(SerialNumberOfUnitID(QStringLiteral("XT9AFF15012345")), QStringLiteral("12345"));
    EXPECT_EQ(SerialNumberOfUnitID(QStringLiteral("XT9AFF1501234")), QString());
    EXPECT_EQ(SerialNumberOfUnitID(QString()), QString());
}

TEST(RecordingExport, PowerRowsFollowWhatTheTabsShow)
{
    auto r = makeRecording(ThreeCurrents, 5);
    TExportPowerDetails power;
    // Thirteen is the length of the details block for a single unit: two identity rows, two dates,
    // the name, five address rows, phone, reference and a blank row. The power rows start at index
    // 13.
    EXPECT_EQ(ExportDetailsRows(*r, 11, power).size(), 13u);  // not power capable: nothing more

    power.PowerCapable = true;
    power.PowerVoltage = 230;
    power.PowerTitles[0] = QStringLiteral("A1 x 230V");
    power.EnergyTitles[0] = QStringLiteral("A1 x 230V");
    power.EnergyTotalTitle = QStringLiteral("Hourly Total");
    const std::vector<TExportRow> rows = ExportDetailsRows(*r, 11, power);
    const QStringList tail = labels(rows).mid(13);
    // The power factor, the cost and the other series were not set, so they get no rows. The
    // titles form a block of their own between two blank rows.
    EXPECT_EQ(tail, (QStringList{QStringLiteral("Estimated Voltage used for Power/Energy Calculations"), QString(),
                                 QStringLiteral("P1"), QStringLiteral("E1"), QStringLiteral("ETotal"), QString()}));
    EXPECT_EQ(rows[13][1].Text, QStringLiteral("230.00"));
    // Index 13 is the voltage and 14 the blank row, so 15 is P1.
    EXPECT_EQ(rows[15][1].Text, QStringLiteral("A1 x 230V"));

    // With a factor, a cost and a shown total, two rows follow the voltage and a separate block
    // holds the totals. The totals are handed over as finished texts: 12.5 kWh at 0.15 is 1.875,
    // given here as "1.88".
    power.PowerFactor = QStringLiteral("0.90");
    power.EnergyCost = 0.15;
    power.EnergyTotalShown = true;
    power.EnergyTotal = QStringLiteral("12.5 kWh");
    power.EnergyTotalCost = QStringLiteral("1.88");
    // Seven rows are enough to reach the blank row after the totals; the series titles are left
    // out of this comparison.
    const QStringList all = labels(ExportDetailsRows(*r, 11, power)).mid(13, 7);
    EXPECT_EQ(all, (QStringList{QStringLiteral("Estimated Voltage used for Power/Energy Calculations"),
                                QStringLiteral("Estimated Power Factor used for Power/Energy Calculations"),
                                QStringLiteral("Estimated Cost/kWh used for Energy Cost Calculations"), QString(),
                                QStringLiteral("Total Energy Consumption"), QStringLiteral("Total Cost"), QString()}));
}

TEST(RecordingExport, OnlyTheColumnsTheListShowsAreExported)
{
    auto r = makeRecording(ThreePhase, 4);
    // Channels 2 and 3 are given valid readings as well, so that their missing columns come from
    // the checks and not from a lack of data.
    for (int c = 1; c <= 3; ++c)
        r->Channel(c).ValidCount = 4;
    TChildState state;
    state.LoggerType = r->GetLoggerType();
    state.ValueFormat = QStringLiteral("0.0");
    TDataListChecks checks;
    checks.Channel[0] = true;  // slot 1 only; no line-to-line, power or energy columns
    // The export is not given the checks themselves. The column widths worked out from them carry
    // the choice of columns.
    const TExportTable t = DataExportTable(*r, state, DataListColumnWidths(*r, state, checks), {});
    EXPECT_EQ(t.ColumnTitles, (QStringList{QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Comments"),
                                           QStringLiteral("L1min"), QStringLiteral("L1avg"), QStringLiteral("L1max")}));
    // Thirteen detail rows, one heading row and four readings, which puts the first reading at
    // index 14.
    ASSERT_EQ(t.Rows.size(), 13u + 1u + 4u);
    const TExportRow& first = t.Rows[14];
    ASSERT_EQ(first.size(), 6u);
    // Date, Time, Comments and L1min come first, so index 4 is L1avg.
    EXPECT_EQ(first[4].Text, QStringLiteral("231.0"));
    EXPECT_EQ(first[4].Kind, TExportCellKind::Number);
    EXPECT_EQ(first[2].Kind, TExportCellKind::FromRecording);
}

TEST(RecordingExport, CsvQuotesEveryCellAndSeparatesByTheLocale)
{
    TestContext test;
    struct Case {
        QLocale locale;
        QChar separator;
    };
    // German and French write a decimal comma, so cells are parted by a semicolon there; British
    // English writes a decimal point and can use the comma.
    for (const Case& c : {Case{QLocale(QLocale::German, QLocale::Germany), u';'},
                          Case{QLocale(QLocale::English, QLocale::UnitedKingdom), u','},
                          Case{QLocale(QLocale::French, QLocale::France), u';'}}) {
        // WriteExport is not given a separator, so the default locale must be in place before the
        // call.
        LocaleScope scope(c.locale);
        EXPECT_EQ(CsvSeparator(QLocale()), c.separator);
        const QString path = test.path(QStringLiteral("data.csv"));
        QString error;
        ASSERT_TRUE(WriteExport(sampleTable(), path, TExportFormat::Csv, error)) << error.toStdString();
        const QByteArray bytes = readBytes(path);
        // Two neighbouring empty cells appear as a pair of quotes, the separator and another pair
        // of quotes.
        EXPECT_TRUE(bytes.contains("\"\"" + QByteArray(1, char(c.separator.unicode())) + "\"\""));  // empty cells
        const std::vector<QStringList> rows = parseCsv(bytes, c.separator);
        // The count equals the rows of the table, so ColumnTitles adds no line of its own. The
        // shorter rows are filled up to the three columns.
        ASSERT_EQ(rows.size(), 5u);
        for (const QStringList& row : rows)
            EXPECT_EQ(row.size(), 3);
        EXPECT_EQ(rows[0][1], QStringLiteral("Smith & \"Sons\" <Ltd>"));
        EXPECT_EQ(rows[1], (QStringList{QString(), QString(), QString()}));
        EXPECT_EQ(rows[3][1], QStringLiteral("-230.5"));  // a number keeps its sign
        // The leading apostrophe makes a spreadsheet take the cell as text instead of working it
        // out as a formula.
        EXPECT_EQ(rows[3][2], QStringLiteral("'=HYPERLINK(\"x\")"));
        EXPECT_EQ(rows[4][2], QStringLiteral("'@SUM(A1)"));
    }
    // A text the program took from a file without marking it (a unit ID of a tampered recording)
    // is made safe as well; a reading never is.
    TExportTable table;
    table.Rows.push_back({{QStringLiteral("Unit ID")}, {QStringLiteral("=1+2")}, {QStringLiteral("-5"), TExportCellKind::Number},
                          {QStringLiteral("+44 20"), TExportCellKind::Text}});
    const QString path = test.path(QStringLiteral("text.csv"));
    QString error;
    // This call takes the separator directly, so the result does not depend on the locale.
    ASSERT_TRUE(WriteExportCsv(table, path, u',', error));
    EXPECT_EQ(parseCsv(readBytes(path), u',').at(0),
              (QStringList{QStringLiteral("Unit ID"), QStringLiteral("'=1+2"), QStringLiteral("-5"), QStringLiteral("'+44 20")}));
}

TEST(RecordingExport, XmlNamesAreValid)
{
    // A run of characters that a name cannot hold becomes one underscore: in "L1 -> L2" the first
    // space gives one, the hyphen stays, and "> " together gives another. A digit or hyphen is
    // allowed inside a name but not at its start, so an underscore goes in front. An empty title
    // still needs a name and becomes "_".
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("Logged Data"), QStringLiteral("Logged_Data")},
        {QStringLiteral("L1 -> L2"), QStringLiteral("L1_-_L2")},
        {QStringLiteral("E1avg/Hour"), QStringLiteral("E1avg_Hour")},
        {QStringLiteral("1st value"), QStringLiteral("_1st_value")},
        {QStringLiteral("-x"), QStringLiteral("_-x")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral("Zeit (µs)"), QStringLiteral("Zeit_µs_")},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(XmlName(title), name) << title.toStdString();
}

TEST(RecordingExport, HtmlAndXmlAreWellFormedAndEscaped)
{
    TestContext test;
    QString error;
    const QString html = test.path(QStringLiteral("data.html"));
    ASSERT_TRUE(WriteExport(sampleTable(), html, TExportFormat::Html, error));
    // The page is read with an XML parser, so it has to be well-formed XML too, with its elements
    // closed.
    const QStringList htmlTexts = xmlTexts(readBytes(html));
    EXPECT_TRUE(htmlTexts.contains(QStringLiteral("Smith & \"Sons\" <Ltd>")));
    // Unlike CSV, the page shows the text unchanged, without an apostrophe.
    EXPECT_TRUE(htmlTexts.contains(QStringLiteral("=HYPERLINK(\"x\")")));

    const QString xmlPath = test.path(QStringLiteral("data.xml"));
    ASSERT_TRUE(WriteExport(sampleTable(), xmlPath, TExportFormat::Xml, error));
    QStringList names;
    const QStringList texts = xmlTexts(readBytes(xmlPath), &names);
    EXPECT_EQ(names.value(0), QStringLiteral("Logged_Data"));
    // One element per table row, the empty row included.
    EXPECT_EQ(names.count(QStringLiteral("Data_Point")), 5);
    EXPECT_TRUE(names.contains(QStringLiteral("L1_-_L2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Smith & \"Sons\" <Ltd>")));
    EXPECT_TRUE(texts.contains(QStringLiteral("-230.5")));
    // Each element keeps its title; an empty cell has no element.
    QXmlStreamReader xml(readBytes(xmlPath));
    std::vector<int> cellsPerPoint;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Each Data_Point opens a new counter, and the elements after it are added to the latest
        // one. The root element comes before any counter exists and is therefore not counted.
        if (xml.name() == QLatin1String("Data_Point"))
            cellsPerPoint.push_back(0);
        else if (!cellsPerPoint.empty())
            ++cellsPerPoint.back();
        if (xml.name() == QLatin1String("L1_-_L2")) {
            // The element name had to give up the ">" of the title, so the attribute is where a
            // reader finds the exact text.
            EXPECT_EQ(xml.attributes().value(QLatin1String("title")), QLatin1String("L1 -> L2"));
        }
    }
    EXPECT_EQ(cellsPerPoint, (std::vector<int>{2, 0, 3, 3, 3}));
}

TEST(RecordingExport, SpreadsheetKeepsNumbersAndRecordingTextsAsStrings)
{
    TestContext test;
    const QString path = test.path(QStringLiteral("data.xlsx"));
    QString error;
    ASSERT_TRUE(WriteExport(sampleTable(), path, TExportFormat::Spreadsheet, error)) << error.toStdString();
    const QByteArray sheet = zipEntry(path, "xl/worksheets/sheet1.xml");
    const QByteArray strings = zipEntry(path, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.isEmpty());
    // Called for its check that the sheet parses; the texts are not needed here.
    xmlTexts(sheet);
    // An f element is how a worksheet stores a formula.
    EXPECT_FALSE(sheet.contains("<f>"));  // no formula anywhere
    EXPECT_TRUE(sheet.contains("<v>-230.5</v>"));
    // A number cell holds the value and not its text, so "231.0" is stored as 231.
    EXPECT_TRUE(sheet.contains("<v>231</v>"));
    const QStringList shared = xmlTexts(strings);
    // Texts are stored in the shared string table and used from there as strings, so "=HYPERLINK"
    // needs no apostrophe in this format.
    EXPECT_TRUE(shared.contains(QStringLiteral("=HYPERLINK(\"x\")")));
    EXPECT_TRUE(shared.contains(QStringLiteral("Smith & \"Sons\" <Ltd>")));
    EXPECT_TRUE(shared.contains(QStringLiteral("01/02/2009")));
    // Nothing of the temporary workbook stays beside it.
    EXPECT_EQ(QDir(test.root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.xlsx")});
}

TEST(RecordingExport, DocumentHoldsEveryCell)
{
    TestContext test;
    const QString path = test.path(QStringLiteral("data.odt"));
    QString error;
    ASSERT_TRUE(WriteExport(sampleTable(), path, TExportFormat::Document, error)) << error.toStdString();
    // An odt file is a zip archive with its body in content.xml. The search compares whole texts,
    // so a cell split over several runs would not be found.
    const QStringList texts = xmlTexts(zipEntry(path, "content.xml"));
    for (const char* cell : {"Smith & \"Sons\" <Ltd>", "L1 -> L2", "-230.5", "@SUM(A1)", "02/02/2009"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(cell))) << cell;
}

TEST(RecordingExport, AnUnwritableFolderLeavesNoFile)
{
    TestContext test;
    const QString folder = unwritableFolder(test);
    for (TExportFormat f : {TExportFormat::Spreadsheet, TExportFormat::Document, TExportFormat::Html,
                            TExportFormat::Csv, TExportFormat::Xml}) {
        const QString path = QDir(folder).filePath(QStringLiteral("data.") + ExportFormatSuffix(f));
        QString error;
        EXPECT_FALSE(WriteExport(sampleTable(), path, f, error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
        // A failed export must not leave an empty or half-written file under the chosen name.
        EXPECT_FALSE(QFile::exists(path));
    }
    QString error;
    EXPECT_FALSE(WriteTextLines({QStringLiteral("a")}, QDir(folder).filePath(QStringLiteral("d.txt")), error));
    EXPECT_FALSE(error.isEmpty());
    // The process folder has entries of its own, so only the temporary folder can be expected to
    // be empty. Hidden files are listed too, to catch temporary files with a leading dot.
    if (folder != QLatin1String("/proc")) {
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST(RecordingExport, EveryFormatIsCreatedWithTheUsualModeLessTheUmask)
{
    // Others of a shared export folder read the spreadsheet as they read every other export.
    TestContext test;
    // New files usually ask for mode 0666; taking away 0027 leaves 0640, which is what the test
    // expects. The mask belongs to the whole process, so the old one is kept to be put back at the
    // end.
    const mode_t previous = ::umask(0027);
    for (TExportFormat f : {TExportFormat::Spreadsheet, TExportFormat::Document, TExportFormat::Html,
                            TExportFormat::Csv, TExportFormat::Xml}) {
        // The suffix differs for each format, so every file is newly created; an existing file
        // would keep the mode it already had.
        const QString path = test.path(QStringLiteral("shared.") + ExportFormatSuffix(f));
        QString error;
        ASSERT_TRUE(WriteExport(sampleTable(), path, f, error)) << error.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // st_mode also holds the file type, so the mask keeps just the permission bits.
        EXPECT_EQ(st.st_mode & 0777, 0640u) << path.toStdString();
    }
    QString error;
    const QString text = test.path(QStringLiteral("durations.txt"));
    ASSERT_TRUE(WriteTextLines({QStringLiteral("a")}, text, error));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(text).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ::umask(previous);
}

TEST(RecordingExport, FileNamesAndFormats)
{
    EXPECT_EQ(ProposedExportName(QStringLiteral("/data/site one.vld"), QStringLiteral(".csv")),
              QStringLiteral("site one.csv"));
    // Without a recording name nothing is left but the suffix, which is why ".csv" turns up as a
    // typed name further down.
    EXPECT_EQ(ProposedExportName(QString(), QStringLiteral(".csv")), QStringLiteral(".csv"));
    EXPECT_EQ(ProposedExportName(QString(), QStringLiteral(".txt")), QStringLiteral(".txt"));
    // Every entry of the dialog's filter chooses its own format; an unknown entry chooses CSV.
    const QStringList entries = ExportDataFilter().split(QStringLiteral(";;"));
    // Qt file dialogs part the entries of a filter with two semicolons.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0], QStringLiteral("Excel Spreadsheet (*.xlsx)"));
    EXPECT_EQ(entries[3], ExportFilterEntry(TExportFormat::Csv));
    for (TExportFormat f : {TExportFormat::Spreadsheet, TExportFormat::Document, TExportFormat::Html,
                            TExportFormat::Csv, TExportFormat::Xml}) {
        // The dialog hands back the text of the chosen entry, so turning a format into its entry
        // and back must give the same format.
        EXPECT_EQ(ExportFormatOfFilterEntry(ExportFilterEntry(f)), f);
        EXPECT_TRUE(ExportFilterEntry(f).endsWith(QStringLiteral("(*.") + ExportFormatSuffix(f) + QLatin1Char(')')));
    }
    EXPECT_EQ(ExportFormatOfFilterEntry(QStringLiteral("All Files (*)")), TExportFormat::Csv);
    // The chosen type's extension replaces the typed one, or is added to a name without one.
    const struct {
        const char* typed;
        TExportFormat format;
        const char* written;
    } names[] = {
        {"/t/noext", TExportFormat::Document, "/t/noext.odt"},
        {"/t/a.csv", TExportFormat::Spreadsheet, "/t/a.xlsx"},
        {"/t/a.XML", TExportFormat::Xml, "/t/a.xml"},
        {"/t/site.one.html", TExportFormat::Csv, "/t/site.one.csv"},
        {"/t/.csv", TExportFormat::Html, "/t/.html"},  // a recording without a name offers ".csv"
        {"/t.d/a", TExportFormat::Csv, "/t.d/a.csv"},
    };
    // Only the last extension is replaced, so "site.one.html" becomes "site.one.csv", and upper
    // case is recognised, as "a.XML" shows. A dot in a folder name is not an extension: "/t.d/a"
    // gains ".csv" and keeps its folder.
    for (const auto& n : names)
        EXPECT_EQ(WithReplacedExportSuffix(QLatin1String(n.typed), n.format), QLatin1String(n.written)) << n.typed;
}

TEST(RecordingExport, UnbalanceLinesEndWithATab)
{
    TestContext test;
    auto r = makeRecording(ThreePhase, 100);
    const TUnbalanceLists u = CalculateUnbalance(*r, 0);
    ASSERT_EQ(u.UnbalanceCount, 100);
    const QStringList lines = UnbalanceExportLines(*r, u, QStringLiteral("0.0"));
    // One heading line and one line for each of the 100 readings.
    ASSERT_EQ(lines.size(), 101);
    EXPECT_EQ(lines[0], QStringLiteral("Date\tTime\tPhase to Phase L1->L2 (V)\tPhase to Phase L2->L3 (V)\t"
                                       "Phase to Phase L3->L1 (V)\tVoltage Unbalance (Exact Method)"));
    for (int i = 1; i <= 100; ++i) {
        EXPECT_TRUE(lines[i].endsWith(u'\t')) << i;
        // Six cells with a tab after each. The heading has the same six columns but only five
        // tabs, as it does not end with one.
        EXPECT_EQ(lines[i].count(u'\t'), 6) << i;
    }
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("01/02/2009\t10:31:00\t")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("01/02/2009\t10:31:10\t")));  // ten-second readings
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("%\t")));

    const QString path = test.path(QStringLiteral("u.txt"));
    QString error;
    ASSERT_TRUE(WriteTextLines(lines, path, error));
    const QByteArray bytes = readBytes(path);
    // Both counts must be 101: the last line is ended as well, and no line feed stands without its
    // carriage return.
    EXPECT_EQ(bytes.count("\r\n"), 101);
    EXPECT_EQ(bytes.count('\n'), 101);
}

TEST(RecordingExport, TabbedLinesFollowEveryCellWithATab)
{
    // An empty cell gets its tab too, so "230" and an empty text end in two tabs and the columns
    // stay in line.
    EXPECT_EQ(TabbedLines({{QStringLiteral("Value"), QStringLiteral("L1")}, {QStringLiteral("230"), QString()}}),
              (QStringList{QStringLiteral("Value\tL1\t"), QStringLiteral("230\t\t")}));
}
