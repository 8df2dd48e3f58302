/*
 * Turns a recording's stored channel statistics into rows of five texts, and those rows into
 * clipboard text. BuildDataAnalysis drives a local Builder: the total block comes first, then a
 * block for each slot that has a channel, then the line-to-line averages, and take() hands the
 * result out at the end. Statistics are read as they stand and not recalculated, so they must be
 * up to date before the call.
 */
#include "viewer/DataAnalysis.h"

#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/ValueTexts.h"

namespace {

// Appends rows the way the grid is filled: every text row is a new row at the end.
class Builder {
public:
    Builder(const TVarilog& r, const TDataAnalysisOptions& o, const TSystemSettings& s)
        : m_rec(r), m_opt(o), m_settings(s)
    {
    }

    // The reference points into the Rows vector, so the next row() or blank() may invalidate it.
    // Fill all cells of a row before appending another.
    TDataAnalysisRow& row(const QString& label, bool bold = true)
    {
        m_result.Rows.push_back({});
        TDataAnalysisRow& row = m_result.Rows.back();
        row.Cells[0] = label;
        // A row without a label is never bold, whatever the caller asks for.
        row.Bold = bold && !label.isEmpty();
        return row;
    }
    void blank() { m_result.Rows.push_back({}); }

    void addTotal();
    void addChannel(const TChannel& c, int quantity);
    void addLineToLine();
    // Moves the result out, so it has to be the last call on the builder.
    TDataAnalysis take() { return std::move(m_result); }

private:
    QString value(float v, const TChannel& c) const { return FormatValue(v, m_opt.ValueFormat) + c.UnitLetter(); }
    QString when(int index) const
    {
        const double t = ReadingTime(m_rec.GetFirstSampleTime(), m_rec.GetIntervalSeconds(), index);
        return ShortDateText(t) + Translate(" at ") + LongTimeText(t);
    }
    // The whole caption is one text ("Lowest Recorded Voltage"), so a translation can order its words.
    static QString kindLabel(const char* voltage, const char* current, int quantity)
    {
        // Quantity 1 selects the current wording, and every other value selects the voltage
        // wording.
        return Translate(quantity == 1 ? current : voltage);
    }
    static QString listLabel(const TChannel& c, const char* kind)
    {
        // For number text "1" and kind "min" this gives "(1min)", with the kind translated.
        return QStringLiteral("(") + c.NumberText() + Translate(kind) + QStringLiteral(")");
    }

    const TVarilog& m_rec;
    const TDataAnalysisOptions& m_opt;
    const TSystemSettings& m_settings;
    TDataAnalysis m_result;
};

void Builder::addTotal()
{
    row(Translate("Data Analysis"), false);
    blank();
    TDataAnalysisRow& total = row(Translate("Total Readings per Channel"));
    // The count comes from channel 1 alone and leaves out the first readings when the option hides
    // them. Without that channel the cell stays empty.
    if (const TChannel* c = m_rec.ChannelSettings.GetChannel1())
        total.Cells[1] = QString::number(CountedReadings(*c, m_opt.HideFirst, m_opt.HideFirstCount).Count());
    blank();
}

void Builder::addChannel(const TChannel& c, int quantity)
{
    const TChannelStatistics& st = c.Statistics;
    row(Translate("Channel") + QLatin1Char(' ') + c.CaptionLetter() + c.NumberText() + c.UnitSuffix());
    // Set only once a block has a caption row, so a recording without channels or line-to-line
    // values keeps 0.
    m_result.FixedRows = 1;

    TDataAnalysisRow& low = row(kindLabel(TEXT_NOOP("Lowest Recorded Voltage"), TEXT_NOOP("Lowest Recorded Current"), quantity));
    low.Cells[1] = listLabel(c, TEXT_NOOP("min"));
    low.Cells[2] = value(st.LowestValue, c);
    low.Cells[3] = when(st.LowestIndex);
    const TMinimumFilter filter = MinimumFilterFor(m_settings, quantity, m_opt.LoggerType);
    // The note tells the reader that low values were left out of the minimum, so it appears only
    // while the filter is active.
    if (filter.Active)
        low.Cells[4] = Translate("Ignoring") + QLatin1Char(' ') + c.UnitLetter() + QStringLiteral(" < ")
                       + QString::number(filter.Threshold) + c.UnitLetter();

    TDataAnalysisRow& avg = row(kindLabel(TEXT_NOOP("Overall Average Voltage"), TEXT_NOOP("Overall Average Current"), quantity));
    avg.Cells[1] = listLabel(c, TEXT_NOOP("avg"));
    avg.Cells[2] = value(static_cast<float>(st.OverallAverage), c);

    TDataAnalysisRow& high = row(kindLabel(TEXT_NOOP("Highest Recorded Voltage"), TEXT_NOOP("Highest Recorded Current"), quantity));
    high.Cells[1] = listLabel(c, TEXT_NOOP("max"));
    high.Cells[2] = value(st.HighestValue, c);
    high.Cells[3] = when(st.HighestIndex);
    blank();
}

void Builder::addLineToLine()
{
    row(Translate("Phase to Phase"));
    // Set here too, because this block does not depend on any slot block having been added.
    m_result.FixedRows = 1;
    const std::array<const TChannel*, 3> ch = {&m_rec.LineToLine[0], &m_rec.LineToLine[1], &m_rec.LineToLine[2]};
    auto name = [](const TChannel* c) { return c->CaptionLetter() + c->NumberText(); };
    // Each channel is labelled by the phases it lies between, 1 -> 2, 2 -> 3 and 3 -> 1.
    const std::array<QString, 3> labels = {
        name(ch[0]) + QStringLiteral(" -> ") + name(ch[1]),
        name(ch[1]) + QStringLiteral(" -> ") + name(ch[2]),
        ch[0]->CaptionLetter() + ch[2]->NumberText() + QStringLiteral(" -> ") + name(ch[0]),
    };
    for (std::size_t k = 0; k < 3; ++k) {
        TDataAnalysisRow& r = row(labels[k] + QLatin1Char(' ') + Translate("Overall Average Voltage"));
        r.Cells[1] = listLabel(*ch[k], TEXT_NOOP("avg"));
        r.Cells[2] = value(static_cast<float>(ch[k]->Statistics.OverallAverage), *ch[k]);
    }
}

}  // namespace

TDataAnalysis BuildDataAnalysis(const TVarilog& recording, const TDataAnalysisOptions& options,
                                const TSystemSettings& settings)
{
    Builder b(recording, options, settings);
    b.addTotal();
    const TChannelSettings& cs = recording.ChannelSettings;
    for (int slot = 1; slot <= 6; ++slot) {
        // SlotKind counts from 0 while slots count from 1, hence slot - 1.
        if (const TChannel* c = cs.GetChannel(slot))
            b.addChannel(*c, cs.SlotKind[static_cast<std::size_t>(slot - 1)]);
    }
    if (cs.LineToLine13 || cs.LineToLine46)
        b.addLineToLine();
    return b.take();
}

QString DataAnalysisText(const TDataAnalysis& analysis)
{
    QStringList lines;
    for (const TDataAnalysisRow& row : analysis.Rows) {
        // All five cells are joined even when empty, so each line has four tabs and the columns
        // stay aligned when pasted.
        QStringList cells(row.Cells.begin(), row.Cells.end());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
