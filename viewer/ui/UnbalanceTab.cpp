/*
 * Builds the voltage unbalance page, calculates the unbalance of a recording by two methods and
 * draws both results as lines over time on one chart. FormCreate has to run first, because the
 * other methods use the page, actions and labels it creates. SetupUnbalanceTab then fills
 * Unbalance, and buildUnbalanceSeries copies its lists into the two series and keeps the graph
 * pointers. Switching the display afterwards changes which graphs show and calculates nothing
 * again. The mouse read-out takes its values from the copied exact series, not from the chart.
 */
#include "viewer/ui/UnbalanceTab.h"

#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/ui/CommandIcons.h"
#include "logger/Varilogger.h"
#include "viewer/ValueTexts.h"
#include "viewer/ui/PowerQualityPage.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// The parent owns the label. Plain text format makes Qt show the text literally instead of
// guessing whether it is rich text.
QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TUnbalanceTab::~TUnbalanceTab() = default;

void TUnbalanceTab::FormCreate()
{
    QWidget* page = Child.TabPage(ChildTab::VoltageUnbalance);
    page->setObjectName(QStringLiteral("tabVoltageUnbalance"));
    Page = new TPowerQualityPage(Child, page, QStringLiteral("Unbalance"), QStringLiteral("DataChart"),
                                 QStringLiteral("scrollVoltageUnbalanceTime"), TPowerQualityChart::Unit::Percent);
    // The unbalance legend starts hidden.
    Page->ShowLegendItem->setChecked(false);

    Page->Toolbar->addSeparator();
    // An action group is exclusive by default, so checking one of the three display items unchecks
    // the others.
    auto* group = new QActionGroup(page);
    auto display = [&](const char* name, const char* text, Display which) {
        QAction* action = Page->Toolbar->addAction(T(text));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        // The signal triggered comes from a user's choice and not from setChecked, so
        // ShowUnbalance can check the item without calling itself again. With page as context, the
        // connection ends when the page is destroyed.
        QObject::connect(action, &QAction::triggered, page, [this, which] { ShowUnbalance(which); });
        return action;
    };
    tbiExactUnbalance = display("tbiExactUnbalance", TEXT_NOOP("Display Voltage Unbalance (Exact)"), Display::Exact);
    tbiSimpleUnbalance = display("tbiSimpleUnbalance", TEXT_NOOP("Display Voltage Unbalance (Simple)"), Display::Simple);
    tbiExactAndSimpleUnbalance =
        display("tbiExactAndSimpleUnbalance", TEXT_NOOP("Display Voltage Unbalance (Exact and Simple)"), Display::Both);
    tbiExactUnbalance->setChecked(true);
    // The unbalance export connects to this item and shows it.
    TBItem1 = Page->Toolbar->addAction(T("Export Voltage Unbalance"));
    TBItem1->setObjectName(QStringLiteral("TBItem1"));
    // Its name says nothing of what it does, and other windows use the same name for other commands.
    TBItem1->setIcon(CommandIcon(QStringLiteral("document-export")));
    TBItem1->setVisible(false);

    auto* panel = new QWidget(page);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(T("Readings within 2% Voltage Unbalance:"), panel), 0, 0);
    grid->addWidget(lblUnbalanceWithinTolerance = plainLabel(panel, "lblUnbalanceWithinTolerance"), 0, 1);
    grid->addWidget(new QLabel(T("Readings outside 2% Voltage Unbalance:"), panel), 1, 0);
    grid->addWidget(lblUnbalanceOutsideTolerance = plainLabel(panel, "lblUnbalanceOutsideTolerance"), 1, 1);
    grid->addWidget(new QLabel(T("Cursor Position:"), panel), 0, 2);
    grid->addWidget(lblUnbalancePosition = plainLabel(panel, "lblUnbalancePosition"), 0, 3);
    grid->addWidget(new QLabel(T("Voltage Unbalance:"), panel), 1, 2);
    grid->addWidget(lblUnbalanceValue = plainLabel(panel, "lblUnbalanceValue"), 1, 3);
    // The empty column 4 takes the spare width and keeps the four label columns together at the
    // left.
    grid->setColumnStretch(4, 1);
    Page->Layout->addWidget(panel);
    Page->ReadOut = [this](QPoint pos) { ReadOutAt(pos); };
}

// Empties the cursor read-out until the mouse next moves over the chart. The two tolerance labels
// keep their text, which comes from SetupUnbalanceTab.
void TUnbalanceTab::FormShow()
{
    lblUnbalancePosition->clear();
    lblUnbalanceValue->clear();
}

