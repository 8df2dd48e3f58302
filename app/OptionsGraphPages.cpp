// The "Graphs" group of the Options dialog: graph settings, the default data display, power and
// energy defaults, and the colours of graphs and tables.

#include "app/OptionsDialog.h"
#include "common/Translation.h"
#include "app/OptionsPageKit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStackedWidget>

using namespace OptionsPageKit;

// Stands in for QColorDialog::getColor when it is set; while it is empty, colourListActivated
// opens the Qt dialog. It receives the parent widget and the colour to start from, and an invalid
// QColor as its result counts as a cancel.
std::function<QColor(QWidget*, const QColor&)> TDlgSystemSetup::ColourDialog;

namespace {

using Colour = TColor TSystemSettings::*;

struct ColourList {
    const char* name;
    Colour field;  // or a channel's series colour below
    int channel;   // 0..5 for the series colours, -1 otherwise
    int kind;      // 0 min, 1 avg, 2 max
};

// Indexed by channel, then by min, avg, max. The column order has to agree with the remainders in
// colourField, because buildGraphColours derives the list index from the same two subscripts.
const char* const kChannelListNames[6][3] = {
    {"CCBMinVoltage", "CCBVoltageOK", "CCBMaxVoltage"},
    {"ccboMinVoltage2", "ccboAvgVoltage2", "ccboMaxVoltage2"},
    {"ccboMinVoltage3", "ccboAvgVoltage3", "ccboMaxVoltage3"},
    {"ccboMinVoltage4", "ccboAvgVoltage4", "ccboMaxVoltage4"},
    {"ccboMinVoltage5", "ccboAvgVoltage5", "ccboMaxVoltage5"},
    {"ccboMinVoltage6", "ccboAvgVoltage6", "ccboMaxVoltage6"},
};

// One row of the information colours: the object name of the list, its caption, and the setting it
// edits. The caption is marked for translation here and translated only when the page is built.
struct InfoColour {
    const char* name;
    const char* label;
    Colour field;
};
// The position in this table is the list index 0..5, used both for the slot in ColourLists and by
// colourField. Reordering rows moves them on the page but keeps each list tied to its own setting,
// since both sides read the same row.
const InfoColour kInfoColours[6] = {
    {"CCBOverTolerance", TEXT_NOOP("Voltage/Current > Tolerance"), &TSystemSettings::OverTolerance},
    {"CCBUnderTolerance", TEXT_NOOP("Voltage/Current < Tolerance"), &TSystemSettings::UnderTolerance},
    {"CCBTolerance", TEXT_NOOP("Tolerance Lines"), &TSystemSettings::Tolerance},
    {"CCBAverage", TEXT_NOOP("Average Voltage/Current"), &TSystemSettings::Average},
    {"CCBNominal", TEXT_NOOP("Nominal Voltage/Current"), &TSystemSettings::Nominal},
    {"CCBVerticalLine", TEXT_NOOP("Marker Line on Graph"), &TSystemSettings::Vertical_Lines},
};

// Maps a list index 0..23 to the setting behind it. Loading and taking over both go through here,
// so a list is written back to the field it was read from. It returns a writable reference, which
// is why a caller with const settings needs a copy. Indexes outside 0..23 are not caught.
TColor& colourField(TSystemSettings& s, int list)
{
    if (list < 6)
        return s.*kInfoColours[list].field;
    // From 6 on there are three lists for each channel. List 14 gives (14 - 6) / 3 = 2, the third
    // channel, and remainder 2, so it is MaxVoltage[2].
    const int channel = (list - 6) / 3;
    switch ((list - 6) % 3) {
    case 0:
        return s.MinVoltage[static_cast<std::size_t>(channel)];
    case 1:
        return s.VoltageOK[static_cast<std::size_t>(channel)];
    default:
        return s.MaxVoltage[static_cast<std::size_t>(channel)];
    }
}

QIcon swatch(TColor value)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(ColorFromTColor(value));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // With a one pixel pen drawRect covers one pixel more than the width and height given, so 15
    // by 11 puts the frame exactly on the edge of the 16 by 12 pixmap.
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// Has to be Qt::UserRole: that is where addItem and insertItem of a QComboBox put their user data,
// and the colour value is passed to them that way.
constexpr int ColourRole = Qt::UserRole;
// Marks the "Custom..." entry. The code looks for this flag and not for the text, which is
// translated and nearly the same as that of the "Custom" entries.
constexpr int CustomEntryRole = Qt::UserRole + 1;

} // namespace

