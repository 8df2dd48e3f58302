#include "reports/DatabaseSummaryReport.h"

#include "common/AppContext.h"
#include "common/DateTexts.h"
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

struct Column {
    const char* caption;
    double width;  // points
};
// Landscape, so that the address fits on the line.
constexpr std::array<Column, 10> Columns{{{TEXT_NOOP("Serial No:"), 48},
                                          {TEXT_NOOP("Model No:"), 100},
                                          {TEXT_NOOP("Frequency:"), 56},
                                          {TEXT_NOOP("Status:"), 52},
                                          {TEXT_NOOP("Sent:"), 50},
                                          {TEXT_NOOP("Due/In:"), 50},
                                          {TEXT_NOOP("Reminder:"), 50},
                                          {TEXT_NOOP("Name:"), 105},
                                          {TEXT_NOOP("Phone:"), 80},
                                          {TEXT_NOOP("Address:"), 189}}};
constexpr double DetailHeight = 12;

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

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
        double x = 0;
        for (const Column& col : Columns) {
            c.text(QRectF(x, 70, col.width, 14), Translate(col.caption));
            x += col.width;
        }
        c.line(QPointF(0, 88), QPointF(c.width(), 88), QPen(Qt::black, 1));
    }, QStringLiteral("Header"));

    addBand(report::BandKind::Detail, DetailHeight, [this](report::BandCanvas& c) {
        c.setFont(font(7.5));
        const QStringList texts = DetailTexts(m_printing);
        double x = 0;
        for (size_t i = 0; i < Columns.size(); ++i) {
            c.text(QRectF(x, 0, Columns[i].width - 2, DetailHeight), texts.value(int(i)));
            x += Columns[i].width;
        }
    }, QStringLiteral("Record"));

    addBand(report::BandKind::PageFooter, 20, [](report::BandCanvas& c) {
        c.setFont(font(8));
        c.pageNumberText(QRectF(0, 4, c.width(), 14), Translate("Page ") + QStringLiteral("%1"),
                         Qt::AlignRight | Qt::AlignVCenter);
    }, QStringLiteral("Footer"));
}

void TfrmReportDBList::setData(const QList<TDBRec>* list, QStringList latestIndexes, double now)
{
    m_list = list;
    m_latestIndexes = std::move(latestIndexes);
    m_now = now;
    ExpectedRecords = list ? int(list->size()) : 0;
}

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
    m_printing = CurrentRecord++;
    return true;
}

QStringList TfrmReportDBList::DetailTexts(int index) const
{
    if (!m_list || index < 0 || index >= m_list->size())
        return {};
    const TDBRec& rec = (*m_list)[index];
    const QString status = DBView::IsOverdue(rec, index, m_latestIndexes, m_now)
                               ? Translate("OVERDUE").left(10)
                               : DBView::StatusText(rec);
    return {TDBRec::GetSerialNo(rec), DBView::ModelText(rec),    DBView::FrequencyText(rec),
            status,                   DBView::SentText(rec),     DBView::DueText(rec),
            DBView::ReminderText(rec), rec.CustomerName.left(23), rec.CustomerPhone.left(18),
            DBView::AddressText(rec).left(50)};
}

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
    form.setData(nullptr, {}, 0);
}

QString RecordDocketSummary(const TDBRec& rec)
{
    return Translate("Serial No") + QLatin1Char(' ') + TDBRec::GetSerialNo(rec) + QStringLiteral(", ")
           + Translate("Model No") + QLatin1Char(' ') + DBView::ModelText(rec) + QStringLiteral(", ")
           + MainsFrequencyFromSerialNo(rec.UnitID) + QStringLiteral(", ") + Translate("Setup at")
           + QLatin1Char(' ') + DateTimeText(rec.SentDate);
}

void PrintRecordDocket(const QList<TDBRec>& list, int index, bool preview)
{
    if (index < 0 || index >= list.size())
        return;
    const TDBRec& rec = list[index];
    TVarilog logger;
    logger.SetName(rec.CustomerName);
    logger.SetAddress(rec.CustomerAddress1.left(55), rec.CustomerAddress2.left(55), rec.CustomerAddress3.left(55),
                      rec.CustomerAddress4.left(55), rec.CustomerAddress5.left(55));
    logger.SetRefNo(rec.CustomerRefNo);
    logger.UnitID = rec.UnitID;
    logger.RefDateAndTime = rec.SentDate;
    logger.SetupSummary = RecordDocketSummary(rec);
    PrintDocket(AppContext::current().DocsDir, QStringLiteral("Docket.ini"), logger, preview);
}
