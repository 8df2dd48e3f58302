/*
 * Builds a table from a recording's details and readings and writes it as a spreadsheet,
 * OpenDocument text, HTML, CSV or XML; it also makes plain tab-separated text files.
 * DataExportTable puts the detail rows above the grid of the data list, and WriteExport passes the
 * table to the writer of the chosen format. The kind of a cell travels with its text: Number cells
 * can become real numbers in the workbook and are exempt from formulaSafe in the CSV. Except for
 * the workbook, the writers build their whole output in memory before SharedFile::write gets it.
 * They report failure by returning false.
 */
#include "viewer/RecordingExport.h"

#include "common/DateTexts.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"
#include "platform/report/ReportExport.h"
#include "platform/report/WorkbookFile.h"
#include "viewer/ChildState.h"
#include "viewer/PowerQuality.h"
#include "viewer/ValueTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <cstring>
#include <map>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

TExportCell text(const QString& t)
{
    return {t, TExportCellKind::Text};
}

TExportCell outside(const QString& t)
{
    // In the writers this kind behaves like plain text: it stays text in the workbook and goes
    // through formulaSafe in the CSV.
    return {t, TExportCellKind::FromRecording};
}

TExportRow labelRow(const char* label, const TExportCell& value)
{
    // Translates the label itself, so callers pass the untranslated text; the value goes in as it
    // is.
    return {text(T(label)), value};
}

TExportRow emptyRow()
{
    // The row has no cells at all. The CSV and HTML writers pad it to the table's width, while the
    // XML gets an element without children.
    return {};
}

// Characters that XML 1.0 cannot hold (most control characters) become blanks, so that a stray
// byte in a comment never makes the whole file unreadable.
QString xmlSafe(const QString& t)
{
    QString out = t;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0
        // allows. Each replacement is one for one, so the text keeps its length.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            ch = QLatin1Char(' ');
    }
    return out;
}


QString cellOf(const TExportRow& row, int column)
{
    // Rows may be shorter than the table is wide; a missing cell reads as empty.
    return column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)].Text : QString();
}

}  // namespace

int TExportTable::ColumnCount() const
{
    // The widest row counts, not just the titles: detail rows have two cells, so a grid with a
    // single visible column still makes a table of two.
    std::size_t count = static_cast<std::size_t>(ColumnTitles.size());
    for (const TExportRow& row : Rows)
        count = std::max(count, row.size());
    return static_cast<int>(count);
}

namespace {

// The order here is the order in the file dialog's filter. A format missing from this list would
// neither be offered nor be recognised by ExportFormatOfFilterEntry.
constexpr TExportFormat ExportFormats[] = {TExportFormat::Spreadsheet, TExportFormat::Document, TExportFormat::Html,
                                           TExportFormat::Csv, TExportFormat::Xml};

}  // namespace

QString ExportFilterEntry(TExportFormat format)
{
    // The text is also the key by which ExportFormatOfFilterEntry finds the format again, through
    // exact comparison, so it has to be the same each time it is asked for.
    switch (format) {
    case TExportFormat::Spreadsheet: return QStringLiteral("Excel Spreadsheet (*.xlsx)");
    case TExportFormat::Document: return QStringLiteral("OpenDocument Text (*.odt)");
    case TExportFormat::Html: return QStringLiteral("Web Page, HTML (*.html)");
    case TExportFormat::Csv: return QStringLiteral("Comma Seperated Values (*.csv)");
    case TExportFormat::Xml: return QStringLiteral("XML (*.xml)");
    }
    return QStringLiteral("Comma Seperated Values (*.csv)");
}

TExportFormat ExportFormatOfFilterEntry(const QString& entry)
{
    for (TExportFormat f : ExportFormats)
        if (entry == ExportFilterEntry(f))
            return f;
    // An empty or unknown entry falls back to CSV, as the other format lookups do.
    return TExportFormat::Csv;
}

