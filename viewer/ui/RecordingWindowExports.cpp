// The exports of a recording window: the data list (File > Export As), the voltage-unbalance table
// and the duration table.
#include "viewer/ui/RecordingWindow.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "common/WaitCursor.h"
#include "logger/Varilogger.h"
#include "viewer/DataListModel.h"
#include "viewer/PowerQuality.h"
#include "viewer/RecordingExport.h"
#include "viewer/ui/DataListTab.h"
#include "viewer/ui/DurationTab.h"
#include "viewer/ui/UnbalanceTab.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QFileInfo>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// With no default directory set, the bare name is returned without a folder.
QString inDefaultDirectory(const QString& name)
{
    const QString folder = AppContext::current().DefaultDirectory;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// Builds the message as the lead, the path with the platform's separators on the next line, then
// the reason after a blank line.
QString failureText(const QString& lead, const QString& fileName, const QString& reason)
{
    return lead + QLatin1Char('\n') + QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") + reason;
}

}  // namespace

// Run this once, after the views exist: FindView searches m_views, so an earlier call would
// connect nothing, and a second call would make each click export twice.
void TFormChild::connectExports()
{
    if (TUnbalanceTab* unbalance = FindView<TUnbalanceTab>(); unbalance && unbalance->TBItem1) {
        unbalance->TBItem1->setVisible(true);
        connect(unbalance->TBItem1, &QAction::triggered, this, [this] { ExportUnbalance(); });
    }
}

namespace {

// An edit or label of the Power and Energy tabs, found by its name, when the tab shows it.
template <typename Widget>
const Widget* shownOnPage(QWidget* page, const char* name)
{
    const Widget* w = page ? page->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
    // isHidden() is true only for a widget that was itself hidden, whereas isVisible() would also
    // be false for one on a tab that is not in front. The export can therefore read the Power and
    // Energy tabs while another tab is shown.
    return w && !w->isHidden() ? w : nullptr;
}

}  // namespace

// Collects the inputs and totals from the widgets of the Power and Energy tabs instead of
// calculating them again. A detail whose widget is absent or hidden keeps the default of
// TExportPowerDetails.
TExportPowerDetails TFormChild::exportPowerDetails() const
{
    TExportPowerDetails details;
    details.PowerCapable = Recording->ChannelSettings.PowerCapable;
    QWidget* power = TabPage(ChildTab::Power);
    QWidget* energy = TabPage(ChildTab::Energy);
    if (const auto* v = shownOnPage<QSpinBox>(power, "sePowerVoltage"))
        details.PowerVoltage = v->value();
    // text() gives the factor as the box displays it, with its decimals and locale, where value()
    // would give the bare number.
    if (const auto* f = shownOnPage<QDoubleSpinBox>(power, "txtPowerFactor"))
        details.PowerFactor = f->text();
    if (const auto* c = shownOnPage<QDoubleSpinBox>(energy, "seEnergyCost"))
        details.EnergyCost = c->value();
    // The total's caption decides for the whole group: the two values below are looked up without
    // a visibility test of their own. Finding the caption also proves that energy is not null.
    if (shownOnPage<QLabel>(energy, "lblEnergyValueLabelTotal")) {
        details.EnergyTotalShown = true;
        if (const auto* t = energy->findChild<QLabel*>(QStringLiteral("lblEnergyValueTotal")))
            details.EnergyTotal = t->text();
        if (const auto* t = energy->findChild<QLabel*>(QStringLiteral("lblEnergyValueTotalCost")))
            details.EnergyTotalCost = t->text();
    }
    // Titles are stored at the index of their series, so a missing series leaves a gap and does
    // not shift the later titles.
    for (std::size_t n = 0; n < PowerSeries.size(); ++n)
        if (PowerSeries[n])
            details.PowerTitles[n] = PowerSeries[n]->Title;
    for (std::size_t n = 0; n < EnergySeries.size(); ++n)
        if (EnergySeries[n])
            details.EnergyTitles[n] = EnergySeries[n]->Title;
    if (EnergyTotalSeries)
        details.EnergyTotalTitle = EnergyTotalSeries->Title;
    return details;
}