// Creates the widgets and connects them, without giving them any settings; the values arrive
// through loadGraphPages. Handlers that mark a change test m_loading first, so filling the page
// does not count as an edit.
void TDlgSystemSetup::buildGraphSettings()
{
    QWidget* page = tabGeneral_GraphSettings =
        addPage(pgcGeneral, UI_TEXT("Graph Settings"), "tabGeneral_GraphSettings");
    const auto mark = [this] {
        if (!m_loading)
            MarkDataSettingsChanged();
    };
    QGroupBox* graph = addGroup(page, TEXT_NOOP("Graph Settings"));
    auto* grid = new QGridLayout(graph);
    chkTruncateLeadingZeroes = named(new QCheckBox(T("Hide zeroes at graph-end"), graph), "chkTruncateLeadingZeroes");
    seNumberPointsRemoved = named(new TClampSpinBox(graph, 0, 10), "seNumberPointsRemoved");
    chkIgnoreGraphValuesAtStart = named(new QCheckBox(T("Hide values at graph-start when calculating Statistics"), graph),
                                        "chkIgnoreGraphValuesAtStart");
    // Ticked by a change of its count only; the user cannot toggle it.
    chkIgnoreGraphValuesAtStart->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Ignoring the mouse still leaves the keyboard: without this the box could be reached with Tab
    // and toggled with the space bar.
    chkIgnoreGraphValuesAtStart->setFocusPolicy(Qt::NoFocus);
    seIgnoreGraphValuesAtStart = named(new TClampSpinBox(graph, 0, 10), "seIgnoreGraphValuesAtStart");
    chkAutoScaleGraph = named(new QCheckBox(T("Automatically scale graph to fit"), graph), "chkAutoScaleGraph");
    grid->addWidget(chkTruncateLeadingZeroes, 0, 0, 1, 2);
    grid->addWidget(new QLabel(T("Number of extra data points to remove"), graph), 1, 0);
    grid->addWidget(seNumberPointsRemoved, 1, 1);
    grid->addWidget(chkIgnoreGraphValuesAtStart, 2, 0, 1, 2);
    grid->addWidget(new QLabel(T("Number of data points to ignore"), graph), 3, 0);
    grid->addWidget(seIgnoreGraphValuesAtStart, 3, 1);
    grid->addWidget(chkAutoScaleGraph, 4, 0, 1, 2);
    grid->addWidget(note(graph, T("Note: enabling this option disables the Current/Voltage Range options.")), 5, 0, 1, 2);
    grid->setColumnStretch(2, 1);

    QGroupBox* comment = addGroup(page, TEXT_NOOP("Out of Tolerance value processing"));
    auto* commentLayout = new QVBoxLayout(comment);
    chkCommentOutOfToleranceValues =
        named(new QCheckBox(T("Automatically process values after reading data from a Logger"), comment),
              "chkCommentOutOfToleranceValues");
    txtCommentOutOfToleranceValues = named(new QLineEdit(comment), "txtCommentOutOfToleranceValues");
    // QLineEdit applies this limit to setText as well, so a longer stored text is cut when it is
    // loaded and then saved in its short form.
    txtCommentOutOfToleranceValues->setMaxLength(255);
    commentLayout->addWidget(chkCommentOutOfToleranceValues);
    commentLayout->addWidget(note(comment, T("Add a comment with the text below to any values outside the Tolerance band")));
    commentLayout->addWidget(txtCommentOutOfToleranceValues);

    QGroupBox* region = addGroup(page, TEXT_NOOP("EN50160 Graph Region"));
    auto* regionLayout = new QGridLayout(region);
    chkShowYellowEN50160RegionOnPrint =
        named(new QCheckBox(T("Print Yellow EN50160 Region"), region), "chkShowYellowEN50160RegionOnPrint");
    chkDisplayEN50160Region = named(new QCheckBox(T("Display Yellow EN50160 Region"), region), "chkDisplayEN50160Region");
    regionLayout->addWidget(chkShowYellowEN50160RegionOnPrint, 0, 0);
    regionLayout->addWidget(chkDisplayEN50160Region, 1, 0);
    regionLayout->addWidget(new QLabel(T("EN50160 Region Value Settings (% of Nominal):"), region), 2, 0, 1, 2);
    // The order of the bands is a contract with EN50160BandIndex, whose result picks the button on
    // load, and with EN50160BandPair, which gets the button's index on take-over. Names and
    // captions must be reordered together and in step with those two.
    static const char* const bandNames[EN50160BandCount] = {"optEN50160_10_10", "optEN50160_6_10", "optEN50160_6_6",
                                                            "optEN50160_10_6"};
    static const char* const bandCaptions[EN50160BandCount] = {"-10%   -   +10%", "-6%   -   +10%", "-6%   -   +6%",
                                                               "-10%   -   +6%"};
    // The buttons share one parent, so Qt keeps them exclusive without a button group. They fill
    // two columns from row 3 down: index 3 lands in row 3 + 3 / 2 = 4, column 3 % 2 = 1.
    for (int i = 0; i < EN50160BandCount; ++i) {
        optEN50160[static_cast<std::size_t>(i)] =
            named(new QRadioButton(QString::fromLatin1(bandCaptions[i]), region), bandNames[i]);
        regionLayout->addWidget(optEN50160[static_cast<std::size_t>(i)], 3 + i / 2, i % 2);
        connect(optEN50160[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, mark);
    }
    finishPage(page);

    connect(chkTruncateLeadingZeroes, &QCheckBox::clicked, this, mark);
    // Editing the count implies that the option is wanted, so its box is ticked too. The early
    // return matters: loadGraphPages sets the box before the count, and without it a stored "off"
    // would turn to "on" as the count came in.
    connect(seNumberPointsRemoved, &QSpinBox::valueChanged, this, [this] {
        if (m_loading)
            return;
        chkTruncateLeadingZeroes->setChecked(true);
        MarkDataSettingsChanged();
    });
    // The same rule as for the count above, but here it is the way for the user to get the box
    // ticked, as the box itself takes neither mouse nor focus.
    connect(seIgnoreGraphValuesAtStart, &QSpinBox::valueChanged, this, [this] {
        if (m_loading)
            return;
        chkIgnoreGraphValuesAtStart->setChecked(true);
        MarkDataSettingsChanged();
    });
    // Listens to toggled, not clicked, so the axis ranges follow the box however it is changed.
    // Those ranges live on the measurement pages, so these must be built before this box changes
    // state.
    connect(chkAutoScaleGraph, &QCheckBox::toggled, this, [this] {
        enableRanges();
        if (!m_loading)
            MarkDataSettingsChanged();
    });
    for (QCheckBox* box : {chkShowYellowEN50160RegionOnPrint, chkDisplayEN50160Region})
        connect(box, &QCheckBox::toggled, this, [this] {
            enableBands();
            if (!m_loading)
                MarkDataSettingsChanged();
        });
}

// The band matters when the region is printed or displayed, so one ticked box of the two is
// enough. Disabling leaves the chosen button checked, and takeOverGraphPages still saves it.
void TDlgSystemSetup::enableBands()
{
    const bool enabled = chkShowYellowEN50160RegionOnPrint->isChecked() || chkDisplayEN50160Region->isChecked();
    for (QRadioButton* band : optEN50160)
        band->setEnabled(enabled);
}

// Builds a grid of six channels by three kinds, held in chkDisplay with the same subscripts as the
// DisplayChannel setting, so that load and take-over can copy cell by cell.
void TDlgSystemSetup::buildDefaultDataDisplay()
{
    QWidget* page = tabGeneral_DefaultDataDisplay =
        addPage(pgcGeneral, UI_TEXT("Default Data Display"), "tabGeneral_DefaultDataDisplay");
    QGroupBox* group = addGroup(page, TEXT_NOOP("Default Data Display"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(note(group, T("Checked items are displayed by default when displaying Graphs.")), 0, 0, 1, 4);
    static const char* const kinds[3] = {"min", "avg", "max"};
    static const char* const nameKinds[3] = {"Vmin", "Vavg", "Vmax"};
    for (int ch = 0; ch < 6; ++ch) {
        grid->addWidget(new QLabel(T("Channel %1:").arg(ch + 1), group), ch + 1, 0);
        for (int k = 0; k < 3; ++k) {
            auto* box = new QCheckBox(QString::number(ch + 1) + QLatin1String(kinds[k]), group);
            // For ch = 2 and k = 1 the caption is "3avg" and the object name "chkDisplayVavgC":
            // the caption counts channels from 1, the name letters them from A.
            box->setObjectName(QStringLiteral("chkDisplay") + QLatin1String(nameKinds[k]) + QChar(u'A' + ch));
            chkDisplay[static_cast<std::size_t>(ch)][static_cast<std::size_t>(k)] = box;
            grid->addWidget(box, ch + 1, k + 1);
        }
    }
    grid->setColumnStretch(4, 1);
    QGroupBox* items = addGroup(page, TEXT_NOOP("Graph Items"));
    auto* itemsLayout = new QVBoxLayout(items);
    chkGraphDisplayTolerance = named(new QCheckBox(T("Tolerance Bands"), items), "chkGraphDisplayTolerance");
    chkGraphDisplayFirstMarker = named(new QCheckBox(T("First Graph Marker"), items), "chkGraphDisplayFirstMarker");
    chkGraphDisplaySecondMarker = named(new QCheckBox(T("Second Graph Marker"), items), "chkGraphDisplaySecondMarker");
    chkGraphDisplayComments = named(new QCheckBox(T("Graph Comments"), items), "chkGraphDisplayComments");
    for (QCheckBox* box : {chkGraphDisplayTolerance, chkGraphDisplayFirstMarker, chkGraphDisplaySecondMarker,
                           chkGraphDisplayComments}) {
        itemsLayout->addWidget(box);
        // clicked is emitted for the user's action and not for setChecked, so loading these boxes
        // does not reach this handler.
        connect(box, &QCheckBox::clicked, this, [this] {
            if (!m_loading)
                MarkDataSettingsChanged();
        });
    }
    finishPage(page);
}

// Builds the fields for the power factor, the cost and the substitute voltage. The power factor
// field holds the shown form of the value; PowerFactorShown and PowerFactorStored convert on the
// way in and out.
void TDlgSystemSetup::buildPowerEnergy()
{
    QWidget* page = tabGeneral_PowerEnergySettings =
        addPage(pgcGeneral, UI_TEXT("Power / Energy Settings"), "tabGeneral_PowerEnergySettings");
    QGroupBox* group = addGroup(page, TEXT_NOOP("Power / Energy Settings"));
    auto* grid = new QGridLayout(group);
    txtPowerFactor = named(new TClampDoubleSpinBox(group, 0, 100000, 2), "txtPowerFactor");
    txtPowerFactor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    txtCostPerkWH = named(new TClampDoubleSpinBox(group, 0, 100000, 2), "txtCostPerkWH");
    txtCostPerkWH->setButtonSymbols(QAbstractSpinBox::NoButtons);
    lblCurrencySymbol = named(new QLabel(group), "lblCurrencySymbol");
    // The currency symbol is free text. A QLabel guesses the format by default and could take a
    // symbol with markup in it as rich text; plain text shows it as it stands.
    lblCurrencySymbol->setTextFormat(Qt::PlainText);
    // Ties the unit of the cost field to the label beside it, so the label has to be created
    // first.
    txtCostPerkWH->setUnits(UnitShownBy(lblCurrencySymbol));
    grid->addWidget(new QLabel(T("Default Power Factor"), group), 0, 0);
    grid->addWidget(txtPowerFactor, 0, 2);
    grid->addWidget(new QLabel(T("Default Cost per kWh"), group), 1, 0);
    grid->addWidget(lblCurrencySymbol, 1, 1, Qt::AlignRight);
    grid->addWidget(txtCostPerkWH, 1, 2);
    grid->addWidget(note(group, T("Note: the Currency Symbol is defined in General Settings.")), 2, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    QGroupBox* voltage = addGroup(page, TEXT_NOOP("Default Voltage for Power/Energy with no Voltage measurement"));
    auto* form = new QFormLayout(voltage);
    // Keeps the spin box at its natural width; some styles would otherwise stretch it over the
    // whole group.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The lower limit is 1, so a voltage of zero cannot be entered as the basis for power and
    // energy.
    sePowerVoltageDefault = named(new TClampSpinBox(voltage, 1, 1000), "sePowerVoltageDefault");
    form->addRow(T("Default Voltage"), sePowerVoltageDefault);
    form->addRow(note(voltage, T("Note: this voltage applies to the I1, I3, I3R, I3N and I6, which measure no voltage.")));
    finishPage(page);
    connect(sePowerVoltageDefault, &QSpinBox::valueChanged, this, [this] {
        if (!m_loading)
            MarkDataSettingsChanged();
    });
}

// Builds the 24 colour lists, all alike: 0..5 for the information colours and 6..23 for the
// channels. The index given to makeList must be the one colourField understands, since that is the
// only link between a list and its setting.
void TDlgSystemSetup::buildGraphColours()
{
    QWidget* page = tabGeneral_GraphColourSettings =
        addPage(pgcGeneral, UI_TEXT("Graph Colour Settings"), "tabGeneral_GraphColourSettings");
    // Fills a list with the named colours, each carrying its value as item data, and files it
    // under its index in ColourLists.
    const auto makeList = [this](QWidget* parent, const char* name, int index) {
        auto* list = named(new QComboBox(parent), name);
        for (const TColourEntry& entry : NamedColours()) {
            list->addItem(swatch(entry.value), Translate(entry.name), entry.value);
        }
        // Added without a colour value and kept as the last entry: selectColour relies on that
        // position when it inserts a colour of its own.
        list->addItem(T("Custom..."));
        list->setItemData(list->count() - 1, true, CustomEntryRole);
        ColourLists[static_cast<std::size_t>(index)] = list;
        // activated is emitted for a choice by the user and not for setCurrentIndex, so loading a
        // list or setting it back never opens the colour dialog.
        connect(list, &QComboBox::activated, this, [this, list](int item) { colourListActivated(list, item); });
        return list;
    };
    QGroupBox* info = addGroup(page, TEXT_NOOP("Graph Information/Marker Colours"));
    auto* form = new QFormLayout(info);
    for (int i = 0; i < 6; ++i)
        form->addRow(T(kInfoColours[i].label), makeList(info, kInfoColours[i].name, i));
    QGroupBox* channels = addGroup(page, TEXT_NOOP("Graph Channel Colours"));
    auto* grid = new QGridLayout(channels);
    grid->addWidget(new QLabel(T("Min. Voltage/Current"), channels), 0, 1);
    grid->addWidget(new QLabel(T("Avg. Voltage/Current "), channels), 0, 2);
    grid->addWidget(new QLabel(T("Max. Voltage/Current"), channels), 0, 3);
    for (int ch = 0; ch < 6; ++ch) {
        grid->addWidget(new QLabel(T("Channel %1:").arg(ch + 1), channels), ch + 1, 0);
        // The reverse of the arithmetic in colourField: channel 5, kind 2 gives 6 + 15 + 2 = 23,
        // the last list.
        for (int k = 0; k < 3; ++k)
            grid->addWidget(makeList(channels, kChannelListNames[ch][k], 6 + ch * 3 + k), ch + 1, k + 1);
    }
    finishPage(page);
}

// Reads the value from the item data, not from the text. "Custom..." has no value and would read
// as 0, but colourListActivated moves the list off that entry before it returns.
TColor TDlgSystemSetup::selectedColour(const QComboBox* list)
{
    return static_cast<TColor>(list->currentData(ColourRole).toInt());
}

// A colour that no entry names is listed as "Custom" (once), so a save keeps it as it was.
void TDlgSystemSetup::selectColour(QComboBox* list, TColor value)
{
    int index = -1;
    for (int i = 0; i < list->count(); ++i) {
        // The test for valid data is needed because toInt gives 0 for missing data, which would
        // otherwise match a colour whose value is 0.
        if (!list->itemData(i, CustomEntryRole).toBool() && list->itemData(i, ColourRole).isValid()
            && static_cast<TColor>(list->itemData(i, ColourRole).toInt()) == value) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        // The new entry takes the place of "Custom..." and pushes it down by one: with "Custom..."
        // at 16, the colour goes to 16 and "Custom..." to 17. The entries before it keep their
        // indexes, so a remembered lastColourIndex stays valid.
        index = list->count() - 1;  // before "Custom..."
        list->insertItem(index, swatch(value), Translate("Custom"), value);
    }
    list->setCurrentIndex(index);
}

// Runs after the list has already moved to the chosen entry, so the previous one has to be
// remembered apart, in the property lastColourIndex. An ordinary colour just updates that
// property; "Custom..." asks for a colour first.
void TDlgSystemSetup::colourListActivated(QComboBox* list, int index)
{
    if (!list->itemData(index, CustomEntryRole).toBool()) {
        list->setProperty("lastColourIndex", index);
        return;
    }
    // loadGraphPages sets this property for each list, so there is an entry to return to even
    // before the first choice.
    const int last = list->property("lastColourIndex").toInt();
    const QColor initial = ColorFromTColor(static_cast<TColor>(list->itemData(last, ColourRole).toInt()));
    const QColor chosen = ColourDialog ? ColourDialog(this, initial) : QColorDialog::getColor(initial, this);
    // Back to the colour before when the dialog was cancelled.
    if (!chosen.isValid()) {
        list->setCurrentIndex(last);
        return;
    }
    // A chosen colour that is already listed selects its entry; otherwise a "Custom" entry is
    // added. Either way the index is known only afterwards, so it is remembered after this call.
    selectColour(list, TColorFromQColor(chosen));
    list->setProperty("lastColourIndex", list->currentIndex());
}

// Fills the widgets from the settings. All the pages must have been built before, including the
// measurement pages, because enableRanges reaches into their axis fields.
void TDlgSystemSetup::loadGraphPages(const TSystemSettings& s)
{
    // Holds loading mode until the method returns. Without it the handlers would report a change
    // and tick the boxes that belong to the counts.
    TLoadMode::Scope loading(m_loading);
    chkTruncateLeadingZeroes->setChecked(s.TruncateGraphLeadingZeroes);
    seNumberPointsRemoved->load(s.TruncateNumberPointsRemoved);
    chkIgnoreGraphValuesAtStart->setChecked(s.IgnoreGraphValuesAtStart);
    seIgnoreGraphValuesAtStart->load(s.IgnoreGraphValuesAtStartCount);
    chkAutoScaleGraph->setChecked(s.AutoScaleGraph);
    // Called directly because toggled is emitted only when the state changes: if the stored value
    // equals the state of the box, the handler would not run.
    enableRanges();
    chkCommentOutOfToleranceValues->setChecked(s.CommentOutOfToleranceValues);
    txtCommentOutOfToleranceValues->setText(s.CommentOutOfToleranceValuesString);
    chkShowYellowEN50160RegionOnPrint->setChecked(s.ShowYellowEN50160RegionOnPrint);
    chkDisplayEN50160Region->setChecked(s.ShowYellowEN50160RegionOnDisplay);
    enableBands();
    // Checking one button clears the others, and this works while they are disabled. The index is
    // used unchecked, so EN50160BandIndex must return a valid band for any stored pair.
    optEN50160[static_cast<std::size_t>(EN50160BandIndex(s.MinusNominal, s.PlusNominal))]->setChecked(true);

    for (int ch = 0; ch < 6; ++ch)
        for (int k = 0; k < 3; ++k)
            chkDisplay[static_cast<std::size_t>(ch)][static_cast<std::size_t>(k)]->setChecked(
                s.DisplayChannel[static_cast<std::size_t>(ch)][static_cast<std::size_t>(k)]);
    chkGraphDisplayTolerance->setChecked(s.DefaultShowVoltageTolerance);
    chkGraphDisplayFirstMarker->setChecked(s.DefaultShowGraphMarkerFirst);
    chkGraphDisplaySecondMarker->setChecked(s.DefaultShowGraphMarkerSecond);
    chkGraphDisplayComments->setChecked(s.DefaultShowComments);

    txtPowerFactor->load(PowerFactorShown(s.PowerFactorDefault));
    txtCostPerkWH->load(s.DefaultkWHCost);
    sePowerVoltageDefault->load(s.PowerVoltageDefault);

    // colourField needs settings it could write to, and s is const. The copy is only read.
    TSystemSettings copy = s;
    for (int i = 0; i < 24; ++i) {
        QComboBox* list = ColourLists[static_cast<std::size_t>(i)];
        selectColour(list, colourField(copy, i));
        list->setProperty("lastColourIndex", list->currentIndex());
    }
}

// The counterpart of loadGraphPages: writes the widgets' values into s and leaves the settings of
// other pages as they are. A field added to one of the two methods belongs in the other as well,
// or an edit is lost on saving.
void TDlgSystemSetup::takeOverGraphPages(TSystemSettings& s) const
{
    for (int i = 0; i < 24; ++i)
        colourField(s, i) = selectedColour(ColourLists[static_cast<std::size_t>(i)]);
    s.ShowYellowEN50160RegionOnPrint = chkShowYellowEN50160RegionOnPrint->isChecked();
    s.ShowYellowEN50160RegionOnDisplay = chkDisplayEN50160Region->isChecked();
    s.TruncateGraphLeadingZeroes = chkTruncateLeadingZeroes->isChecked();
    for (int ch = 0; ch < 6; ++ch)
        for (int k = 0; k < 3; ++k)
            s.DisplayChannel[static_cast<std::size_t>(ch)][static_cast<std::size_t>(k)] =
                chkDisplay[static_cast<std::size_t>(ch)][static_cast<std::size_t>(k)]->isChecked();
    s.AutoScaleGraph = chkAutoScaleGraph->isChecked();
    s.TruncateNumberPointsRemoved = seNumberPointsRemoved->value();
    // Stays -1 if no button is checked, and is passed on like that. After a load one button is
    // checked; index 2, for example, stands for -6% to +6%.
    int band = -1;
    for (int i = 0; i < EN50160BandCount; ++i)
        if (optEN50160[static_cast<std::size_t>(i)]->isChecked())
            band = i;
    EN50160BandPair(band, s.MinusNominal, s.PlusNominal);
    s.PowerVoltageDefault = sePowerVoltageDefault->value();
    // Must remain the inverse of PowerFactorShown in loadGraphPages, otherwise the value would
    // drift with each load and save.
    s.PowerFactorDefault = PowerFactorStored(txtPowerFactor->value());
    s.IgnoreGraphValuesAtStart = chkIgnoreGraphValuesAtStart->isChecked();
    s.IgnoreGraphValuesAtStartCount = seIgnoreGraphValuesAtStart->value();
    s.DefaultShowVoltageTolerance = chkGraphDisplayTolerance->isChecked();
    s.DefaultShowGraphMarkerFirst = chkGraphDisplayFirstMarker->isChecked();
    s.DefaultShowGraphMarkerSecond = chkGraphDisplaySecondMarker->isChecked();
    s.DefaultShowComments = chkGraphDisplayComments->isChecked();
    s.CommentOutOfToleranceValues = chkCommentOutOfToleranceValues->isChecked();
    s.CommentOutOfToleranceValuesString = txtCommentOutOfToleranceValues->text();
    s.DefaultkWHCost = txtCostPerkWH->value();
}