QString ExportDataFilter()
{
    QStringList entries;
    for (TExportFormat f : ExportFormats)
        entries << ExportFilterEntry(f);
    // Two semicolons are what Qt's file dialogs expect between filters.
    return entries.join(QStringLiteral(";;"));
}

QString ExportFormatSuffix(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Spreadsheet: return QStringLiteral("xlsx");
    case TExportFormat::Document: return QStringLiteral("odt");
    case TExportFormat::Html: return QStringLiteral("html");
    case TExportFormat::Csv: return QStringLiteral("csv");
    case TExportFormat::Xml: return QStringLiteral("xml");
    }
    return QStringLiteral("csv");
}

QString WithReplacedExportSuffix(const QString& fileName, TExportFormat format)
{
    const QString suffix = QFileInfo(fileName).suffix();
    // The extra 1 removes the dot. "data.v2.csv" becomes "data.v2.xlsx", and "report" simply gets
    // the suffix added. What follows the last dot counts as the suffix whether or not it is a
    // known format, so "Site 1.2" becomes "Site 1.xlsx".
    const QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    return base + QLatin1Char('.') + ExportFormatSuffix(format);
}

QString ProposedExportName(const QString& recordingFileName, const QString& extension)
{
    if (recordingFileName.isEmpty())
        return extension;
    // The folder and the last suffix are dropped, and `extension` has to bring its own dot:
    // "a.b.rec" with ".csv" gives "a.b.csv".
    return QFileInfo(recordingFileName).completeBaseName() + extension;
}

QString SerialNumberOfUnitID(const QString& unitID)
{
    // The serial number is the tenth to fourteenth character, so "ABCDEFGHI12345" gives "12345".
    // The length test makes sure that all five are there; a shorter ID gives an empty text.
    return unitID.length() >= 14 ? unitID.mid(9, 5) : QString();
}

bool HasSecondUnit(TLoggerType t)
{
    // Types in these ranges get the row with the second unit ID in the details. The gaps count: 24
    // lies between two ranges and gives false.
    return (t >= 20 && t <= 23) || (t >= 25 && t <= 29) || (t >= 38 && t <= 41);
}

