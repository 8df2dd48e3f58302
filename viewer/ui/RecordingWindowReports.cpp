// The reports of a recording window: the print selection and the eight print and preview
// operations, each filling one report form from the window and its recording.
#include "viewer/ui/RecordingWindow.h"

#include "common/DateTexts.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "reports/RecordingReports.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "reports/ui/PrintingMessage.h"
#include "viewer/StatisticsChart.h"
#include "viewer/TimeGraphPainter.h"
#include "viewer/ui/DurationTab.h"
#include "viewer/ui/StatisticsTab.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTimeEdit>
#include <cmath>
#include <functional>
#include <qcustomplot.h>

namespace {

// Translates at the moment of the call, so texts marked with TEXT_NOOP can be passed around until
// one of them is needed.
QString T(const char* text)
{
    return Translate(text);
}

void processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Last step of the print operations, so the form must be completely filled before it gets here. A
// preview is followed by one round of event handling, so that pending repaints are done before the
// next report of a series begins.
void run(report::Report& form, bool preview)
{
    if (preview) {
        form.previewModal();
        processEvents();
    } else {
        form.print();
    }
}

// Takes the three texts untranslated and translates the chosen one. Kind 1 gives the current text,
// kind 2 the text for both, and any other value, 0 for example, the voltage text.
QString graphKindText(int kind, const char* current, const char* both, const char* voltage)
{
    return kind == 1 ? T(current) : kind == 2 ? T(both) : T(voltage);
}

QImage reportBitmap(QSize size)
{
    // A QImage made from a size starts with undefined pixels, so the fill is needed before a chart
    // is drawn on it or the bitmap is used blank.
    QImage bitmap(size, QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    return bitmap;
}

bool hasLineToLine(const TVarilog& r)
{
    // One group of slots is enough: a recording with line-to-line data on slots 4 to 6 alone
    // qualifies too.
    return r.ChannelSettings.LineToLineOnSlots1to3() || r.ChannelSettings.LineToLineOnSlots4to6();
}

// The models whose recordings have the information a report needs, one "- " line each.
QString modelLines(bool power)
{
    const char* threePhase[] = {TEXT_NOOP("- Varilog Three Phase Voltage Logger"), TEXT_NOOP("- Varilog Six Channel Logger (voltage unit)"),
                                TEXT_NOOP("- Varilog Three Phase Voltage and Current Logger")};
    const char* powerModels[] = {TEXT_NOOP("- Varilog Voltage and Current Logger"), TEXT_NOOP("- Varilog Three Phase Current Logger"),
                                 TEXT_NOOP("- Varilog Six Channel Logger"), TEXT_NOOP("- Varilog Three Phase Voltage and Current Logger")};
    QStringList lines;
    if (power)
        for (const char* l : powerModels)
            lines << T(l);
    else
        for (const char* l : threePhase)
            lines << T(l);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QImage TFormChild::reportTimeGraph(QSize size)
{
    QImage bitmap = reportBitmap(size);
    QPainter p(&bitmap);
    // The margins are measured with the painter of this bitmap, because text can have another size
    // here than on the screen.
    const TGraphMargins margins = ReportGraphMargins(p.fontMetrics(), Recording->FullScale);
    DrawTimeGraph(p, bitmap.width(), bitmap.height(), margins, true, *this, *Recording,
                  TimeGraphStyleFrom(ViewerSettings()));
    return bitmap;
}

// Draws the same chart as the statistics tab at the report's size. The margins stay in the local
// frame, whereas RenderStatistics also stores them in the window for the mouse.
QImage TFormChild::reportStatistics(QSize size)
{
    QImage bitmap = reportBitmap(size);
    QPainter p(&bitmap);
    const QFontMetrics fm = p.fontMetrics();
    TStatisticsFrame frame;
    frame.Width = bitmap.width();
    frame.Height = bitmap.height();
    frame.MarginRight = fm.horizontalAdvance(QStringLiteral("XX/XX/XX"));
    frame.MarginLeft = fm.horizontalAdvance(QStringLiteral("XXXXXX"));
    // Three text lines are kept free below the plot and one above: a line height of 15 pixels
    // gives 45 and 15.
    frame.MarginBottom = 3 * fm.height();
    frame.MarginTop = fm.height();
    frame.Printing = true;
    DrawStatistics(p, frame, *this, *Recording, StatisticsStyleFrom(ViewerSettings()));
    return bitmap;
}

TReportStatistics TFormChild::reportStatisticsLabels() const
{
    const TStatisticsTab* stats = FindView<TStatisticsTab>();
    // A missing tab, a missing list and an index of -1 (nothing chosen) all count as the first
    // entry, so the labels can be filled without the statistics tab.
    const bool firstEntry = !stats || !stats->cboStatsChannel || stats->cboStatsChannel->currentIndex() <= 0;
    const QString variance = stats && stats->lblStatsNominalVariance ? stats->lblStatsNominalVariance->text() : QString();
    return FillStatisticsLabels(*Recording, ValueFormat, firstEntry, variance, ViewerSettings());
}

void TFormChild::PrintTimeGraph(bool Preview)
{
    const QString title = graphKindText(GraphKind(), TEXT_NOOP("Quorvane Current/Time Graph"),
                                        TEXT_NOOP("Quorvane Voltage and Current/Time Graph"), TEXT_NOOP("Quorvane Voltage/Time Graph"));
    TfrmVLGraph& form = frmVLGraph();
    form.Header = FillReportHeader(title, *Recording);
    form.ReportTitle = title;
    // The form states the size of its picture, and the graph is drawn at that size instead of
    // being copied from the screen.
    form.GraphBitmap = reportTimeGraph(form.imgGraph);
    run(form, Preview);
}

void TFormChild::PrintStatistics(bool Preview)
{
    const QString title = T("Quorvane Statistics");
    TfrmVLStats& form = frmVLStats();
    form.Header = FillReportHeader(title, *Recording);
    form.ReportTitle = title;
    form.Statistics = reportStatisticsLabels();
    form.GraphBitmap = reportStatistics(form.imgGraph);
    run(form, Preview);
}

void TFormChild::PrintAllInOne(bool Preview)
{
    // SlotEnabled counts from 0, so index 5 is the sixth slot. With it in use the user is reminded
    // of the choices made in the graph and statistics tabs, for a preview as well as for printing.
    if (Recording->ChannelSettings.SlotEnabled[5]) {
        const TStatisticsTab* stats = FindView<TStatisticsTab>();
        const QString choice = stats && stats->cboStatsChannel ? stats->cboStatsChannel->currentText() : QString();
        const QString text = T("You have chosen to Print/Preview the All in One Summary with:") + QStringLiteral("\n\n") +
                             T("- Your selection of Voltage/Current Channels from the Graph section") +
                             QStringLiteral("\n- ") + choice + QStringLiteral("\n\n") +
                             T("If you would like to change these options, please select 'No' and return to the "
                               "Graphs and Statistics sections to change your selection.") +
                             QStringLiteral("\n\n") + T("Would you like to proceed?");
        // Any answer but Yes ends the operation before the form is touched.
        if (MessageDlgEx(text, MsgIcon::Information, MsgButtons::YesNo, this) != MsgResult::Yes)
            return;
    }
    const QString title = T("Quorvane All in One Summary");
    TfrmVLAllInOne& form = frmVLAllInOne();
    form.Header = FillReportHeader(title, *Recording);
    form.ReportTitle = title;
    form.GraphBitmap = reportTimeGraph(form.imgGraph);
    form.StatsBitmap = reportStatistics(form.imgStats);
    form.Statistics = reportStatisticsLabels();
    form.lblNotes = FillNotes(Recording->Notes);
    run(form, Preview);
}

void TFormChild::PrintDataList(bool Preview, int FirstReading, int LastReading)
{
    const int pages = DataListPageEstimate(FirstReading, LastReading);
    // The question comes from six pages on: an estimate of 5 prints at once, 6 asks first. A
    // preview uses no paper and skips it.
    if (pages >= 6 && !Preview) {
        const QString text = T("Printing the Data List will create approximately") + QLatin1Char(' ') +
                             QString::number(pages) + QLatin1Char(' ') + T("pages.  Are you sure you want to do this?");
        if (MessageDlgEx(text, MsgIcon::Question, MsgButtons::YesNo, this) != MsgResult::Yes)
            return;
    }
    const QString title = T("Quorvane Data List");
    TfrmVLDataList& form = frmVLDataList();
    form.Header = FillReportHeader(title, *Recording);
    form.ReportTitle = title;
    form.FirstReading = FirstReading;
    form.LastReading = LastReading;
    // This form gets the recording itself and a range of readings instead of a finished picture,
    // so the recording must stay in place until run returns.
    form.Recording = Recording;
    // The phase limits always come from the phase view, the line-to-line limits from the
    // line-to-line view, whichever of the two is on screen.
    TChannelSettings& cs = Recording->ChannelSettings;
    // UpperTolerance and LowerTolerance belong to the view on screen, so they fill one pair of
    // limits and the channel settings supply the other. With the line-to-line view on and
    // UpperTolerance at 440, LineUpperLimit becomes 440 and UpperLimit comes from cs.
    if (cs.LineToLineView) {
        form.UpperLimit = cs.UpperLimit();
        form.LowerLimit = cs.LowerLimit();
        form.LineUpperLimit = UpperTolerance;
        form.LineLowerLimit = LowerTolerance;
    } else {
        form.UpperLimit = UpperTolerance;
        form.LowerLimit = LowerTolerance;
        form.LineUpperLimit = cs.LineUpperLimit();
        form.LineLowerLimit = cs.LineLowerLimit();
    }
    run(form, Preview);
}

void TFormChild::PrintDurationList(bool Preview)
{
    const QString title = T("Quorvane Duration");
    TfrmVLDurationList& form = frmVLDurationList();
    form.Header = FillReportHeader(title, *Recording);
    form.ReportTitle = title;
    std::vector<QStringList> rows;
    if (const TDurationTab* grid = FindView<TDurationTab>())
        for (int row = 0; row < grid->RowCount(); ++row) {
            QStringList cells;
            // Cell takes the column first, then the row. The texts are copied as the tab holds
            // them, so the report calculates nothing itself.
            for (int column = 0; column < grid->ColumnCount(); ++column)
                cells << grid->Cell(column, row);
            rows.push_back(cells);
        }
    if (rows.empty())
        rows.push_back({});  // the heading row alone
    // Index 0 holds the headings, so the data begin at row 1.
    form.StartRow = 1;
    form.CurrentRow = 1;
    // The form gets the address of a local vector, so run must be finished with the rows when it
    // returns.
    form.SourceGrid = &rows;
    const int kind = GraphKind();
    form.qrlblVoltageLabel = graphKindText(kind, TEXT_NOOP("Current"), TEXT_NOOP("Voltage and Current"), TEXT_NOOP("Voltage"));
    // Joined from three parts; a voltage graph gives "Percent Duration < V" before translation.
    form.qrlblPercentDurationLessThanLabel =
        T("Percent Duration") + QStringLiteral(" < ") + graphKindText(kind, TEXT_NOOP("A"), TEXT_NOOP("V or A"), TEXT_NOOP("V"));
    run(form, Preview);
    form.SourceGrid = nullptr;  // the rows go with this call
}

// Guards the unbalance, power and energy reports. When the condition fails, the user sees the lead
// sentence followed by the fitting models, and the caller returns without touching its form.
bool TFormChild::reportAvailable(bool condition, const char* lead, bool power)
{
    if (condition)
        return true;
    ShowMessageDlg(T(lead) + QLatin1Char('\n') + modelLines(power), this);
    return false;
}

void TFormChild::PrintUnbalanceGraph(bool Preview)
{
    if (!reportAvailable(hasLineToLine(*Recording),
                         TEXT_NOOP("The Voltage Unbalance information is only available when viewing 3-Phase data from an:"),
                         false))
        return;
    TfrmVLUnbalance& form = frmVLUnbalance();
    form.Header = FillReportHeader(T("Quorvane Voltage Unbalance Graph"), *Recording);
    form.ReportTitle.clear();  // the preview keeps the caption "Report Preview"
    // The picture is taken from the chart on the tab, unlike the time graph, which is drawn afresh
    // for its report.
    form.GraphBitmap = reportChart(ChildTab::VoltageUnbalance, form.imgGraph);
    fillUnbalanceReport(form);
    run(form, Preview);
}

void TFormChild::PrintPowerGraph(bool Preview)
{
    // ShowPrintDialog already leaves this step out for a recording without power data; the check
    // here covers direct calls.
    if (!reportAvailable(Recording->ChannelSettings.PowerCapable,
                         TEXT_NOOP("The Power information is only available when viewing data from an:"), true))
        return;
    TfrmVLPower& form = frmVLPower();
    form.Header = FillReportHeader(T("Quorvane Power Graph"), *Recording);
    form.ReportTitle.clear();
    form.GraphBitmap = reportChart(ChildTab::Power, form.imgGraph);
    fillPowerReport(form);
    run(form, Preview);
}

void TFormChild::PrintEnergyGraph(bool Preview)
{
    if (!reportAvailable(Recording->ChannelSettings.PowerCapable,
                         TEXT_NOOP("The Energy information is only available when viewing data from an:"), true))
        return;
    TfrmVLEnergy& form = frmVLEnergy();
    form.Header = FillReportHeader(T("Quorvane Energy Graph"), *Recording);
    form.ReportTitle.clear();
    form.GraphBitmap = reportChart(ChildTab::Energy, form.imgGraph);
    fillEnergyReport(form);
    run(form, Preview);
}

void TFormChild::ShowPrintDialog()
{
    TDialogPrintouts* dlg = DialogPrintouts;
    if (!dlg)
        return;
    const int kind = GraphKind();
    // The dialog is not created here and can still hold the state of an earlier showing, so its
    // items are set again before it opens.
    dlg->grpStatistics->setEnabled(true);
    dlg->Image2->show();
    dlg->Shape2->show();
    dlg->Image6->hide();
    dlg->Shape6->hide();
    dlg->lblStatistics->setText(T("Print the statistics chart and statistical measures calculated"));
    dlg->grpAllInOneSummary->setEnabled(true);
    dlg->chkOutOfToleranceInRed->setEnabled(true);
    dlg->chkOutOfToleranceInRedDontAsk->setEnabled(true);
    const QString graphName = graphKindText(kind, TEXT_NOOP("Current/Time Graph"), TEXT_NOOP("Voltage and Current/Time Graph"), TEXT_NOOP("Voltage/Time Graph"));
    dlg->chkVoltageTimeGraph->setText(graphName);
    dlg->lblVoltageTimeGraph->setText(
        graphKindText(kind, TEXT_NOOP("Print the current/time graph of the area currently shown on screen"),
                      TEXT_NOOP("Print the voltage and current/time graph of the area currently shown on screen"),
                      TEXT_NOOP("Print the voltage/time graph of the area currently shown on screen")));
    const bool lineToLine = hasLineToLine(*Recording);
    const bool power = Recording->ChannelSettings.PowerCapable;
    dlg->grpUnbalance->setEnabled(lineToLine);
    dlg->grpPower->setEnabled(power);
    dlg->grpEnergy->setEnabled(power);

    const double first = Recording->GetFirstSampleTime();
    const double last = Recording->GetLastSampleTime();
    const QDateTime firstAt = DateTimeFromDays(first);
    const QDateTime lastAt = DateTimeFromDays(last);
    {
        // Filling the pickers is not the user choosing a range.
        const bool selected = dlg->radioSelected->isChecked();
        dlg->startDate->setDate(firstAt.date());
        dlg->startTime->setTime(firstAt.time());
        dlg->stopDate->setDate(lastAt.date());
        dlg->stopTime->setTime(lastAt.time());
        // The choice was noted before the pickers were filled, because setting them can switch the
        // dialog to the selected range. If no range had been chosen by then, printing everything
        // is put back.
        if (!selected)
            dlg->radioAll->setChecked(true);
    }
    const TChannel* slot1 = Recording->ChannelSettings.GetChannel1();
    // The number of readings is taken from slot 1; without a channel there it is 0.
    const int validCount = slot1 ? slot1->ValidCount : 0;

    if (dlg->exec() != QDialog::Accepted)
        return;
    const bool preview = dlg->Preview;
    const auto pickerDays = [](const QDateEdit* date, const QTimeEdit* time) {
        return DaysFromDateTime(QDateTime(date->date(), time->time()));
    };
    const std::optional<TReadingRange> range =
        PrintReadingRange(dlg->radioAll->isChecked(), pickerDays(dlg->startDate, dlg->startTime),
                          pickerDays(dlg->stopDate, dlg->stopTime), first, last, validCount);
    // An empty result stops the whole job, including the reports that do not use the range.
    if (!range) {
        MessageDlgEx(T("Sorry, range specified is invalid"), MsgIcon::Error, MsgButtons::OK, this);
        return;
    }

    // Gives the closed dialog a chance to leave the screen before the message appears and the
    // reports begin.
    processEvents();
    TfmPrintingMessage* message = fmPrintingMessage;
    if (message)
        message->show();
    // The destructor hides the message whichever way the method is left, also when a report
    // throws. The window is hidden and not deleted, as it was not created here.
    struct CloseMessage {
        TfmPrintingMessage* m;
        ~CloseMessage()
        {
            if (m)
                m->hide();
        }
    } closeMessage{message};
    const auto step = [&](QCheckBox* box, const QString& name, const std::function<void()>& operation) {
        // In Qt a widget is also disabled when its parent is, so a box still ticked from an
        // earlier recording is passed over while its group is greyed.
        if (!box->isChecked() || !box->isEnabled())
            return;
        if (message)
            message->lblPrinting->setText(name);
        // The operation holds up the event loop, so the new name has to be painted before it
        // starts.
        processEvents();
        operation();
    };
    step(dlg->chkVoltageTimeGraph, graphName, [&] { PrintTimeGraph(preview); });
    step(dlg->chkStatistics, T("Statistics"), [&] { PrintStatistics(preview); });
    step(dlg->chkAllInOne, T("All in One Summary"), [&] { PrintAllInOne(preview); });
    step(dlg->chkDataList, T("Data List"), [&] { PrintDataList(preview, range->First, range->Last); });
    step(dlg->chkDuration, T("Duration"), [&] { PrintDurationList(preview); });
    if (lineToLine)
        step(dlg->chkUnbalance, T("Voltage Unbalance Graph"), [&] { PrintUnbalanceGraph(preview); });
    if (power) {
        step(dlg->chkPower, T("Power Graph"), [&] { PrintPowerGraph(preview); });
        step(dlg->chkEnergy, T("Energy Graph"), [&] { PrintEnergyGraph(preview); });
    }
}

// --- The power-quality tabs, read by their object names ------------------------------------------

QImage TFormChild::reportChart(ChildTab tab, QSize size) const
{
    QWidget* page = TabPage(tab);
    auto* chart = page ? page->findChild<QCustomPlot*>() : nullptr;
    // A missing page or chart yields a white picture of the requested size, so the report can
    // still be produced.
    if (!chart)
        return reportBitmap(size);
    // The report's copy of the chart always has its legend.
    const bool legend = chart->legend && chart->legend->visible();
    if (chart->legend)
        chart->legend->setVisible(true);
    // toPixmap renders the chart at the requested size without resizing the widget. The conversion
    // gives the same pixel format as the other report bitmaps.
    const QImage picture = chart->toPixmap(size.width(), size.height()).toImage().convertToFormat(QImage::Format_RGB888);
    // The chart is the one the user sees on the tab, so its own legend setting is put back;
    // otherwise a hidden legend would turn up there at the next redraw.
    if (chart->legend)
        chart->legend->setVisible(legend);
    return picture;
}

namespace {

template <typename Widget>
Widget* onPage(QWidget* page, const QString& name)
{
    // findChild searches the whole tree below the page by object name, so a label may sit inside a
    // group. A name that no longer matches is not reported by the compiler; it merely gives null
    // here.
    return page ? page->findChild<Widget*>(name) : nullptr;
}

// A label's text when the tab shows it; empty when it is hidden or missing.
std::optional<QString> shownText(QWidget* page, const QString& name)
{
    const QLabel* label = onPage<QLabel>(page, name);
    // isHidden looks at the label's own state. isVisible would also be false for a shown label on
    // a tab that is not in front, and the report would lose its values.
    if (!label || label->isHidden())
        return std::nullopt;
    return label->text();
}

QString labelText(QWidget* page, const QString& name)
{
    // Hidden labels are read as well, unlike in shownText.
    const QLabel* label = onPage<QLabel>(page, name);
    return label ? label->text() : QString();
}

}  // namespace

void TFormChild::fillUnbalanceReport(TfrmVLUnbalance& form) const
{
    QWidget* page = TabPage(ChildTab::VoltageUnbalance);
    form.lblUnbalanceWithinTolerance = labelText(page, QStringLiteral("lblUnbalanceWithinTolerance"));
    form.lblUnbalanceOutsideTolerance = labelText(page, QStringLiteral("lblUnbalanceOutsideTolerance"));
}

void TFormChild::fillPowerReport(TfrmVLPower& form) const
{
    QWidget* page = TabPage(ChildTab::Power);
    // Object names count from 1: n = 0 reads lblPowerValueLabel1 and lblPowerValue1Min.
    for (int n = 0; n < 6; ++n) {
        TPowerReportRow& row = form.Rows[static_cast<std::size_t>(n)];
        const QString id = QString::number(n + 1);
        row.Caption = shownText(page, QStringLiteral("lblPowerValueLabel") + id);
        row.Min = shownText(page, QStringLiteral("lblPowerValue") + id + QStringLiteral("Min"));
        row.Avg = shownText(page, QStringLiteral("lblPowerValue") + id + QStringLiteral("Avg"));
        row.Max = shownText(page, QStringLiteral("lblPowerValue") + id + QStringLiteral("Max"));
    }
    // Cleared first, so that without the spin box no earlier figure remains on the form.
    form.qrlblPowerFactor.clear();
    // Rounding matters: 0.29 * 100 is slightly below 29 in floating point, and cutting off the
    // fraction would print 28% instead of 29%.
    if (const auto* factor = onPage<QDoubleSpinBox>(page, QStringLiteral("txtPowerFactor")))
        form.qrlblPowerFactor = QString::number(static_cast<int>(std::nearbyint(factor->value() * 100))) + QLatin1Char('%');
}

void TFormChild::fillEnergyReport(TfrmVLEnergy& form) const
{
    QWidget* page = TabPage(ChildTab::Energy);
    // Serves the six numbered rows and the hourly total. The name of the cost label is passed in
    // because its pattern differs: lblEnergyValueCost1Avg, but lblEnergyValueHourlyTotalCostAvg.
    const auto fill = [page](TPowerReportRow& row, const QString& id, const QString& costName) {
        row.Caption = shownText(page, QStringLiteral("lblEnergyValueLabel") + id);
        row.Min = shownText(page, QStringLiteral("lblEnergyValue") + id + QStringLiteral("Min"));
        row.Avg = shownText(page, QStringLiteral("lblEnergyValue") + id + QStringLiteral("Avg"));
        row.Max = shownText(page, QStringLiteral("lblEnergyValue") + id + QStringLiteral("Max"));
        // A cost is copied when the average beside it is shown and not empty, so no cost stands on
        // the report without its energy value.
        row.CostAvg = row.Avg && !row.Avg->isEmpty() ? labelText(page, costName) : QString();
    };
    for (int n = 0; n < 6; ++n) {
        const QString id = QString::number(n + 1);
        fill(form.Rows[static_cast<std::size_t>(n)], id, QStringLiteral("lblEnergyValueCost%1Avg").arg(id));
    }
    fill(form.TotalHourly, QStringLiteral("HourlyTotal"), QStringLiteral("lblEnergyValueHourlyTotalCostAvg"));
    const auto* cost = onPage<QDoubleSpinBox>(page, QStringLiteral("seEnergyCost"));
    // The text of a spin box includes its prefix and suffix, so the price appears as it does on
    // the tab.
    form.lblCostPerkWH = labelText(page, QStringLiteral("lblEnergyCostLabel")) + (cost ? cost->text() : QString());
    // Totals the tab does not show (two voltages and one current) are not printed either.
    form.lblTotalEnergyValue = shownText(page, QStringLiteral("lblEnergyValueTotal")).value_or(QString());
    form.lblTotalEnergyCost = shownText(page, QStringLiteral("lblEnergyValueTotalCost")).value_or(QString());
}
