/*
 * Prints the database as a landscape table with one line per record, and a dispatch docket for a
 * single stored record. PrintSummary lends the caller's list to one long-lived form through
 * setData, which also measures the columns, then runs the report and takes the list away again.
 * While the report runs, the data callback picks the next index and the detail band draws it with
 * DetailTexts, the same function whose texts were measured. PrintRecordDocket instead copies one
 * record into a temporary logger and passes it to PrintDocket.
 */
#include "reports/DatabaseSummaryReport.h"

#include "common/AppContext.h"
#include "common/ProductInfo.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "database/DatabaseView.h"
#include "logger/Varilogger.h"
#include "reports/DispatchDocket.h"
#include "reports/ReportBlocks.h"
#include "reports/ReportSettings.h"

#include <array>

namespace {

// Landscape, so that the address fits on the line. Each column is as wide as its caption or the
// widest value it prints, whichever is wider; the address takes what is left of the line.
constexpr std::array<const char*, 10> Captions{TEXT_NOOP("Serial No:"), TEXT_NOOP("Model No:"), TEXT_NOOP("Frequency:"),
                                               TEXT_NOOP("Status:"),    TEXT_NOOP("Sent:"),     TEXT_NOOP("Due/In:"),
                                               TEXT_NOOP("Reminder:"),  TEXT_NOOP("Name:"),     TEXT_NOOP("Phone:"),
                                               TEXT_NOOP("Address:")};
// The last index of Captions. The measuring loop stops before it, so a new column has to go in
// front of the address and this index has to move with it.
constexpr int AddressColumn = 9;
constexpr double DetailHeight = 12;
constexpr double ColumnGap = 4;

// Takes fractional sizes because the table prints at 7.5 points, which the integer setPointSize
// could not hold.
QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Prefers the clock of the application context and falls back to the system clock when none is
// set.
double now()
{
    const AppContext& ctx = AppContext::current();
    return ctx.clock ? ctx.clock->now() : AppContext::systemClock().now();
}

} // namespace

TfrmReportDBList::TfrmReportDBList()
{
    PageOrientation = report::Orientation::Landscape;
    beforePrint = [this] { qrptDBListBeforePrint(); };
    onNeedData = [this] { return qrptDBListNeedData(); };

    addBand(report::BandKind::PageHeader, 96, [this](report::BandCanvas& c) {
        if (!m_logo.isNull())
            c.image(QRectF(0, 0, 110, 60), m_logo, m_stretchLogo);
        c.setFont(font(16, true));
        // Leaving 120 points free on both sides keeps the title centred on the page while clearing
        // the logo, which ends at 110.
        c.text(QRectF(120, 0, c.width() - 240, 26), lblGraphTitle, Qt::AlignCenter);
        c.setFont(font(8));
        c.text(QRectF(120, 26, c.width() - 240, 12),
               QStringLiteral("%1 %2 - %3").arg(QLatin1String(ProductInfo::Name), QLatin1String(ProductInfo::Year),
                                                QLatin1String(ProductInfo::MakerCompany)),
               Qt::AlignCenter);
        c.text(QRectF(120, 38, c.width() - 240, 12), QLatin1String(ProductInfo::MakerWeb), Qt::AlignCenter);
        c.text(QRectF(c.width() - 160, 0, 160, 12), lblQVVersion, Qt::AlignRight | Qt::AlignVCenter);
        c.line(QPointF(0, 66), QPointF(c.width(), 66), QPen(Qt::black, 1));
        c.setFont(font(7.5, true));
        for (int i = 0; i < int(Captions.size()); ++i)
            c.text(QRectF(m_columns.left(i), 70, columnWidth(i, c.width()), 14), Translate(Captions[size_t(i)]));
        c.line(QPointF(0, 88), QPointF(c.width(), 88), QPen(Qt::black, 1));
    }, QStringLiteral("Header"));

    addBand(report::BandKind::Detail, DetailHeight, [this](report::BandCanvas& c) {
        c.setFont(font(7.5));
        const QStringList texts = DetailTexts(m_printing);
        // The text box ends 2 points (half of ColumnGap) before the next column, so neighbouring
        // values do not touch. value(i) gives an empty string where DetailTexts returned no texts,
        // while plain indexing would run past the end.
        for (int i = 0; i < int(Captions.size()); ++i)
            c.text(QRectF(m_columns.left(i), 0, columnWidth(i, c.width()) - ColumnGap / 2, DetailHeight), texts.value(i));
    }, QStringLiteral("Record"));

    addBand(report::BandKind::PageFooter, 20, [](report::BandCanvas& c) {
        c.setFont(font(8));
        c.pageNumberText(QRectF(0, 4, c.width(), 14), Translate("Page ") + QStringLiteral("%1"),
                         Qt::AlignRight | Qt::AlignVCenter);
    }, QStringLiteral("Footer"));
}