std::vector<TExportRow> ExportDetailsRows(const TVarilog& recording, TLoggerType loggerType,
                                          const TExportPowerDetails& power)
{
    const QString unitID = recording.UnitID;
    std::vector<TExportRow> rows;
    rows.push_back(labelRow(TEXT_NOOP("Serial No"), text(SerialNumberOfUnitID(unitID))));
    rows.push_back(labelRow(TEXT_NOOP("Unit ID"), text(unitID)));
    if (HasSecondUnit(loggerType))
        rows.push_back(labelRow(TEXT_NOOP("Unit ID 2"), text(recording.UnitID2)));
    rows.push_back(labelRow(TEXT_NOOP("Averaging Start Date"), text(DateTimeText(recording.GetFirstSampleTime()))));
    rows.push_back(labelRow(TEXT_NOOP("Averaging Stop Date"), text(DateTimeText(recording.GetLastSampleTime()))));
    rows.push_back(labelRow(TEXT_NOOP("Name"), outside(recording.GetName())));
    std::array<QString, 5> address;
    // All five address lines get a row under the same label, empty ones included, so the number of
    // rows does not depend on how much was filled in.
    recording.GetAddress(address[0], address[1], address[2], address[3], address[4]);
    for (const QString& line : address)
        rows.push_back(labelRow(TEXT_NOOP("Address"), outside(line)));
    rows.push_back(labelRow(TEXT_NOOP("Phone"), outside(recording.GetPhoneNo())));
    rows.push_back(labelRow(TEXT_NOOP("Ref"), outside(recording.GetRefNo())));
    rows.push_back(emptyRow());

    // Without power the details end after the blank row above, and the grid follows directly.
    if (!power.PowerCapable)
        return rows;
    // Marked as Number so that numberOf can turn the text back into a value for the workbook, with
    // the two decimals it shows.
    const auto number = [](double v) { return TExportCell{FormatValue(v, QStringLiteral("0.00")), TExportCellKind::Number}; };
    if (power.PowerVoltage)
        rows.push_back(labelRow(TEXT_NOOP("Estimated Voltage used for Power/Energy Calculations"), number(*power.PowerVoltage)));
    // The power factor is already a text and goes in unformatted, but still as a Number cell; the
    // workbook writer keeps it as text if it does not parse.
    if (power.PowerFactor)
        rows.push_back(labelRow(TEXT_NOOP("Estimated Power Factor used for Power/Energy Calculations"),
                                {*power.PowerFactor, TExportCellKind::Number}));
    if (power.EnergyCost)
        rows.push_back(labelRow(TEXT_NOOP("Estimated Cost/kWh used for Energy Cost Calculations"), number(*power.EnergyCost)));
    rows.push_back(emptyRow());
    // These totals are finished texts, so they stay text in each format.
    if (power.EnergyTotalShown) {
        rows.push_back(labelRow(TEXT_NOOP("Total Energy Consumption"), text(power.EnergyTotal)));
        rows.push_back(labelRow(TEXT_NOOP("Total Cost"), text(power.EnergyTotalCost)));
        rows.push_back(emptyRow());
    }
    // The number comes from the position, not from a running count: if just the third title is
    // set, its row is still labelled P3.
    for (std::size_t n = 0; n < power.PowerTitles.size(); ++n)
        if (power.PowerTitles[n])
            rows.push_back({text(T("P") + QString::number(n + 1)), text(*power.PowerTitles[n])});
    for (std::size_t n = 0; n < power.EnergyTitles.size(); ++n)
        if (power.EnergyTitles[n])
            rows.push_back({text(T("E") + QString::number(n + 1)), text(*power.EnergyTitles[n])});
    if (power.EnergyTotalTitle)
        rows.push_back(labelRow(TEXT_NOOP("ETotal"), text(*power.EnergyTotalTitle)));
    // Separates the details from the grid that DataExportTable adds below.
    rows.push_back(emptyRow());
    return rows;
}

TExportTable DataExportTable(const TVarilog& recording, const TChildState& state, const TDataListWidths& widths,
                             const TExportPowerDetails& power)
{
    TExportTable table;
    table.Rows = ExportDetailsRows(recording, state.LoggerType, power);
    std::vector<int> columns;
    // A column of width 0 is hidden in the data list and is left out here too; the others keep
    // their order.
    for (int c = 0; c < DataListColumns::Count; ++c)
        if (widths[static_cast<std::size_t>(c)] > 0)
            columns.push_back(c);
    // One row more than there are readings, because row 0 of the data list is its heading.
    const int gridRows = DataListReadingCount(recording) + 1;
    for (int row = 0; row < gridRows; ++row) {
        TExportRow cells;
        cells.reserve(columns.size());
        for (int c : columns) {
            TExportCell cell{DataListCell(recording, state, c, row), TExportCellKind::Text};
            // Headings stay text even above columns of readings. Comments are asked for first, so
            // that a comment column placed after FirstSlot could not pass for a number and skip
            // formulaSafe.
            if (row > 0 && c == DataListColumns::Comments)
                cell.Kind = TExportCellKind::FromRecording;
            else if (row > 0 && c >= DataListColumns::FirstSlot)
                cell.Kind = TExportCellKind::Number;
            // The headings are kept twice: as a row of the table, which each writer outputs, and
            // as ColumnTitles, from which the XML writer makes its element names.
            if (row == 0)
                table.ColumnTitles << cell.Text;
            cells.push_back(std::move(cell));
        }
        table.Rows.push_back(std::move(cells));
    }
    return table;
}

