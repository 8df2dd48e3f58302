#pragma once

#include "common/Utility.h"
#include "viewer/DataListModel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class QLocale;
class TVarilog;
struct TChildState;
struct TUnbalanceLists;

// The exports of a recording window: the data list with the recording's details ahead of it in one
// of five formats, and the unbalance and duration tables as tab-separated text. The tables are
// built here from the recording and the window's state; the writers only know cells.

// One cell of an exported table. Text that came with the recording (comments, customer fields) is
// marked. Readings are marked as numbers, so the spreadsheet gets them as numbers; every other
// cell is plain text. No text cell is ever read as a formula: the spreadsheet gets texts as
// strings, and CSV neutralises a formula prefix in every cell but a reading.
enum class TExportCellKind { Text, Number, FromRecording };
struct TExportCell {
    QString Text;
    TExportCellKind Kind = TExportCellKind::Text;
};
using TExportRow = std::vector<TExportCell>;

struct TExportTable {
    std::vector<TExportRow> Rows;
    // The data list's titles of the columns kept, in order: the XML element of each column.
    QStringList ColumnTitles;

    int ColumnCount() const;
};

enum class TExportFormat { Spreadsheet, Document, Html, Csv, Xml };

// The save dialog's filter, spreadsheet first and CSV fourth; the entry of one format (the dialog
// opens on CSV's) and the format an entry chooses (an unknown one: CSV).
QString ExportDataFilter();
QString ExportFilterEntry(TExportFormat format);
TExportFormat ExportFormatOfFilterEntry(const QString& entry);
QString ExportFormatSuffix(TExportFormat format);
// The file name with its extension, if it has one, replaced by the format's.
QString WithReplacedExportSuffix(const QString& fileName, TExportFormat format);

// The name offered for an export: the name part of the recording's file with `extension` (".csv",
// ".txt") in place of its own; the extension alone for a recording without a file name.
QString ProposedExportName(const QString& recordingFileName, const QString& extension);

// The serial number in a unit ID (positions 10-14); empty when the ID is shorter than that.
QString SerialNumberOfUnitID(const QString& unitID);
// Logger types of two units, whose recordings carry a second unit ID.
bool HasSecondUnit(TLoggerType loggerType);

// What the Power and Energy tabs show that the details block repeats. An empty optional is an
// edit or label the tab does not show.
struct TExportPowerDetails {
    bool PowerCapable = false;
    std::optional<double> PowerVoltage;
    std::optional<QString> PowerFactor;
    std::optional<double> EnergyCost;
    bool EnergyTotalShown = false;
    QString EnergyTotal;
    QString EnergyTotalCost;
    std::array<std::optional<QString>, 6> PowerTitles;
    std::array<std::optional<QString>, 6> EnergyTitles;
    std::optional<QString> EnergyTotalTitle;
};

// The details rows (label, value) put ahead of the data list.
std::vector<TExportRow> ExportDetailsRows(const TVarilog& recording, TLoggerType loggerType,
                                          const TExportPowerDetails& power);

// The details rows, then the data list's title row and one row per reading, with the columns the
// list shows (width above 0) only.
TExportTable DataExportTable(const TVarilog& recording, const TChildState& state, const TDataListWidths& widths,
                             const TExportPowerDetails& power);

// CSV separator: ";" where the decimal separator is ",", else ",".
QChar CsvSeparator(const QLocale& locale);
// An XML element name made from a title: each run of characters other than letters, digits, "-",
// "_" and "." becomes one "_", and "_" goes in front of a name that begins otherwise than with a
// letter or "_".
QString XmlName(const QString& title);

// Writers. Each writes the whole file or nothing (an existing file stays as it was) and gives the
// reason of a failure in `error`.
bool WriteExportCsv(const TExportTable& table, const QString& fileName, QChar separator, QString& error);
bool WriteExportHtml(const TExportTable& table, const QString& fileName, QString& error);
bool WriteExportXml(const TExportTable& table, const QString& fileName, QString& error);
bool WriteExportXlsx(const TExportTable& table, const QString& fileName, QString& error);
bool WriteExportOdt(const TExportTable& table, const QString& fileName, QString& error);
bool WriteExport(const TExportTable& table, const QString& fileName, TExportFormat format, QString& error);

// The voltage-unbalance file: the title line, then one line per reading, every field of it
// followed by a tab.
QStringList UnbalanceExportLines(const TVarilog& recording, const TUnbalanceLists& unbalance,
                                 const QString& valueFormat);
// One line per row of cells, every cell followed by a tab.
QStringList TabbedLines(const std::vector<QStringList>& rows);
// Lines ended by CR LF, in the program's 8-bit code page.
bool WriteTextLines(const QStringList& lines, const QString& fileName, QString& error);