// Declining to replace an existing file counts as cancelling: the result is false and no message
// is shown here.
bool TFormChild::ExportData()
{
    AppContext& ctx = AppContext::current();
    const QString proposed = inDefaultDirectory(ProposedExportName(Recording->FileName, QStringLiteral(".csv")));
    // The dialog opens on CSV; the type the user chooses decides the format and the extension.
    QString filter = ExportFilterEntry(TExportFormat::Csv);
    // filter goes in as the CSV entry and comes back as the entry the user picked, which is why
    // its address is passed.
    const QString chosen = ctx.fileDialogs->getSaveFileName(this, T("Export Data"), proposed, ExportDataFilter(), false,
                                                            &filter);
    if (chosen.isEmpty())
        return false;
    const TExportFormat format = ExportFormatOfFilterEntry(filter);
    // The dialog knows only the typed name; the question is about the name written.
    const QString fileName = WithReplacedExportSuffix(chosen, format);
    if (!confirmReplace(fileName))
        return false;

    // The widths stay zero when the window has no data list view.
    TDataListWidths widths{};
    if (const TDataListTab* list = FindView<TDataListTab>())
        widths = list->ColumnWidths();
    QString error;
    bool written = false;
    {
        // The inner block ends the wait cursor's lifetime before any of the messages below can
        // open.
        WaitCursor wait;
        const TExportTable table = DataExportTable(*Recording, *this, widths, exportPowerDetails());
        written = WriteExport(table, fileName, format, error);
    }
    if (!written) {
        ShowMessageDlg(failureText(T("The file could not be written:"), fileName, error), this);
        return false;
    }
    // Success is announced for XML only; the other formats finish silently and still return true.
    if (format == TExportFormat::Xml)
        ShowMessageDlg(T("Your Data has been successfully Exported."), this);
    return true;
}

bool TFormChild::exportTextFile(const QString& caption, const QStringList& lines)
{
    AppContext& ctx = AppContext::current();
    const QString proposed =
        inDefaultDirectory(SanitizeFileName(ProposedExportName(Recording->FileName, QStringLiteral(".txt"))));
    QString fileName =
        ctx.fileDialogs->getSaveFileName(this, caption, proposed, T("Text File (*.txt)"), false);
    if (fileName.isEmpty())
        return false;
    // Only a name without a suffix is extended: "site" becomes "site.txt", while "site.csv" is
    // kept. This comes before confirmReplace so that the question concerns the final name.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".txt");
    if (!confirmReplace(fileName))
        return false;
    QString error;
    if (!WriteTextLines(lines, fileName, error)) {
        ShowMessageDlg(failureText(T("Unable to save"), fileName, error), this);
        return false;
    }
    return true;
}

void TFormChild::ExportUnbalance()
{
    // The figures the tab shows, or the same calculation when the tab has not made them.
    const TUnbalanceTab* tab = FindView<TUnbalanceTab>();
    // A count of zero is treated as not yet calculated, so a tab that found no unbalance entries
    // leads to a new calculation here.
    const TUnbalanceLists unbalance = tab && tab->Unbalance.UnbalanceCount > 0
                                          ? tab->Unbalance
                                          : CalculateUnbalance(*Recording, ViewerSettings().TruncateNumberPointsRemoved);
    const QStringList lines = UnbalanceExportLines(*Recording, unbalance, ValueFormat);
    // No message is needed on false, because exportTextFile has already reported a write failure
    // and a cancel needs none.
    if (exportTextFile(T("Export Voltage Unbalance"), lines))
        ShowMessageDlg(T("Your Voltage Unbalance data has been exported."), this);
}

// Copies the table cell by cell as the tab presents it, one list per row. Cell takes the column
// first, then the row.
void TFormChild::ExportDuration(const TDurationTab& grid)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.ColumnCount(); ++column)
            cells << grid.Cell(column, row);
        rows.push_back(cells);
    }
    // The result is dropped, so a successful duration export shows no confirmation, unlike the
    // unbalance export.
    exportTextFile(QStringLiteral("Duration"), TabbedLines(rows));
}

void TFormChild::tbiExportDurationDataClick()
{
    if (const TDurationTab* grid = FindView<TDurationTab>())
        ExportDuration(*grid);
}