QChar CsvSeparator(const QLocale& locale)
{
    // Where the comma is the decimal sign, spreadsheets commonly expect a semicolon between the
    // fields.
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString XmlName(const QString& title)
{
    QString name;
    bool inRun = false;
    // A run of other characters becomes a single underscore: "Volts (V)" gives "Volts_V_". Two
    // titles can end up with the same name, as "L1 V" and "L1/V" do, so the XML writer also stores
    // the full title as an attribute.
    for (QChar ch : title) {
        const bool keep = ch.isLetterOrNumber() || ch == u'-' || ch == u'_' || ch == u'.';
        if (keep) {
            name += ch;
            inRun = false;
        } else if (!inRun) {
            name += QLatin1Char('_');
            inRun = true;
        }
    }
    // An XML name may not start with a digit, hyphen or dot, so "1 Phase" becomes "_1_Phase". An
    // empty title becomes "_".
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == u'_'))
        name.prepend(QLatin1Char('_'));
    return name;
}

bool WriteExportCsv(const TExportTable& table, const QString& fileName, QChar separator, QString& error)
{
    QString out;
    for (const TExportRow& row : table.Rows) {
        const int columns = table.ColumnCount();
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                out += separator;
            QString cell = c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)].Text : QString();
            // Every text but a reading: a unit ID or a title read from a file is outside input too.
            if (c >= static_cast<int>(row.size()) || row[static_cast<std::size_t>(c)].Kind != TExportCellKind::Number)
                cell = report::formulaSafe(cell);
            // Quotes inside a cell are doubled after formulaSafe has seen the plain text: 5"
            // becomes "5""". As each cell is quoted, separators and line breaks within it do not
            // split the row.
            cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            out += QLatin1Char('"') + cell + QLatin1Char('"');
        }
        out += QStringLiteral("\r\n");
    }
    // The byte-order mark tells spreadsheets that the file is UTF-8.
    return SharedFile::write(fileName, "\xEF\xBB\xBF" + out.toUtf8(), error);
}

bool WriteExportHtml(const TExportTable& table, const QString& fileName, QString& error)
{
    QString out = QStringLiteral(
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\"/>\r\n<title>%1</title>\r\n</head>\r\n"
        "<body>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n")
                      .arg(T("Logged Data").toHtmlEscaped());
    const int columns = table.ColumnCount();
    for (const TExportRow& row : table.Rows) {
        out += QStringLiteral("<tr>");
        // Each row is filled up to the full number of columns. Escaping makes a comment such as
        // <b> appear as text instead of acting as markup.
        for (int c = 0; c < columns; ++c)
            out += QStringLiteral("<td>") + xmlSafe(cellOf(row, c)).toHtmlEscaped() + QStringLiteral("</td>");
        out += QStringLiteral("</tr>\r\n");
    }
    out += QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
    return SharedFile::write(fileName, out.toUtf8(), error);
}

bool WriteExportXml(const TExportTable& table, const QString& fileName, QString& error)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    const QString rootTitle = T("Logged Data");
    const QString rowTitle = T("Data Point");
    xml.writeStartElement(XmlName(rootTitle));
    xml.writeAttribute(QStringLiteral("title"), rootTitle);
    QStringList names;
    // The element names are worked out once per column, as the loop below needs them again for
    // each row.
    for (const QString& title : table.ColumnTitles)
        names << XmlName(xmlSafe(title));
    for (const TExportRow& row : table.Rows) {
        // Detail rows become elements of this kind too, and their cells take the names of the grid
        // columns at the same position.
        xml.writeStartElement(XmlName(rowTitle));
        xml.writeAttribute(QStringLiteral("title"), rowTitle);
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const QString& cell = row[static_cast<std::size_t>(c)].Text;
            // Empty cells are left out, so the children of a row have to be told apart by name or
            // title, not by position.
            if (cell.isEmpty())
                continue;
            // A cell beyond the last title has an empty title attribute and the element name "_".
            const QString title = c < names.size() ? xmlSafe(table.ColumnTitles[c]) : QString();
            xml.writeStartElement(c < names.size() ? names[c] : XmlName(title));
            xml.writeAttribute(QStringLiteral("title"), title);
            xml.writeCharacters(xmlSafe(cell));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Checked before writing, so a failed document does not reach the file.
    if (xml.hasError()) {
        error = QStringLiteral("The XML document could not be made.");
        return false;
    }
    return SharedFile::write(fileName, bytes, error);
}