// Keeps only the pointer, so the list must outlive the report run. The latest indexes and the time
// have to be stored before the measuring loop, because DetailTexts uses them to choose between
// "OVERDUE" and the ordinary status, and the two can differ in width.
void TfrmReportDBList::setData(const QList<TDBRec>* list, const QStringList& latestIndexes, double now)
{
    m_list = list;
    m_latest.clear();
    for (const QString& index : latestIndexes)
        m_latest.insert(index.toInt());
    m_now = now;
    ExpectedRecords = list ? int(list->size()) : 0;
    // These are the fonts the header and detail bands draw with; a change of size there has to be
    // made here too, or the columns no longer fit.
    m_columns = report::ColumnWidths(int(Captions.size()), font(7.5, true), font(7.5), ColumnGap);
    for (int i = 0; i < int(Captions.size()); ++i)
        m_columns.heading(i, Translate(Captions[size_t(i)]));
    // A null list leaves the columns fitted to the captions alone.
    for (int index = 0; list && index < list->size(); ++index) {
        const QStringList texts = DetailTexts(index);
        for (int i = 0; i < AddressColumn; ++i)
            m_columns.text(i, texts.value(i));
    }
}

double TfrmReportDBList::columnWidth(int column, double lineWidth) const
{
    // The address runs to the end of the line, but never gets less than its caption's width, even
    // when the other columns have used up the line.
    return column == AddressColumn ? std::max(lineWidth - m_columns.left(column), m_columns.width(column))
                                   : m_columns.width(column);
}

// Runs before each generation, so a repeated run starts again from the first record and with a
// newly loaded logo. The image is filled first because a new QImage holds undefined pixels.
void TfrmReportDBList::qrptDBListBeforePrint()
{
    m_logo = QImage(220, 150, QImage::Format_RGB32);
    m_logo.fill(Qt::white);
    m_stretchLogo = LoadCompanyLogo(m_logo);
    CurrentRecord = 0;
}

bool TfrmReportDBList::qrptDBListNeedData()
{
    if (!m_list || CurrentRecord >= m_list->size())
        return false;
    // CurrentRecord is already one ahead when the detail band draws: for the first record
    // m_printing is 0 and CurrentRecord 1. The band must therefore use m_printing.
    m_printing = CurrentRecord++;
    return true;
}

// The order must match Captions. Cutting the name to 23 characters and the phone to 18 also limits
// how wide those columns can become, since the cut texts are what setData measures. The index is
// needed as well as the record, because m_latest holds positions in the list.
QStringList TfrmReportDBList::DetailTexts(int index) const
{
    if (!m_list || index < 0 || index >= m_list->size())
        return {};
    const TDBRec& rec = (*m_list)[index];
    const QString status = DBView::IsOverdue(rec, m_latest.contains(index), m_now)
                               ? Translate("OVERDUE")
                               : DBView::StatusText(rec);
    return {TDBRec::GetSerialNo(rec), DBView::ModelText(rec),    DBView::FrequencyText(rec),
            status,                   DBView::SentText(rec),     DBView::DueText(rec),
            DBView::ReminderText(rec), rec.CustomerName.left(23), rec.CustomerPhone.left(18),
            DBView::AddressText(rec).left(50)};
}

// Made on the first call and never deleted, so its address stays valid. The paper setting is read
// here on that first call only.
TfrmReportDBList& frmReportDBList()
{
    static TfrmReportDBList* form = [] {
        auto* made = new TfrmReportDBList;
        if (const TSystemSettings* settings = AppContext::current().settings)
            made->Paper = PaperFromSetting(settings->PaperSize);
        return made;
    }();
    return *form;
}

void PrintSummary(const QList<TDBRec>& list, const QStringList& latestIndexes, bool preview)
{
    TfrmReportDBList& form = frmReportDBList();
    form.lblQVVersion = QStringLiteral("2009 v5.2.0 Build 0219");
    form.lblGraphTitle = Translate("Quorvane Database Summary");
    form.ReportTitle = form.lblGraphTitle;
    form.setData(&list, latestIndexes, now());
    RunReport(form, preview);
    // The form outlives this call but the list belongs to the caller, so the pointer is dropped
    // once the report has run. This also sets the record count back to 0.
    form.setData(nullptr, {}, 0);
}

// Joins the parts with commas into one line. The mains frequency is worked out from the unit ID,
// while the date is the record's sent date.
QString RecordDocketSummary(const TDBRec& rec)
{
    return Translate("Serial No") + QLatin1Char(' ') + TDBRec::GetSerialNo(rec) + QStringLiteral(", ")
           + Translate("Model No") + QLatin1Char(' ') + DBView::ModelText(rec) + QStringLiteral(", ")
           + MainsFrequencyFromSerialNo(rec.UnitID) + QStringLiteral(", ") + Translate("Setup at")
           + QLatin1Char(' ') + DBView::RecordDateTimeText(rec.SentDate);
}

void PrintRecordDocket(const QList<TDBRec>& list, int index, bool preview)
{
    if (index < 0 || index >= list.size())
        return;
    const TDBRec& rec = list[index];
    // A local logger is enough, as PrintDocket copies the texts it needs into its own form.
    // Address lines are cut to 55 characters here and to 30 when the docket is filled.
    TVarilog logger;
    logger.SetName(rec.CustomerName);
    logger.SetAddress(rec.CustomerAddress1.left(55), rec.CustomerAddress2.left(55), rec.CustomerAddress3.left(55),
                      rec.CustomerAddress4.left(55), rec.CustomerAddress5.left(55));
    logger.SetRefNo(rec.CustomerRefNo);
    logger.UnitID = rec.UnitID;
    logger.RefDateAndTime = rec.SentDate;
    // Whether this line is printed depends on the PrintSetupSummary option in the docket's
    // settings file.
    logger.SetupSummary = RecordDocketSummary(rec);
    PrintDocket(AppContext::current().DocsDir, QStringLiteral("Docket.ini"), logger, preview);
}
