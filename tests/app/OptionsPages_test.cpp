/*
 * Takes the email, voltage, graph and colour pages of the Options dialog, and its number edits,
 * through showing, editing, cancelling and saving. Where a test needs stored values, it writes
 * them to qvane.ini before start() and then calls LoadSettings(), so that they are in memory when
 * options() opens the dialog. The outcome is checked twice, in main.Settings and in the file. The
 * last two tests run tables of edits through a single showing and compare the stored numbers after
 * one save.
 */
#include "tests/app/OptionsDialogFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class OptionsPagesTest : public OptionsDialogTest {};

// Opens the file anew with each call, so it can be used before and after a save without holding on
// to old contents.
QString iniValue(const QString& ini, const char* section, const char* key)
{
    return SettingsFile(ini).readString(section, key);
}

} // namespace

// The page works on d.Accounts, and main.Settings gets the result only with the save. Accounts are
// numbered from 1 in the dialog and from 0 in the settings, so account(1) belongs to
// EmailAccounts[0].
TEST_F(OptionsPagesTest, EmailAccountsWorkOnACopyUntilTheSave)
{
    {
        SettingsFile file(ini());
        file.writeString("Email", "AccountName1", "Office");
        file.writeString("Email", "SMTPPort1", "587");
        file.writeString("Email", "YourEmail1", "me@example.org");
        file.writeString("Email", "AccountName3", "Spare");
        file.writeString("Email", "AccountAsDefault3", "1");
    }
    TfrmQVMain& main = start();
    main.LoadSettings();
    const QByteArray before = readBytes(ini());

    // Accounts 1 and 3 both flagged: only account 1 is marked.
    t.messages.expect("You have entered an invalid SMTP Port.", MsgResult::No);
    options([](TDlgSystemSetup& d) {
        EXPECT_EQ(d.cboEmailAccounts->itemText(0), "Account 1 - Office (Default)");
        EXPECT_EQ(d.cboEmailAccounts->itemText(2), "Account 3 - Spare");
        EXPECT_EQ(d.txtSMTPPort->text(), "587");
        EXPECT_EQ(d.lblSelectedEmailAccount->text(), "Office");
        // A port that is no number, then a switch: No keeps the old port, the rest typed stays.
        d.txtAccountName->setText("Head Office");
        d.txtSMTPPort->setText("abc");
        d.txtUserEmail->setText("boss@example.org");
        d.cboEmailAccounts->setCurrentIndex(1);
        // setCurrentIndex alone does not send activated, which Qt keeps for choices of the user.
        // The signal is what makes the dialog put away the old account and load the new one: index
        // 1 is account 2.
        emit d.cboEmailAccounts->activated(1);
        EXPECT_EQ(d.CurrentAccount, 2);
        // The list takes up the new name as the account is left; the default mark stays with it.
        EXPECT_EQ(d.cboEmailAccounts->itemText(0), "Account 1 - Head Office (Default)");
        EXPECT_EQ(d.Accounts.account(1).SMTPPort, 587);
        EXPECT_EQ(d.Accounts.account(1).YourEmail, "boss@example.org");
        // The default moves but cannot be removed.
        d.chkUseEmailAccountAsDefault->click();
        EXPECT_TRUE(d.chkUseEmailAccountAsDefault->isChecked());
        // Account 2 has no name, so nothing stands between the dash with its space and the mark
        // with its own, hence the two spaces.
        EXPECT_EQ(d.cboEmailAccounts->itemText(1), "Account 2 -  (Default)");
        EXPECT_EQ(d.cboEmailAccounts->itemText(0), "Account 1 - Head Office");
        d.chkUseEmailAccountAsDefault->click();
        EXPECT_TRUE(d.chkUseEmailAccountAsDefault->isChecked());
        // The one queued answer was used up by the switch, so the cancel is expected to close the
        // dialog without checking this port.
        d.txtSMTPPort->setText("-5");
        d.btnCancel->click();
    });
    EXPECT_EQ(readBytes(ini()), before);
    EXPECT_EQ(main.Settings.EmailAccounts[0].AccountName, "Office");

    // An empty port at save: No keeps the dialog open and writes nothing; Yes stores 25.
    t.messages.expect("invalid SMTP Port", MsgResult::No);
    options([&](TDlgSystemSetup& d) {
        d.txtSMTPPort->clear();
        d.txtEmailSubject->setText("Readings");
        d.btnClose->click();
        EXPECT_TRUE(d.isVisible());
        // The subject typed beside the refused port is not written either: the save is all or
        // nothing.
        EXPECT_EQ(readBytes(ini()), before);
        // Queued only now, so that the first click meets the No and the second one the Yes.
        t.messages.expect("invalid SMTP Port", MsgResult::Yes);
        d.btnClose->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(iniValue(ini(), "Email", "SMTPPort1"), "25");
    EXPECT_EQ(iniValue(ini(), "Email", "SubjectEmail1"), "Readings");
    // The file came in with account 3 flagged as well. The save leaves a single default, although
    // nobody touched the default box in this showing.
    EXPECT_EQ(iniValue(ini(), "Email", "AccountAsDefault1"), "1");
    EXPECT_EQ(iniValue(ini(), "Email", "AccountAsDefault3"), "0");
    EXPECT_EQ(main.Settings.EmailAccounts[0].SMTPPort, 25);
}

TEST_F(OptionsPagesTest, VoltageAndCurrentPages)
{
    {
        // A stored tolerance on the wrong side of its nominal value shows as stored.
        SettingsFile file(ini());
        file.writeString("General", "Nominal2DefaultUpperTolerance", "100");
        file.writeString("General", "CurrentNominal1InUse", "1");
        file.writeString("General", "CurrentNominal2InUse", "1");
        file.writeString("General", "AutoScaleGraph", "1");
    }
    TfrmQVMain& main = start();
    // Reads the prepared file into the live settings, which the dialog shows.
    main.LoadSettings();
    const QByteArray before = readBytes(ini());
    // The sets are picked by the enumerators of the dialog, cast to the index type of the
    // container. The written return type keeps the reference; without it the lambda would return a
    // copy of the set.
    const auto set = [](TDlgSystemSetup& d, int i) -> TDlgSystemSetup::TNominalSet& {
        return d.NominalSets[static_cast<std::size_t>(i)];
    };
    options([&](TDlgSystemSetup& d) {
        auto& one = set(d, TDlgSystemSetup::SetNominal1);
        // Percentages are shown to the nearest half. A lower tolerance of 220 at a nominal 230 is
        // -10 / 230 = -4.35 percent, shown as -4.5.
        EXPECT_EQ(one.upperPercent->text(), "4.5");
        EXPECT_EQ(one.lowerPercent->text(), "-4.5");
        EXPECT_EQ(set(d, TDlgSystemSetup::SetNominal2).upper->value(), 100);
        EXPECT_EQ(set(d, TDlgSystemSetup::SetNominal2).upperPercent->text(), "-9");
        EXPECT_EQ(set(d, TDlgSystemSetup::SetDC).upperPercent->text(), "8.5");
        EXPECT_EQ(set(d, TDlgSystemSetup::SetDC).lowerPercent->text(), "-12.5");
        // Both current flags stored: the first set wins.
        EXPECT_TRUE(set(d, TDlgSystemSetup::SetCurrent1).inUse->isChecked());
        EXPECT_FALSE(set(d, TDlgSystemSetup::SetCurrent2).inUse->isChecked());
        // Filling the pages must not count as a change by the user, or the note about reloading
        // would follow a save without edits.
        EXPECT_FALSE(d.DataSettingsChanged);

        // A new nominal moves only the tolerance it has reached or passed, to one volt beyond
        // itself: at 250 the upper goes to 251 (0.4 percent, shown as 0.5), while the lower stays
        // at 220, which is -12 percent.
        one.nominal->setValue(250);
        EXPECT_EQ(one.upper->value(), 251);
        EXPECT_EQ(one.upperPercent->text(), "0.5");
        EXPECT_EQ(one.lower->value(), 220);
        EXPECT_EQ(one.lowerPercent->text(), "-12");
        EXPECT_TRUE(d.DataSettingsChanged);
        // The same the other way: 215 is below the lower tolerance of 220, which moves to 214, or
        // -0.47 percent shown as -0.5. The upper is still above and stays at 251.
        one.nominal->setValue(215);
        EXPECT_EQ(one.upper->value(), 251);
        EXPECT_EQ(one.lower->value(), 214);
        EXPECT_EQ(one.lowerPercent->text(), "-0.5");
        // A tolerance typed on the wrong side stays there.
        one.upper->setValue(200);
        EXPECT_EQ(one.upper->value(), 200);
        // 200 against 215 is -6.98 percent, shown as -7: the sign tells that the upper tolerance
        // is below the nominal value.
        EXPECT_EQ(one.upperPercent->text(), "-7");

        // The pair boxes: exactly one checked after any click.
        auto& two = set(d, TDlgSystemSetup::SetNominal2);
        two.inUse->click();
        EXPECT_TRUE(two.inUse->isChecked());
        EXPECT_FALSE(one.inUse->isChecked());
        // Clicking the box that is already checked hands the mark to its partner, so the pair
        // cannot end up empty.
        two.inUse->click();
        EXPECT_FALSE(two.inUse->isChecked());
        EXPECT_TRUE(one.inUse->isChecked());

        // Ranges follow the autoscale box; their values are stored either way.
        for (TClampSpinBox* edit : d.AxisRanges)
            EXPECT_FALSE(edit->isEnabled());
        // Set from code while the edit is still disabled; a disabled edit only keeps the user out.
        d.AxisRanges[0]->setValue(300);
        d.chkAutoScaleGraph->click();
        for (TClampSpinBox* edit : d.AxisRanges)
            EXPECT_TRUE(edit->isEnabled());
        EXPECT_EQ(d.AxisRanges[0]->singleStep(), 5);

        // The limit can be edited only while its box is ticked, and the click on the box switches
        // it at once.
        EXPECT_FALSE(d.seExcludeMinVoltage->isEnabled());
        d.chkExcludeMinVoltage->click();
        EXPECT_TRUE(d.seExcludeMinVoltage->isEnabled());
        d.seExcludeMinVoltage->setValue(90);
        d.chkDisregardTellanCurrentValues->setChecked(true);
        d.seDisregardTellanCurrentValues->setValue(0.7);
        d.btnCancel->click();
    });
    EXPECT_EQ(readBytes(ini()), before);
    // The nominal value went through 250 and 215 in the dialog, and the live settings saw neither.
    EXPECT_EQ(main.Settings.Nominal1Voltage, 230);

    t.messages.expect("must be reloaded");
    options([&](TDlgSystemSetup& d) {
        EXPECT_EQ(set(d, TDlgSystemSetup::SetNominal1).nominal->value(), 230);
        set(d, TDlgSystemSetup::SetNominal1).nominal->setValue(250);
        set(d, TDlgSystemSetup::SetPtP2).inUse->click();
        d.chkAutoScaleGraph->click();
        d.AxisRanges[0]->setValue(300);
        // Set without touching the box beside it. The threshold is stored as a number of its own,
        // as the last check of this test shows.
        d.seDisregardTellanCurrentValues->setValue(0.7);
        d.chkExcludeMinDCVoltage->click();
        d.seExcludeMinDCVoltage->setValue(1500);
        d.btnClose->click();
    });
    EXPECT_EQ(iniValue(ini(), "General", "Nominal1Voltage"), "250");
    // Nobody typed this tolerance. It was pushed to 251 when the nominal value went to 250, and is
    // saved like a typed one.
    EXPECT_EQ(iniValue(ini(), "General", "Nominal1DefaultUpperTolerance"), "251");
    // Both flags of the pair are written, the cleared one too, so that the file does not name two
    // sets in use.
    EXPECT_EQ(iniValue(ini(), "General", "PtPNominal1InUse"), "0");
    EXPECT_EQ(iniValue(ini(), "General", "PtPNominal2InUse"), "1");
    EXPECT_EQ(iniValue(ini(), "General", "AutoScaleGraph"), "0");
    EXPECT_EQ(iniValue(ini(), "General", "DefaultUpperVoltage"), "300");
    EXPECT_EQ(iniValue(ini(), "General", "ExcludeMinDCVoltage"), "1");
    EXPECT_EQ(iniValue(ini(), "General", "ExcludeMinDCVoltageValue"), "1500");
    // The save does not correct a tolerance on the wrong side; it goes back into the file as it
    // came.
    EXPECT_EQ(iniValue(ini(), "General", "Nominal2DefaultUpperTolerance"), "100");
    EXPECT_DOUBLE_EQ(main.Settings.DisregardTellanCurrentValuesPercentageThreshold, 0.7);
}

TEST_F(OptionsPagesTest, GraphPages)
{
    {
        SettingsFile file(ini());
        // The power factor is stored in hundredths: 29 is shown as 0.29, and the 0.87 entered
        // below is stored as 87.
        file.writeString("General", "PowerFactorDefault", "29");
        // With 8 stored on both sides the first EN50160 choice shows as checked, and the save
        // below writes 10 on both sides.
        file.writeString("General", "MinusNominal", "8");
        file.writeString("General", "PlusNominal", "8");
        file.writeString("General", "TruncateGraphLeadingZeroes", "0");
        file.writeString("General", "IgnoreGraphValuesAtStart", "0");
        file.writeString("Colours", "MaxVoltage6", "00123456");  // no list names it
        file.writeString("Colours", "Average", "00004080");     // "Brown"
    }
    TfrmQVMain& main = start();
    main.LoadSettings();
    const QByteArray before = readBytes(ini());
    options([](TDlgSystemSetup& d) {
        EXPECT_DOUBLE_EQ(d.txtPowerFactor->value(), 0.29);
        EXPECT_TRUE(d.optEN50160[0]->isChecked());
        EXPECT_FALSE(d.chkTruncateLeadingZeroes->isChecked());
        // Colours are stored as blue, green, red from the left, so 00004080 is red 80, green 40,
        // blue 00 in hexadecimal. A value that no entry of the list has shows as Custom.
        EXPECT_EQ(d.ColourLists[3]->currentText(), "Brown");
        EXPECT_EQ(d.ColourLists[23]->currentText(), "Custom");
        EXPECT_EQ(d.lblCurrencySymbol->text(), d.cboCurrencySymbol->currentText());
        d.cboCurrencySymbol->setCurrentText("Kr");
        EXPECT_EQ(d.lblCurrencySymbol->text(), "Kr");
        // The counts tick their boxes; the statistics box cannot be cleared by the user.
        d.seNumberPointsRemoved->setValue(5);
        EXPECT_TRUE(d.chkTruncateLeadingZeroes->isChecked());
        // An edit reports a change only when its value differs, so going 0, 1, 0 makes sure of one
        // whatever was stored. The box stays ticked even though the count ends at 0.
        d.seIgnoreGraphValuesAtStart->setValue(0);
        d.seIgnoreGraphValuesAtStart->setValue(1);
        d.seIgnoreGraphValuesAtStart->setValue(0);
        EXPECT_TRUE(d.chkIgnoreGraphValuesAtStart->isChecked());
        d.chkShowYellowEN50160RegionOnPrint->setChecked(false);
        // With the region switched off, the choices that belong to it can no longer be made.
        d.chkDisplayEN50160Region->setChecked(false);
        EXPECT_FALSE(d.optEN50160[2]->isEnabled());
        d.btnCancel->click();
    });
    EXPECT_EQ(readBytes(ini()), before);

    t.messages.answerAllWith(MsgResult::OK);  // the data-settings note
    options([](TDlgSystemSetup& d) {
        // The first index is the channel, counted from 0, so 1 is channel B and the setting is
        // DisplayChannelBMax.
        d.chkDisplay[1][TSystemSettings::DisplayMax]->setChecked(true);
        // The comments were shown, so one click turns them off and 0 is stored.
        d.chkGraphDisplayComments->click();
        d.txtPowerFactor->setValue(0.87);
        d.txtCostPerkWH->setValue(0.25);
        d.sePowerVoltageDefault->setValue(230);
        d.ColourLists[0]->setCurrentIndex(d.ColourLists[0]->findText("Lime"));
        d.btnClose->click();
    });
    EXPECT_EQ(iniValue(ini(), "General", "PowerFactorDefault"), "87");
    EXPECT_EQ(iniValue(ini(), "General", "MinusNominal"), "10");
    EXPECT_EQ(iniValue(ini(), "General", "PlusNominal"), "10");
    EXPECT_EQ(iniValue(ini(), "General", "DisplayChannelBMax"), "1");
    EXPECT_EQ(iniValue(ini(), "General", "DefaultShowComments"), "0");
    EXPECT_EQ(iniValue(ini(), "General", "PowerVoltageDefault"), "230");
    EXPECT_EQ(iniValue(ini(), "Colours", "OverTolerance"), "0000FF00");
    // Untouched colours keep their exact numbers through the save, also the one that the list
    // could only show as Custom.
    EXPECT_EQ(iniValue(ini(), "Colours", "MaxVoltage6"), "00123456");
    EXPECT_EQ(iniValue(ini(), "Colours", "Average"), "00004080");
    EXPECT_DOUBLE_EQ(main.Settings.DefaultkWHCost, 0.25);
}

TEST_F(OptionsPagesTest, CustomColourIsAskedForAndKept)
{
    TfrmQVMain& main = start();
    // The hook takes the place of the real colour dialog, which would wait for a user. It is
    // static and outlives the fixture, so the test has to clear it at the end.
    TDlgSystemSetup::ColourDialog = [](QWidget*, const QColor&) { return QColor(0x12, 0x34, 0x56); };
    options([&](TDlgSystemSetup& d) {
        QComboBox* list = d.ColourLists[2];
        // Custom is the last entry of a colour list.
        const int custom = list->count() - 1;
        list->setCurrentIndex(custom);
        emit list->activated(custom);
        EXPECT_EQ(list->currentText(), "Custom");
        EXPECT_EQ(TDlgSystemSetup::selectedColour(list), TColorFromQColor(QColor(0x12, 0x34, 0x56)));
        // A cancelled colour dialog goes back to the colour before.
        QComboBox* other = d.ColourLists[0];
        const QString before = other->currentText();
        // An invalid QColor is what a cancelled Qt colour dialog returns.
        TDlgSystemSetup::ColourDialog = [](QWidget*, const QColor&) { return QColor(); };
        other->setCurrentIndex(other->count() - 1);
        emit other->activated(other->count() - 1);
        EXPECT_EQ(other->currentText(), before);
        d.btnClose->click();
    });
    TDlgSystemSetup::ColourDialog = {};
    // Red 12, green 34 and blue 56 are stored with blue first, which gives 00563412.
    EXPECT_EQ(main.Settings.Tolerance, 0x00563412);
    EXPECT_EQ(SettingsFile(ini()).readString("Colours", "Tolerance"), "00563412");
}

// The number edits of Options as a user types into them, then Save Changes and Exit clicked with
// the last edit still being typed in (a click of the button ends its editing): every value of a
// range can be typed, above the range is lowered at once, below it is the lower bound at the end,
// a key that belongs to no number is refused as it is typed, and the two plain number fields
// keep their numbers.
TEST_F(OptionsPagesTest, NumberEditsTakeWhatIsTyped)
{
    {
        SettingsFile file(ini());
        file.writeString("General", "PowerFactorDefault", "29");
    }
    TfrmQVMain& main = start();
    main.LoadSettings();
    // Set in memory to a value other than the expected 1, so the cost check cannot pass on what
    // was there before.
    main.Settings.DefaultkWHCost = 0.15;
    using Edit = std::function<QAbstractSpinBox*(TDlgSystemSetup&)>;
    using Stored = std::function<double(const TSystemSettings&)>;
    // One edit and what is to become of the keys typed into it. The text right after typing and
    // the number stored are kept apart, because a value below the range is corrected only at the
    // end of editing.
    struct Case {
        const char* edit;
        Edit box;
        const char* keys;
        QString shownAtOnce;  // the edit's text right after the keys
        Stored stored;
        double expected;
    };
    // "2x5" loses the x and becomes 25, and 25 points are lowered to 10 while typing. 0.5 percent
    // stays on show, since more digits could follow, and is stored as 1; the power voltage 0
    // likewise ends as 1.
    const Case cases[] = {
        {"RTS delay", [](TDlgSystemSetup& d) { return d.seTellanRTSDelay; }, "2500", "2500",
         [](const TSystemSettings& s) { return s.RTSChangeDelay; }, 2500},
        {"points removed", [](TDlgSystemSetup& d) { return d.seNumberPointsRemoved; }, "25", "10",
         [](const TSystemSettings& s) { return s.TruncateNumberPointsRemoved; }, 10},
        {"optimisation level", [](TDlgSystemSetup& d) { return d.seVoltageOptimisationLevel; }, "2x5", "25",
         [](const TSystemSettings& s) { return s.VoltageOptimisationVoltageLevelDefault; }, 25},
        {"optimisation percentage", [](TDlgSystemSetup& d) { return d.seVoltageOptimisationPercentage; }, "0.5",
         "0.5", [](const TSystemSettings& s) { return s.VoltageOptimisationPercentageDefault; }, 1.0},
        {"power factor", [](TDlgSystemSetup& d) { return d.txtPowerFactor; }, "abc", "0.29",
         [](const TSystemSettings& s) { return s.PowerFactorDefault; }, 29},
        {"cost per kWh", [](TDlgSystemSetup& d) { return d.txtCostPerkWH; }, "x1y", "1",
         [](const TSystemSettings& s) { return s.DefaultkWHCost; }, 1.0},
        // Last, so the save comes while it is still being typed in.
        {"power voltage", [](TDlgSystemSetup& d) { return d.sePowerVoltageDefault; }, "0", "0",
         [](const TSystemSettings& s) { return s.PowerVoltageDefault; }, 1},
    };
    t.messages.answerAllWith(MsgResult::OK);  // the data-settings note
    options([&](TDlgSystemSetup& d) {
        for (const Case& c : cases) {
            QAbstractSpinBox* box = c.box(d);
            // The first accepted key replaces the old number. With "abc" no key is accepted, so
            // the selected 0.29 stays in place.
            box->selectAll();
            // The keys arrive one by one, so the edit judges each of them, which text set in one
            // piece would not show.
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            EXPECT_EQ(box->text(), c.shownAtOnce) << c.edit;
        }
        d.btnClose->click();
        EXPECT_FALSE(d.isVisible());
    });
    // The stored values are read only after the single save, so a later edit that disturbed an
    // earlier one would be seen here.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.stored(main.Settings), c.expected) << c.edit;
    // In binary, 0.29 * 100 comes out just below 29, so a save that cut off the fraction instead
    // of rounding would give 28.
    EXPECT_EQ(iniValue(ini(), "General", "PowerFactorDefault"), "29") << "the mistyped factor is not 0";
}

// The number edits of Options with text pasted over their numbers through the clipboard, then
// Save Changes and Exit: a number followed by the unit shown beside the edit (or chosen for the
// averaging period) is that number; any other text is refused, so nothing nobody gave is saved.
TEST_F(OptionsPagesTest, NumberEditsReadAPasteWithTheirOwnUnitAndRefuseOtherText)
{
    {
        SettingsFile file(ini());
        file.writeString("General", "PowerFactorDefault", "29");
        // The currency symbol is the unit of the cost edit, so the paste "0.12 chf" is read, also
        // with its letters in another case.
        file.writeString("General", "CurrencySymbol", "CHF");
    }
    TfrmQVMain& main = start();
    main.LoadSettings();
    // A copy taken after loading. It supplies the expected values for refused pastes, whose
    // settings must stay as they were.
    const TSystemSettings before = main.Settings;
    using Edit = std::function<QAbstractSpinBox*(TDlgSystemSetup&)>;
    using Stored = std::function<double(const TSystemSettings&)>;
    // One paste and its outcome. Where `read` is false, `expected` is the value from before.
    struct Case {
        const char* edit;
        Edit box;
        QString pasted;
        bool read;  // else refused: the edit keeps its text and the setting its value
        Stored stored;
        double expected;
    };
    // The same unit can pass in one edit and fail in another: volts are read for the ignored
    // voltage and refused for the nominal and the power voltage. The value output format pastes
    // whichever of 0 and 1 is not stored, so that reading it makes a difference.
    const Case cases[] = {
        {"COM port", [](TDlgSystemSetup& d) { return d.SEComPort; }, "5 V", false,
         [](const TSystemSettings& s) { return s.Port; }, double(before.Port)},
        {"RTS delay", [](TDlgSystemSetup& d) { return d.seTellanRTSDelay; }, "250 ms", true,
         [](const TSystemSettings& s) { return s.RTSChangeDelay; }, 250},
        {"value output format", [](TDlgSystemSetup& d) { return d.seValueOutputFormat; },
         before.VLFloatValueFormat == 1 ? "0 Decimal places" : "1 decimal places", true,
         [](const TSystemSettings& s) { return s.VLFloatValueFormat; }, before.VLFloatValueFormat == 1 ? 0.0 : 1.0},
        {"averaging period", [](TDlgSystemSetup& d) { return d.SEResolution; }, "7 min", true,
         [](const TSystemSettings& s) { return s.DefaultLoggingValue; }, 7},
        {"disregarded current", [](TDlgSystemSetup& d) { return d.seDisregardTellanCurrentValues; }, "0.7%", true,
         [](const TSystemSettings& s) { return s.DisregardTellanCurrentValuesPercentageThreshold; }, 0.7},
        {"cost per kWh", [](TDlgSystemSetup& d) { return d.txtCostPerkWH; }, "0.12 chf", true,
         [](const TSystemSettings& s) { return s.DefaultkWHCost; }, 0.12},
        {"power factor", [](TDlgSystemSetup& d) { return d.txtPowerFactor; }, "0.85 pf", false,
         [](const TSystemSettings& s) { return s.PowerFactorDefault; }, 29},
        {"nominal voltage", [](TDlgSystemSetup& d) { return d.NominalSets[0].nominal; }, "12 V", false,
         [](const TSystemSettings& s) { return s.Nominal1Voltage; }, double(before.Nominal1Voltage)},
        {"power voltage", [](TDlgSystemSetup& d) { return d.sePowerVoltageDefault; }, "240 V", false,
         [](const TSystemSettings& s) { return s.PowerVoltageDefault; }, double(before.PowerVoltageDefault)},
        {"ignored voltage", [](TDlgSystemSetup& d) { return d.seExcludeMinVoltage; }, "12 v", true,
         [](const TSystemSettings& s) { return s.ExcludeMinVoltageValue; }, 12},
    };
    t.messages.answerAllWith(MsgResult::OK);  // the data-settings note
    options([&](TDlgSystemSetup& d) {
        // Choosing the sample period brings its edit into view, and with minutes chosen "7 min"
        // carries the unit that fits.
        d.RBSample->click();
        d.CBResolutionUnits->setCurrentIndex(1);  // Minute(s)
        if (!d.chkExcludeMinVoltage->isChecked())
            d.chkExcludeMinVoltage->click();  // "Ignore V less than": its edit takes keys only when on
        for (const Case& c : cases) {
            QAbstractSpinBox* box = c.box(d);
            // The text from before the paste, which a refused one must leave standing.
            const QString shown = box->text();
            QApplication::clipboard()->setText(c.pasted);
            box->setFocus();
            // Home, then Shift and End, selects the whole text as a user would, so the paste
            // replaces the number and is not added to it. Ctrl and V takes the way through the
            // clipboard, which setting the text from code would skip.
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            // The unit already stands beside the edit, so of "250 ms" only 250 may remain, and a
            // space left in the text would give away the rest.
            if (c.read)
                EXPECT_FALSE(box->text().contains(QLatin1Char(' '))) << c.edit << ": the unit not shown twice";
            else
                EXPECT_EQ(box->text(), shown) << c.edit << ": refused";
        }
        d.btnClose->click();
        EXPECT_FALSE(d.isVisible());
    });
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.stored(main.Settings), c.expected) << c.edit;
    // The pasted unit does not change the unit chosen in the list; it is still the one set before
    // the loop.
    EXPECT_EQ(main.Settings.DefaultLoggingUnits, 3) << "minutes";
}