namespace {

// A reading written as a number with as many decimals as the list shows; anything that is not a
// number in the user's format stays text.
std::optional<double> numberOf(const TExportCell& cell, int& decimals)
{
    if (cell.Kind != TExportCellKind::Number)
        return std::nullopt;
    bool ok = false;
    // Parsed in the default locale and as a whole text: one with a unit behind the digits fails
    // and stays text.
    const double v = QLocale().toDouble(cell.Text, &ok);
    if (!ok)
        return std::nullopt;
    // With a decimal comma, "12,50" has its point at index 2 and length 5, so 5 - 2 - 1 = 2
    // decimals. `decimals` is set just when a value is returned.
    const int point = static_cast<int>(cell.Text.indexOf(QLocale().decimalPoint()));
    decimals = point < 0 ? 0 : static_cast<int>(cell.Text.length()) - point - 1;
    return v;
}

}  // namespace

bool WriteExportXlsx(const TExportTable& table, const QString& fileName, QString& error)
{
    return report::saveWorkbook(fileName, [&table](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        std::map<int, lxw_format*> formats;
        const auto formatFor = [&](int decimals) {
            // Formats are kept by number of decimals, so the workbook gets one for each precision
            // in use rather than one per cell. They belong to the workbook, and the map merely
            // points to them.
            auto it = formats.find(decimals);
            if (it != formats.end())
                return it->second;
            lxw_format* f = workbook_add_format(workbook);
            // Two decimals give the pattern "0.00", which keeps trailing zeros visible as in the
            // data list. libxlsxwriter copies the pattern, so the local array may go.
            const QByteArray pattern =
                decimals > 0 ? QByteArray("0.") + QByteArray(decimals, '0') : QByteArray("0");
            format_set_num_format(f, pattern.constData());
            formats[decimals] = f;
            return f;
        };
        lxw_error status = LXW_NO_ERROR;
        // The first failed cell ends both loops, and its status is handed back to saveWorkbook. A
        // row beyond the sheet's limit is reported this way.
        for (std::size_t r = 0; r < table.Rows.size() && status == LXW_NO_ERROR; ++r) {
            const TExportRow& row = table.Rows[r];
            for (std::size_t c = 0; c < row.size() && status == LXW_NO_ERROR; ++c) {
                const TExportCell& cell = row[c];
                // Nothing is written for an empty cell; the others stay in place because row and
                // column are given explicitly.
                if (cell.Text.isEmpty())
                    continue;
                int decimals = 0;
                const auto rowIndex = static_cast<lxw_row_t>(r);
                const auto colIndex = static_cast<lxw_col_t>(c);
                // numberOf sets `decimals` in the condition, before formatFor reads it to choose
                // the format.
                if (const std::optional<double> v = numberOf(cell, decimals))
                    status = worksheet_write_number(sheet, rowIndex, colIndex, *v, formatFor(decimals));
                else
                    status = worksheet_write_string(sheet, rowIndex, colIndex, cell.Text.toUtf8().constData(), nullptr);
            }
        }
        return status;
    }, error);
}

bool WriteExportOdt(const TExportTable& table, const QString& fileName, QString& error)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // insertTable makes no table from zero rows or columns, so an empty export still gets a grid
    // of one cell.
    const int columns = std::max(1, table.ColumnCount());
    const int rows = std::max(1, static_cast<int>(table.Rows.size()));
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    QTextTable* grid = cursor.insertTable(rows, columns, format);
    for (int r = 0; r < static_cast<int>(table.Rows.size()); ++r) {
        const TExportRow& row = table.Rows[static_cast<std::size_t>(r)];
        // ColumnCount is at least the length of each row, so cellAt stays within the grid. Empty
        // cells already exist and need no text.
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            if (!row[static_cast<std::size_t>(c)].Text.isEmpty())
                grid->cellAt(r, c).firstCursorPosition().insertText(row[static_cast<std::size_t>(c)].Text);
    }
    // The document is made in memory and then saved as a whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document)) {
        error = QStringLiteral("The document could not be made.");
        return false;
    }
    return SharedFile::write(fileName, buffer.data(), error);
}

