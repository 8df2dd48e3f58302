// The AC Voltage, AC Current and DC Voltage pages of the Options dialog: nominal values with their
// tolerances, the default axis ranges of graphs, the minimum values that are ignored and the
// threshold of small currents.

#include "app/OptionsDialog.h"
#include "common/Translation.h"
#include "app/OptionsPageKit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>

using namespace OptionsPageKit;

namespace {

using Field = std::int32_t TSystemSettings::*;
using Flag = bool TSystemSettings::*;

// The settings of each nominal set, in the order of TDlgSystemSetup's sets.
struct NominalSetFields {
    // Null for a set without an in-use flag, which is the DC set; it must be tested before it is
    // used on a settings object.
    Flag inUse;
    // Pointers to members, so that one loop can load and save every set without naming its fields.
    Field nominal, upper, lower;
    int maximum;
};
// The position is the set index, shared with kSetNames and NominalSets. The two sets of a pair
// must be neighbours with the first at an even index: buildNominalSet tells them apart by index %
// 2, and loadMeasurementPages reaches the second as first + 1.
const NominalSetFields kSets[] = {
    {&TSystemSettings::Nominal1InUse, &TSystemSettings::Nominal1Voltage, &TSystemSettings::Nominal1DefaultUpperTolerance,
     &TSystemSettings::Nominal1DefaultLowerTolerance, 600},
    {&TSystemSettings::Nominal2InUse, &TSystemSettings::Nominal2Voltage, &TSystemSettings::Nominal2DefaultUpperTolerance,
     &TSystemSettings::Nominal2DefaultLowerTolerance, 600},
    {&TSystemSettings::PtPNominal1InUse, &TSystemSettings::PtPNominal1Voltage,
     &TSystemSettings::PtPNominal1DefaultUpperTolerance, &TSystemSettings::PtPNominal1DefaultLowerTolerance, 600},
    {&TSystemSettings::PtPNominal2InUse, &TSystemSettings::PtPNominal2Voltage,
     &TSystemSettings::PtPNominal2DefaultUpperTolerance, &TSystemSettings::PtPNominal2DefaultLowerTolerance, 600},
    {&TSystemSettings::CurrentNominal1InUse, &TSystemSettings::Nominal1Current,
     &TSystemSettings::Nominal1CurrentDefaultUpperTolerance, &TSystemSettings::Nominal1CurrentDefaultLowerTolerance, 3000},
    {&TSystemSettings::CurrentNominal2InUse, &TSystemSettings::Nominal2Current,
     &TSystemSettings::Nominal2CurrentDefaultUpperTolerance, &TSystemSettings::Nominal2CurrentDefaultLowerTolerance, 3000},
    {nullptr, &TSystemSettings::DCNominal1Voltage, &TSystemSettings::DCNominal1DefaultUpperTolerance,
     &TSystemSettings::DCNominal1DefaultLowerTolerance, 600},
};

// The object names of each set: in-use box, nominal, upper, lower, upper label, lower label.
const char* const kSetNames[][6] = {
    {"chkSettings1", "SENominal1Voltage", "seNominal1DefaultUpperTolerance", "seNominal1DefaultLowerTolerance",
     "lblNominal1UpperTolerancePercent", "lblNominal1LowerTolerancePercent"},
    {"chkSettings2", "SENominal2Voltage", "seNominal2DefaultUpperTolerance", "seNominal2DefaultLowerTolerance",
     "lblNominal2UpperTolerancePercent", "lblNominal2LowerTolerancePercent"},
    {"chkPtPSettings1", "SEPtPNominal1Voltage", "sePtPNominal1DefaultUpperTolerance", "sePtPNominal1DefaultLowerTolerance",
     "lblPtPNominal1UpperTolerancePercent", "lblPtPNominal1LowerTolerancePercent"},
    {"chkPtPSettings2", "SEPtPNominal2Voltage", "sePtPNominal2DefaultUpperTolerance", "sePtPNominal2DefaultLowerTolerance",
     "lblPtPNominal2UpperTolerancePercent", "lblPtPNominal2LowerTolerancePercent"},
    {"chkCurrentSettings1", "SENominal1Current", "seNominal1CurrentDefaultUpperTolerance",
     "seNominal1CurrentDefaultLowerTolerance", "lblNominal1CurrentUpperTolerancePercent",
     "lblNominal1CurrentLowerTolerancePercent"},
    {"chkCurrentSettings2", "SENominal2Current", "seNominal2CurrentDefaultUpperTolerance",
     "seNominal2CurrentDefaultLowerTolerance", "lblNominal2CurrentUpperTolerancePercent",
     "lblNominal2CurrentLowerTolerancePercent"},
    {nullptr, "seDCNominal1Voltage", "seDCNominal1DefaultUpperTolerance", "seDCNominal1DefaultLowerTolerance",
     "lblDCNominal1UpperTolerancePercent", "lblDCNominal1LowerTolerancePercent"},
};

// One axis limit: the object name and caption of its field, the setting behind it and the largest
// value it accepts.
struct AxisRange {
    const char* name;
    const char* label;
    Field field;
    int maximum;
};
// The position is also the index in AxisRanges. Rows come in pairs, upper before lower, and
// buildMeasurementPages takes them in slices: 0..3 for AC voltage, 4..5 for current, 6..7 for DC
// voltage. A row inserted in the middle shifts the slices after it.
const AxisRange kRanges[8] = {
    {"SEUpperVoltage", TEXT_NOOP("Y Axis Upper Voltage"), &TSystemSettings::DefaultUpperVoltage, 600},
    {"SELowerVoltage", TEXT_NOOP("Y Axis Lower Voltage"), &TSystemSettings::DefaultLowerVoltage, 600},
    {"SEPtPUpperVoltage", TEXT_NOOP("Y Axis Upper Voltage"), &TSystemSettings::PtPDefaultUpperVoltage, 600},
    {"SEPtPLowerVoltage", TEXT_NOOP("Y Axis Lower Voltage"), &TSystemSettings::PtPDefaultLowerVoltage, 600},
    {"SEUpperCurrent", TEXT_NOOP("Y Axis Upper Current"), &TSystemSettings::DefaultUpperCurrent, 3000},
    {"SELowerCurrent", TEXT_NOOP("Y Axis Lower Current"), &TSystemSettings::DefaultLowerCurrent, 3000},
    {"seDCUpperVoltage", TEXT_NOOP("Y Axis Upper Voltage"), &TSystemSettings::DefaultDCUpperVoltage, 100},
    {"seDCLowerVoltage", TEXT_NOOP("Y Axis Lower Voltage"), &TSystemSettings::DefaultDCLowerVoltage, 100},
};

// A function and not a constant, so the text is translated when a page is built and not during
// static initialisation.
QString rangeNote()
{
    return T("Note: Range options are disabled if 'Automatically scale graph to fit' option is set.");
}

} // namespace