void TUnbalanceTab::SetupUnbalanceTab()
{
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    // One group of three slots with line-to-line voltages is enough; the page is disabled when
    // neither group has them.
    if (!cs.LineToLineOnSlots1to3() && !cs.LineToLineOnSlots4to6()) {
        Page->Disable();
        return;
    }
    Page->Enable();
    Unbalance = CalculateUnbalance(*Child.Recording, ViewerSettings().TruncateNumberPointsRemoved);
    // A reported fault does not end the setup by itself: the lists may still be complete, and
    // Complete() below decides that. If they are not, the general message of fail() follows the
    // specific one.
    if (Unbalance.Error == TUnbalanceLists::Fault::Exact)
        ShowMessageDlg(T("An error has occured while calculating the Exact Voltage Unbalance information."), &Child);
    else if (Unbalance.Error == TUnbalanceLists::Fault::Simple)
        ShowMessageDlg(T("An error has occured while calculating the Simple Voltage Unbalance information."), &Child);
    // A stopped calculation leaves the lists short of their count: the chart cannot be drawn.
    if (!Unbalance.Complete()) {
        fail();
        return;
    }
    lblUnbalanceWithinTolerance->setText(UnitValueText(Unbalance.WithinPercent(), "%"));
    lblUnbalanceOutsideTolerance->setText(UnitValueText(Unbalance.OutsidePercent(), "%"));
    Page->SetupChart();
    buildUnbalanceSeries();
    Page->Chart->ZoomOut();
    // Needs the times filled in by buildUnbalanceSeries. Both series hold the same times, so the
    // simple one can stand for both.
    Page->SetupTimeScrollBar(SimpleSeriesData);
}

void TUnbalanceTab::fail()
{
    Page->Disable();
    ShowMessageDlg(T("An error has occured while calculating the Voltage Unbalance information."), &Child);
}

void TUnbalanceTab::buildUnbalanceSeries()
{
    const TVarilog& r = *Child.Recording;
    const double first = r.GetFirstSampleTime();
    const int interval = r.GetIntervalSeconds();
    // Starts from a fresh series, so a repeated setup does not append to the old readings. Times
    // and values grow in step: with a count of 3, indexes 0, 1 and 2 each get one time and one
    // value, and ReadOutAt relies on that pairing. The list must hold at least UnbalanceCount
    // entries, which the Complete() check ensures beforehand.
    auto fill = [&](TPowerSeries& s, const std::vector<float>& list, const char* title, QColor colour, bool active) {
        s = TPowerSeries();
        s.Title = T(title);
        s.Colour = colour;
        s.Active = active;
        for (int i = 0; i < Unbalance.UnbalanceCount; ++i) {
            s.Times.push_back(ReadingTime(first, interval, i));
            s.Values.push_back(list[static_cast<std::size_t>(i)]);
        }
    };
    fill(ExactSeriesData, Unbalance.UnbalanceExact, TEXT_NOOP("Voltage Unbalance (Exact Method)"), Qt::blue, true);
    fill(SimpleSeriesData, Unbalance.UnbalanceSimple, TEXT_NOOP("Voltage Unbalance (Simple)"), Qt::red, false);
    TPowerQualityChart& chart = *Page->Chart;
    chart.ClearSeries();
    UnbalanceExactSeries = chart.AddLineSeries(ExactSeriesData);
    UnbalanceSimpleSeries = chart.AddLineSeries(SimpleSeriesData);
    chart.FitSeries(UnbalanceExactSeries);
    chart.FitSeries(UnbalanceSimpleSeries);
    // Brings the checked item back in line with the active flags above, exact on and simple off,
    // whatever was chosen before this setup.
    tbiExactUnbalance->setChecked(true);
}

void TUnbalanceTab::ShowUnbalance(Display display)
{
    // The pointer is null until the first successful setup. A choice made before then changes no
    // graph, and buildUnbalanceSeries returns the check mark to the exact item.
    if (!UnbalanceExactSeries)
        return;
    QAction* item = display == Display::Exact    ? tbiExactUnbalance
                    : display == Display::Simple ? tbiSimpleUnbalance
                                                 : tbiExactAndSimpleUnbalance;
    item->setChecked(true);
    // Each graph is hidden just for the other one's exclusive display: Simple gives false here and
    // true below, while Both gives true twice.
    Page->Chart->SetSeriesShown(UnbalanceExactSeries, display != Display::Simple);
    Page->Chart->SetSeriesShown(UnbalanceSimpleSeries, display != Display::Exact);
}

void TUnbalanceTab::ReadOutAt(QPoint position)
{
    // The exact series is read even while only the simple one shows.
    const double time = Page->Chart->TimeAt(position.x());
    // Shows the time under the mouse, which need not be the time of the reading whose value is
    // shown.
    lblUnbalancePosition->setText(DateTimeText(time));
    // A negative index means that no reading belongs to this time, and dashes are shown. Otherwise
    // the index found in Times is valid for Values too.
    const int i = ReadOutIndex(ExactSeriesData.Times, time);
    lblUnbalanceValue->setText(i < 0 ? T("---")
                                     : UnitValueText(ExactSeriesData.Values[static_cast<std::size_t>(i)], "%"));
}