bool WriteExport(const TExportTable& table, const QString& fileName, TExportFormat format, QString& error)
{
    switch (format) {
    case TExportFormat::Spreadsheet: return WriteExportXlsx(table, fileName, error);
    case TExportFormat::Document: return WriteExportOdt(table, fileName, error);
    case TExportFormat::Html: return WriteExportHtml(table, fileName, error);
    case TExportFormat::Xml: return WriteExportXml(table, fileName, error);
    // CSV leaves the switch to share the last line with values outside the enum. The separator
    // follows the user's locale.
    case TExportFormat::Csv: break;
    }
    return WriteExportCsv(table, fileName, CsvSeparator(QLocale()), error);
}

QStringList UnbalanceExportLines(const TVarilog& recording, const TUnbalanceLists& unbalance,
                                 const QString& valueFormat)
{
    const QChar tab = QLatin1Char('\t');
    // The phases named as the data list names its line-to-line columns: channels 1-3, or 4-6 where
    // the line-to-line channels come from those.
    const int first = recording.ChannelSettings.LineToLineOnSlots1to3() ? 1 : 4;
    const auto name = [&recording](int channel) {
        const TChannel& c = recording.Channel(channel);
        return c.CaptionLetter() + c.NumberText();
    };
    QStringList titles{T("Date"), T("Time")};
    // The remainder wraps the last pair round to the first phase: 1->2, 2->3, 3->1, or 4->5, 5->6,
    // 6->4.
    for (int pair = 0; pair < 3; ++pair)
        titles << T("Phase to Phase ") + name(first + pair) + QStringLiteral("->") + name(first + (pair + 1) % 3) +
                      QStringLiteral(" (V)");
    titles << T("Voltage Unbalance (Exact Method)");
    QStringList lines{titles.join(tab)};

    const double firstTime = recording.GetFirstSampleTime();
    const int interval = recording.GetIntervalSeconds();
    // After a fault the exact list is shorter than UnbalanceCount, so its size limits the lines
    // too, and so does each channel below. The inner maximum keeps a negative count from becoming
    // huge in the cast.
    std::size_t count = std::min(static_cast<std::size_t>(std::max(0, unbalance.UnbalanceCount)),
                                 unbalance.UnbalanceExact.size());
    for (const TChannel& c : recording.LineToLine)
        count = std::min(count, c.Avg().size());
    const QString percent = T("%");
    for (std::size_t i = 0; i < count; ++i) {
        const double t = ReadingTime(firstTime, interval, static_cast<int>(i));
        QString line = ShortDateText(t) + tab + LongTimeText(t) + tab;
        for (const TChannel& c : recording.LineToLine)
            line += FormatValue(c.Avg()[i], valueFormat) + tab;
        // Data lines end with a tab while the heading line does not. The percent sign is part of
        // the value's column.
        line += FormatValue(unbalance.UnbalanceExact[i], QStringLiteral("0.00")) + percent + tab;
        lines << line;
    }
    return lines;
}

QStringList TabbedLines(const std::vector<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        // A tab follows each cell, the last one included; a row without cells gives an empty line.
        for (const QString& cell : row)
            line += cell + QLatin1Char('\t');
        lines << line;
    }
    return lines;
}

bool WriteTextLines(const QStringList& lines, const QString& fileName, QString& error)
{
    QByteArray bytes;
    // The text is encoded through CodePage and gets no byte-order mark, unlike the CSV export. The
    // last line ends with a line break too, and an empty list writes an empty file.
    for (const QString& line : lines)
        bytes += CodePage::fromUnicode(line) + "\r\n";
    return SharedFile::write(fileName, bytes, error);
}