// Builds the fields of one set inside a group that may hold two. names follows the order of
// kSetNames; a null first name means a set with no in-use box. The values are filled in later by
// loadMeasurementPages.
void TDlgSystemSetup::buildNominalSet(int index, QWidget* group, const char* const names[6],
                                      const QString& nominalLabel, int maximum)
{
    TNominalSet& set = NominalSets[static_cast<std::size_t>(index)];
    // The group must already have a QGridLayout, which the grid helper in buildMeasurementPages
    // sets. With another layout or none the cast gives null and the first addWidget fails.
    auto* grid = qobject_cast<QGridLayout*>(group->layout());
    // The two sets of a pair stand side by side.
    const int c = names[0] && index % 2 == 1 ? 5 : 0;
    if (names[0]) {
        const bool second = index % 2 == 1;
        // Current sets come after the voltage sets in the index order, so one comparison is enough
        // to choose the caption.
        const char* caption = index >= SetCurrent1 ? (second ? TEXT_NOOP("Current Default 2") : TEXT_NOOP("Current Default 1"))
                                                   : (second ? TEXT_NOOP("Voltage Default 2") : TEXT_NOOP("Voltage Default 1"));
        set.inUse = named(new QCheckBox(T(caption), group), names[0]);
        grid->addWidget(set.inUse, 0, c, 1, 4);
    }
    // Starts at 1, not 0, because the nominal value is the base of the percentage labels.
    set.nominal = named(new TClampSpinBox(group, 1, maximum), names[1]);
    // The nominal rule runs on the value typed, not on each digit on the way to it (typing 250
    // would pass 2 and pull the lower tolerance down to 1).
    set.nominal->setKeyboardTracking(false);
    // The tolerances are entered as absolute voltages or currents, with the same upper limit as
    // the nominal value. The percentages beside them are labels for display and are not stored.
    set.upper = named(new TClampSpinBox(group, 0, maximum), names[2]);
    set.lower = named(new TClampSpinBox(group, 0, maximum), names[3]);
    set.upperPercent = named(new QLabel(group), names[4]);
    set.lowerPercent = named(new QLabel(group), names[5]);
    grid->addWidget(new QLabel(nominalLabel, group), 1, c);
    grid->addWidget(set.nominal, 1, c + 1);
    grid->addWidget(new QLabel(T("Upper Tolerance"), group), 2, c);
    grid->addWidget(set.upper, 2, c + 1);
    grid->addWidget(set.upperPercent, 2, c + 2);
    grid->addWidget(new QLabel(UI_TEXT("%"), group), 2, c + 3);
    grid->addWidget(new QLabel(T("Lower Tolerance"), group), 3, c);
    grid->addWidget(set.lower, 3, c + 1);
    grid->addWidget(set.lowerPercent, 3, c + 2);
    grid->addWidget(new QLabel(UI_TEXT("%"), group), 3, c + 3);
    for (QLabel* label : {set.upperPercent, set.lowerPercent}) {
        // A fixed minimum width keeps the "%" sign from moving as the number before it grows or
        // shrinks.
        label->setMinimumWidth(44);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The handlers get the set's index and look the set up themselves, so the same three methods
    // serve all the sets.
    connect(set.nominal, &QSpinBox::valueChanged, this, [this, index] { nominalChanged(index); });
    connect(set.upper, &QSpinBox::valueChanged, this, [this, index] { toleranceChanged(index); });
    connect(set.lower, &QSpinBox::valueChanged, this, [this, index] { toleranceChanged(index); });
    // Must be clicked and not toggled: inUseClicked changes the partner's box with setChecked, and
    // toggled would answer that by changing the first box in turn.
    if (set.inUse)
        connect(set.inUse, &QCheckBox::clicked, this, [this, index] { inUseClicked(index); });
}

// Builds the three pages with shared helpers and then links the sets into pairs. The sets, ranges
// and labels created here are what enableRanges and the load and take-over methods walk through,
// so this has to run before any of them.
void TDlgSystemSetup::buildMeasurementPages()
{
    const auto mark = [this] {
        if (!m_loading)
            MarkDataSettingsChanged();
    };
    // Prepares the layout buildNominalSet expects: column 4 as the gap between two sets, column 9
    // to take up the spare width. It returns the group so that it can be wrapped around addGroup.
    const auto grid = [](QGroupBox* group) {
        auto* layout = new QGridLayout(group);
        layout->setColumnMinimumWidth(4, 24);
        layout->setColumnStretch(9, 1);
        return group;
    };
    // Lays out a slice of kRanges, starting at first, in blocks of two rows. Headings, if there
    // are any, need one entry for each block.
    const auto addRanges = [&](QGroupBox* group, int first, int count, const QStringList& headings) {
        auto* layout = new QGridLayout(group);
        layout->setColumnMinimumWidth(2, 24);
        layout->setColumnStretch(5, 1);
        // Headings take up row 0 and move the fields down by one; without them the fields start at
        // the top.
        const int top = headings.isEmpty() ? 0 : 1;
        for (int i = first; i < first + count; ++i) {
            // Single phase on the left, phase to phase on the right.
            const int block = (i - first) / 2;
            // Three columns to a block: label, field and gap. For i = 3 with first = 0 the block
            // is 1, so the label is in column 3, the field in column 4, and the row is top + 1.
            const int c = block * 3;
            if ((i - first) % 2 == 0 && !headings.isEmpty()) {
                auto* heading = new QLabel(headings.at(block), group);
                layout->addWidget(heading, 0, c, 1, 2);
                // Headings join the labels here so that enableRanges greys them out together with
                // the fields below.
                AxisRangeLabels.push_back(heading);
            }
            auto* label = new QLabel(T(kRanges[i].label), group);
            auto* edit = named(new TClampSpinBox(group, 0, kRanges[i].maximum), kRanges[i].name);
            edit->setSingleStep(5);
            // Stored under the index in kRanges, not the position within the group, because
            // loading and taking over pair the two arrays by that index.
            AxisRanges[static_cast<std::size_t>(i)] = edit;
            AxisRangeLabels.push_back(label);
            layout->addWidget(label, top + (i - first) % 2, c);
            layout->addWidget(edit, top + (i - first) % 2, c + 1);
            connect(edit, &QSpinBox::valueChanged, this, mark);
        }
        const int row = top + 2;
        // The note is not added to AxisRangeLabels: it explains why the fields are disabled and
        // has to stay readable just then.
        layout->addWidget(note(group, rangeNote()), row, 0, 1, 6);
    };
    // Builds a box with a limit beside it. box and edit are references to the dialog's own
    // pointers, which are assigned here, so the caller can use them straight after the call.
    const auto addExclusion = [&](QWidget* page, const char* groupCaption, QCheckBox*& box, const char* boxName,
                                  const char* caption, TClampSpinBox*& edit, const char* editName, int maximum) {
        QGroupBox* group = addGroup(page, groupCaption);
        auto* row = new QHBoxLayout(group);
        box = named(new QCheckBox(T(caption), group), boxName);
        edit = named(new TClampSpinBox(group, 0, maximum), editName);
        row->addWidget(box);
        row->addWidget(edit);
        row->addStretch(1);
        // The handler outlives this call while the reference parameters do not, so it works with
        // copies of the pointers.
        TClampSpinBox* value = edit;
        QCheckBox* check = box;
        connect(box, &QCheckBox::clicked, this, [this, value, check] {
            // The limit can be edited only while its box is ticked. This runs for the user's
            // clicks; loadMeasurementPages sets the same state itself.
            value->setEnabled(check->isChecked());
            if (!m_loading)
                MarkDataSettingsChanged();
        });
        connect(edit, &QSpinBox::valueChanged, this, mark);
    };

    QWidget* page = tabGeneral_ACVoltageSettings =
        addPage(pgcGeneral, UI_TEXT("AC Voltage Settings"), "tabGeneral_ACVoltageSettings");
    QGroupBox* single = grid(addGroup(page, TEXT_NOOP("Single Phase / Phase to Neutral Voltage Settings")));
    buildNominalSet(SetNominal1, single, kSetNames[SetNominal1], T("Nominal Voltage"), 600);
    buildNominalSet(SetNominal2, single, kSetNames[SetNominal2], T("Nominal Voltage"), 600);
    QGroupBox* ptp = grid(addGroup(page, TEXT_NOOP("Phase to Phase Voltage Settings")));
    buildNominalSet(SetPtP1, ptp, kSetNames[SetPtP1], T("Nominal Voltage"), 600);
    buildNominalSet(SetPtP2, ptp, kSetNames[SetPtP2], T("Nominal Voltage"), 600);
    addRanges(addGroup(page, TEXT_NOOP("Voltage Range")), 0, 4, {T("Single Phase / Phase to Neutral"), T("Phase to Phase")});
    addExclusion(page, TEXT_NOOP("Minimum Voltage Value"), chkExcludeMinVoltage, "chkExcludeMinVoltage", TEXT_NOOP("Ignore V less than"),
                 seExcludeMinVoltage, "seExcludeMinVoltage", 600);
    // Its caption names the unit beside it: a pasted "12 V" is read as 12.
    seExcludeMinVoltage->setUnits([] { return QStringList{QStringLiteral("V")}; });
    finishPage(page);

    page = tabGeneral_ACCurrentSettings =
        addPage(pgcGeneral, UI_TEXT("AC Current Settings"), "tabGeneral_ACCurrentSettings");
    QGroupBox* current = grid(addGroup(page, TEXT_NOOP("Current Settings")));
    buildNominalSet(SetCurrent1, current, kSetNames[SetCurrent1], T("Nominal Current"), 3000);
    buildNominalSet(SetCurrent2, current, kSetNames[SetCurrent2], T("Nominal Current"), 3000);
    // One block and no headings: rows 4 and 5 of kRanges are the upper and lower current.
    addRanges(addGroup(page, TEXT_NOOP("Current Range")), 4, 2, {});
    addExclusion(page, TEXT_NOOP("Minimum Current Value"), chkExcludeMinCurrent, "chkExcludeMinCurrent",
                 TEXT_NOOP("Ignore Current less than"), seExcludeMinCurrent, "seExcludeMinCurrent", 3000);
    QGroupBox* disregard = addGroup(page, TEXT_NOOP("VC6 and VC6B"));
    auto* disregardLayout = new QGridLayout(disregard);
    chkDisregardTellanCurrentValues = named(new QCheckBox(T("Disregard current values below "), disregard),
                                            "chkDisregardTellanCurrentValues");
    seDisregardTellanCurrentValues =
        named(new TClampDoubleSpinBox(disregard, 0.1, 1.0, 1), "seDisregardTellanCurrentValues");
    seDisregardTellanCurrentValues->setSingleStep(0.1);
    disregardLayout->addWidget(chkDisregardTellanCurrentValues, 0, 0);
    disregardLayout->addWidget(seDisregardTellanCurrentValues, 0, 1);
    disregardLayout->addWidget(new QLabel(T("% of Measurement Scale"), disregard), 0, 2);
    seDisregardTellanCurrentValues->setUnits([] { return QStringList{QStringLiteral("%")}; });
    disregardLayout->setColumnStretch(3, 1);
    disregardLayout->addWidget(note(disregard, T("Any values (before Calibration Correction) below the threshold "
                                                 "percentage above will be set to 0A.")),
                               1, 0, 1, 4);
    finishPage(page);

    page = tabGeneral_DCVoltageSettings =
        addPage(pgcGeneral, UI_TEXT("DC Voltage Settings"), "tabGeneral_DCVoltageSettings");
    QGroupBox* dc = grid(addGroup(page, TEXT_NOOP("DC Voltage Settings")));
    // The DC set has no in-use box and no partner, so it stands alone in the left half of the
    // grid.
    buildNominalSet(SetDC, dc, kSetNames[SetDC], T("Nominal Voltage"), 600);
    addRanges(addGroup(page, TEXT_NOOP("Voltage Range")), 6, 2, {});
    addExclusion(page, TEXT_NOOP("Minimum Voltage Value"), chkExcludeMinDCVoltage, "chkExcludeMinDCVoltage",
                 TEXT_NOOP("Ignore Voltage less than"), seExcludeMinDCVoltage, "seExcludeMinDCVoltage", 3000);
    finishPage(page);

    // Each partner is the other set of the same pair, which inUseClicked switches in the opposite
    // direction. These are addresses inside NominalSets, so its elements must stay in place. The
    // DC set gets no partner.
    NominalSets[SetNominal1].partner = &NominalSets[SetNominal2];
    NominalSets[SetNominal2].partner = &NominalSets[SetNominal1];
    NominalSets[SetPtP1].partner = &NominalSets[SetPtP2];
    NominalSets[SetPtP2].partner = &NominalSets[SetPtP1];
    NominalSets[SetCurrent1].partner = &NominalSets[SetCurrent2];
    NominalSets[SetCurrent2].partner = &NominalSets[SetCurrent1];
}

// ---- Rules ------------------------------------------------------------------------------------

void TDlgSystemSetup::showPercentLabels(int index)
{
    const TNominalSet& set = NominalSets[static_cast<std::size_t>(index)];
    set.upperPercent->setText(TolerancePercentText(set.nominal->value(), set.upper->value()));
    set.lowerPercent->setText(TolerancePercentText(set.nominal->value(), set.lower->value()));
}

// A tolerance is not compared with its nominal value: typed on the wrong side, its label shows it.
void TDlgSystemSetup::toleranceChanged(int index)
{
    // The labels are refreshed in loading mode too; only the report of a change is held back.
    showPercentLabels(index);
    if (!m_loading)
        MarkDataSettingsChanged();
}

// For an edit by the user, lets ApplyNominalChange adjust the tolerances to the new nominal value.
// Because keyboard tracking is off, this runs once the entry is finished, so typing 250 brings one
// call with 250.
void TDlgSystemSetup::nominalChanged(int index)
{
    // While loading, the tolerances come from the settings and must not be recalculated from the
    // nominal value; only the labels are brought up to date.
    if (m_loading) {
        showPercentLabels(index);
        return;
    }
    const TNominalSet& set = NominalSets[static_cast<std::size_t>(index)];
    // The rule works on plain copies, and both results are known before either field is touched.
    // The maximum of the field is passed along as the limit that the result has to fit.
    int upper = set.upper->value();
    int lower = set.lower->value();
    ApplyNominalChange(set.nominal->value(), set.upper->maximum(), upper, lower);
    {
        // Setting the fields calls toleranceChanged, which would report a change for each of them.
        // Loading mode silences that, and the braces end it before the single report below.
        TLoadMode::Scope quiet(m_loading);
        set.upper->setValue(upper);
        set.lower->setValue(lower);
    }
    showPercentLabels(index);
    MarkDataSettingsChanged();
}

// Exactly one box of a pair is checked after any click.
void TDlgSystemSetup::inUseClicked(int index)
{
    const TNominalSet& set = NominalSets[static_cast<std::size_t>(index)];
    // The partner takes the opposite state, so unticking the box in use ticks the other one
    // instead of leaving the pair without a choice. A set without a partner or a partner without a
    // box is passed over.
    if (set.partner && set.partner->inUse)
        set.partner->inUse->setChecked(!set.inUse->isChecked());
    if (!m_loading)
        MarkDataSettingsChanged();
}

// Manual axis limits have no use while the graph scales itself. The fields are only disabled and
// keep their values, which are still saved and are back in use when automatic scaling is switched
// off.
void TDlgSystemSetup::enableRanges()
{
    const bool enabled = !chkAutoScaleGraph->isChecked();
    for (TClampSpinBox* edit : AxisRanges)
        edit->setEnabled(enabled);
    for (QWidget* label : AxisRangeLabels)
        label->setEnabled(enabled);
}

// ---- Load and take over -----------------------------------------------------------------------

void TDlgSystemSetup::loadMeasurementPages(const TSystemSettings& s)
{
    // Without loading mode, loading the nominal value would run the nominal rule and overwrite the
    // tolerances loaded just before it.
    TLoadMode::Scope loading(m_loading);
    for (int i = 0; i < NominalSetCount; ++i) {
        const TNominalSet& set = NominalSets[static_cast<std::size_t>(i)];
        const NominalSetFields& f = kSets[i];
        // Tolerances first, so that the labels show the stored values' percentages.
        set.upper->load(s.*f.upper);
        set.lower->load(s.*f.lower);
        set.nominal->load(s.*f.nominal);
        // Called directly, since a spin box emits no valueChanged when the loaded value equals the
        // one it already shows.
        showPercentLabels(i);
    }
    // The box of the set in use is checked; with both flagged the first wins, with neither both
    // boxes keep their state.
    for (int first : {int(SetNominal1), int(SetPtP1), int(SetCurrent1)}) {
        const bool one = s.*kSets[first].inUse;
        const bool two = s.*kSets[first + 1].inUse;
        if (one || two) {
            NominalSets[static_cast<std::size_t>(first)].inUse->setChecked(one);
            // Takes the opposite of the first flag and not its own: with both flags set the boxes
            // become on and off, with only the second set they become off and on.
            NominalSets[static_cast<std::size_t>(first + 1)].inUse->setChecked(!one);
        }
    }
    for (int i = 0; i < 8; ++i)
        AxisRanges[static_cast<std::size_t>(i)]->load(s.*kRanges[i].field);
    // Enables the limit explicitly, because the handler that normally does so reacts to clicks and
    // setChecked does not count as one.
    const auto exclusion = [](QCheckBox* box, TClampSpinBox* edit, bool on, int value) {
        box->setChecked(on);
        edit->load(value);
        edit->setEnabled(on);
    };
    exclusion(chkExcludeMinVoltage, seExcludeMinVoltage, s.ExcludeMinVoltage, s.ExcludeMinVoltageValue);
    exclusion(chkExcludeMinCurrent, seExcludeMinCurrent, s.ExcludeMinimumCurrent, s.ExcludeMinimumCurrentValue);
    exclusion(chkExcludeMinDCVoltage, seExcludeMinDCVoltage, s.ExcludeMinDCVoltage, s.ExcludeMinDCVoltageValue);
    chkDisregardTellanCurrentValues->setChecked(s.DisregardTellanCurrentValues);
    seDisregardTellanCurrentValues->load(s.DisregardTellanCurrentValuesPercentageThreshold);
}

// Writes the fields of the three pages back through the same tables that loaded them, so a row
// added to kSets or kRanges needs no extra line here. Settings that have no widget on these pages
// are left alone.
void TDlgSystemSetup::takeOverMeasurementPages(TSystemSettings& s) const
{
    for (int i = 0; i < NominalSetCount; ++i) {
        const TNominalSet& set = NominalSets[static_cast<std::size_t>(i)];
        const NominalSetFields& f = kSets[i];
        // Skips the DC set, which has neither a flag in the settings nor a box to read.
        if (f.inUse)
            s.*f.inUse = set.inUse->isChecked();
        s.*f.nominal = set.nominal->value();
        s.*f.upper = set.upper->value();
        s.*f.lower = set.lower->value();
    }
    // Read whether or not the fields are enabled, so the limits survive a save made while
    // automatic scaling is on.
    for (int i = 0; i < 8; ++i)
        s.*kRanges[i].field = AxisRanges[static_cast<std::size_t>(i)]->value();
    s.ExcludeMinVoltage = chkExcludeMinVoltage->isChecked();
    // The limit is saved even when its box is not ticked, so the number is there again when the
    // option is switched back on. The same holds for the other limits below.
    s.ExcludeMinVoltageValue = seExcludeMinVoltage->value();
    s.ExcludeMinimumCurrent = chkExcludeMinCurrent->isChecked();
    s.ExcludeMinimumCurrentValue = seExcludeMinCurrent->value();
    s.ExcludeMinDCVoltage = chkExcludeMinDCVoltage->isChecked();
    s.ExcludeMinDCVoltageValue = seExcludeMinDCVoltage->value();
    s.DisregardTellanCurrentValues = chkDisregardTellanCurrentValues->isChecked();
    s.DisregardTellanCurrentValuesPercentageThreshold = seDisregardTellanCurrentValues->value();
}
