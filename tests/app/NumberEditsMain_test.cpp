// Number edits typed into, pasted into and emptied as a user does, in the windows the main window
// opens for a logger: a key that cannot belong to the number (here the unit, typed after it) is
// refused where it is typed, an edit emptied key by key gets back the value it began with, and the
// number the edit then holds is what reaches the logger.
#include "logger/Varilogger.h"
#include "operations/ui/CalibrationWizard.h"
#include "operations/ui/SetupLoggerDialog.h"
#include "platform/serial/ComPort.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/support/EditInput.h"
#include "tests/support/SimulatedLine.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <functional>

namespace {

constexpr int kCom = 3;

class NumberEditsMainTest : public ::testing::Test {
protected:
    void SetUp() override { WriteQuietStart(t.context.UserDir, t.context.DocsDir, 2, "[General]\r\nRTSChangeDelay=500\r\n"); }
    void TearDown() override
    {
        program.reset();
        line.reset();
    }
    template <typename... Id>
    TfrmQVMain& start(Id... loggerId)
    {
        line = std::make_unique<SimulatedLine>(t.clock, loggerId..., kCom);
        program = std::make_unique<ProgramWindows>(t);
        return program->main();
    }
    SimLogger& sim() { return line->logger(); }

    // Tab into the edit (which selects its number, as Tab does), the keys one by one as typed,
    // then Tab on to the next control. Returns the edit's text while it still had the focus. The
    // window is made the active one first, as the user's click on it does (no window manager
    // gives it back when the progress window closes here).
    static QString tabInTypeAndTabOn(QAbstractSpinBox* edit, const QString& keys)
    {
        edit->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, keys);
        const QString typed = edit->text();
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->hasFocus()) << "Tab moved on";
        return typed;
    }

    // Click into the edit, Home, Shift+End (the number selected, not its unit), paste through the
    // clipboard and Tab on. Returns the edit's text right after the paste.
    static QString pasteAndTabOn(QAbstractSpinBox* edit, const QString& text)
    {
        edit->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const QString pasted = edit->text();
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->hasFocus()) << "Tab moved on";
        return pasted;
    }

    // The calibration wizard run to its end on a one-unit logger, the voltage page answered by
    // `onVoltage` and the start-button message by OK `startButtons` times; returns the voltage
    // the wizard calibrated at (and keeps the current in `currentShown`).
    void calibrate(const QByteArray& id, const std::function<void(TfrmCalibrate&)>& onVoltage, QString& voltageShown,
                   int startButtons = 0);
    // Setup Logger on a voltage logger: read, `change` made to the form, written under the location
    // "North Substation" (no docket printed), read back and `check` run on what the read shows.
    void writeAndReadBack(const std::function<void(TFormSetup&)>& change, const std::function<void(TFormSetup&)>& check);
    // The same on the sample period, `change` made to its averaging period: the read shows the
    // sample period, `period` in the unit `unit` (0 seconds, 1 minutes) and the recording period
    // the form showed when it was written.
    void writePeriodAndReadBack(const std::function<void(TFormSetup&)>& change, int period, int unit);

    // Click into the edit where its number is, End, Backspace key by key until the number is gone
    // (passing every shorter number on the way), then Tab on. Returns the text while emptied.
    static QString emptyByBackspaceAndTabOn(QAbstractSpinBox* edit)
    {
        edit->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
        ClickInto(edit);
        EmptyNumber(edit, Emptying::EndThenBackspaces);
        const QString emptied = edit->text();
        TabOn(edit);
        return emptied;
    }

    TestContext t;
    std::unique_ptr<SimulatedLine> line;
    std::unique_ptr<ProgramWindows> program;
    QString currentShown;
};

QString page(TfrmCalibrate& w)
{
    return w.pgcCalibration->currentWidget()->objectName();
}

void NumberEditsMainTest::calibrate(const QByteArray& id, const std::function<void(TfrmCalibrate&)>& onVoltage,
                                    QString& voltageShown, int startButtons)
{
    TfrmQVMain& w = start(id, QByteArray());
    for (int ch = 0; ch < 3; ++ch)
        sim().setCalibrationMean(0, ch, 0x2A0 + ch);
    user::Answers answers;
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) {
        d.CBFrequency->setCurrentIndex(0);
        user::click(d.chkCleanSupply);
        user::click(d.btnCalibrationWizardNext);
    });
    answers.on<TfrmCalibrate>(
        [&onVoltage](TfrmCalibrate& d) {
            onVoltage(d);
            user::click(d.btnCalibrationVoltageNext);
        },
        [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabCalibrationVoltage"); });
    answers.on<TfrmCalibrate>(
        [this, &voltageShown](TfrmCalibrate& d) {
            voltageShown = d.lblCalibrationVoltage->text();
            currentShown = d.lblCalibrationCurrent->text();
            user::click(d.btnCalibrateLogger);
        },
        [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabCalibrateLogger"); });
    for (int i = 0; i < startButtons; ++i)
        answers.message("Please press the Start Logging button");
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLoggerNext); },
                              [](TfrmCalibrate& d) { return d.lblChannelStatus[0]->text() == QLatin1String("Successful"); });
    answers.message("Would you like to save the Calibration Information", MsgButtons::No);
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.ElPopupButton2); },
                              [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
    ASSERT_TRUE(user::use(w.Calibration1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    program->expectCommandsRespond();
}

// The calibration wizard's voltage with text pasted over it that is no number, or emptied: the
// paste is refused, the emptied edit gets the offered voltage back at Tab, and the logger is
// calibrated at the offered 230 V (E6 in its new ID), never at the edit's lowest 1 V.
TEST_F(NumberEditsMainTest, TheWizardsVoltagePastedAsTextOrEmptiedKeepsTheOfferedVoltage)
{
    const QByteArray id("XT9AB145Z20517E6A79C");
    QString calibrated;
    TVarilog::EncodeCalibrationID(QString::fromLatin1(id), "E6", "2A0", "2A1", "2A2", calibrated);
    const std::function<void(TfrmCalibrate&)> ways[] = {
        [](TfrmCalibrate& d) {
            EXPECT_EQ(d.seVoltageNominal->text(), "230.0 V") << "the voltage offered";
            EXPECT_EQ(pasteAndTabOn(d.seVoltageNominal, QStringLiteral("abc")), "230.0 V") << "the paste refused";
            EXPECT_EQ(pasteAndTabOn(d.seVoltageNominal, QStringLiteral("230 volts")), "230.0 V") << "no unit of its own";
            EXPECT_DOUBLE_EQ(d.seVoltageNominal->value(), 230.0);
        },
        [](TfrmCalibrate& d) {
            EXPECT_EQ(tabInTypeAndTabOn(d.seVoltageNominal, QString()), "230.0 V");
            d.seVoltageNominal->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d.seVoltageNominal, Qt::Key_Backspace);
            EXPECT_EQ(d.seVoltageNominal->text(), " V") << "emptied";
            QTest::keyClick(d.seVoltageNominal, Qt::Key_Tab);
            EXPECT_EQ(d.seVoltageNominal->text(), "230.0 V") << "the last value back";
        },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way == &ways[0] ? "pasted" : "emptied");
        QString shown;
        calibrate(id, way, shown);
        EXPECT_EQ(shown, "230V");
        EXPECT_EQ(QString::fromLatin1(sim().unit(0).unitId), calibrated);
        TearDown();
    }
}

// A voltage pasted with the edit's unit is that voltage: "200V" calibrates at 200 V (C8).
TEST_F(NumberEditsMainTest, TheWizardsVoltagePastedWithItsUnitCalibratesAtThatVoltage)
{
    const QByteArray id("XT9AB145Z20517E6A79C");
    QString shown;
    calibrate(
        id,
        [](TfrmCalibrate& d) { EXPECT_EQ(pasteAndTabOn(d.seVoltageNominal, QStringLiteral("200v")), "200 V") << "the unit once"; },
        shown);
    EXPECT_EQ(shown, "200V");
    QString calibrated;
    TVarilog::EncodeCalibrationID(QString::fromLatin1(id), "C8", "2A0", "2A1", "2A2", calibrated);
    EXPECT_EQ(QString::fromLatin1(sim().unit(0).unitId), calibrated);
}

// The calibration wizard's voltage typed as 2, 0, 0, V and Tab: the V is refused (the unit stays
// in the edit's suffix), the next page calibrates at 200 V, and the logger's new full scale is
// 200 (C8), not the edit's lowest value.
TEST_F(NumberEditsMainTest, TheWizardsVoltageTypedWithItsUnitCalibratesAtThatVoltage)
{
    const QByteArray id("XT9AB145Z20517E6A79C");
    QString shown;
    calibrate(
        id,
        [](TfrmCalibrate& d) {
            EXPECT_EQ(tabInTypeAndTabOn(d.seVoltageNominal, QStringLiteral("200V")), "200 V") << "the V refused";
            EXPECT_EQ(d.seVoltageNominal->text(), "200.0 V");
        },
        shown);
    EXPECT_EQ(shown, "200V");
    QString calibrated;
    TVarilog::EncodeCalibrationID(QString::fromLatin1(id), "C8", "2A0", "2A1", "2A2", calibrated);
    EXPECT_EQ(QString::fromLatin1(sim().unit(0).unitId), calibrated);
}

// The wizard's current on a logger of three currents (500 A full scale), emptied with End and
// Backspace key by key: the edit passes 50 A on the way, and at Tab it has the 500 A it began with
// back; the next page and the ID written (full scale 32, not 05) say 500 A.
TEST_F(NumberEditsMainTest, TheWizardsCurrentEmptiedByBackspaceCalibratesAtTheCurrentItBeganWith)
{
    const QByteArray id("XCT1D32505C2E032E8CF");
    QString voltage;
    QList<double> passed;
    calibrate(
        id,
        [&passed](TfrmCalibrate& d) {
            EXPECT_EQ(d.seCurrentNominal->text(), "500.0 A") << "the current offered";
            QObject::connect(d.seCurrentNominal, &QDoubleSpinBox::valueChanged, d.seCurrentNominal,
                             [&passed](double v) { passed << v; });
            EXPECT_EQ(emptyByBackspaceAndTabOn(d.seCurrentNominal), " A") << "emptied";
            EXPECT_EQ(d.seCurrentNominal->text(), "500.0 A") << "the current it began with";
            EXPECT_DOUBLE_EQ(d.seCurrentNominal->value(), 500.0);
        },
        voltage, 1);
    EXPECT_EQ(passed, (QList<double>{50, 500})) << "the values on the way, then the one it began with";
    EXPECT_EQ(currentShown, "500A");
    QString calibrated;
    TVarilog::EncodeCalibrationID(QString::fromLatin1(id), "32", "2A0", "2A1", "2A2", calibrated);
    EXPECT_EQ(QString::fromLatin1(sim().unit(0).unitId), calibrated);
}

void NumberEditsMainTest::writeAndReadBack(const std::function<void(TFormSetup&)>& change,
                                           const std::function<void(TFormSetup&)>& check)
{
    TfrmQVMain& w = start(9);
    user::Answers answers;
    answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiReadSetup); });
    answers.on<TFormSetup>(
        [&change](TFormSetup& d) {
            change(d);
            d.EditName->setFocus();
            d.EditName->setText(QStringLiteral("North Substation"));
            user::use(d.tbiWriteSetup);
        },
        [](TFormSetup& d) { return d.Status->text() == QLatin1String("Read successful"); });
    answers.message("You are about to overwrite this Logger.", MsgButtons::Yes);
    answers.on<TfmPrintDispatch>([](TfmPrintDispatch& d) { user::click(d.btnNo); });
    answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiReadSetup); },
                           [](TFormSetup& d) { return d.Status->text() == QLatin1String("Write successful"); });
    answers.message("Reading from the Logger will overwrite this setup.", MsgButtons::Yes);
    answers.on<TFormSetup>(
        [&check](TFormSetup& d) {
            check(d);
            user::use(d.tbiExit);
        },
        [](TFormSetup& d) { return d.Status->text() == QLatin1String("Read successful"); });
    ASSERT_TRUE(user::use(w.tbiSetupVarilog));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_EQ(sim().unit(0).setupTail.mid(43, 16), "North Substation");
    program->expectCommandsRespond();
}

void NumberEditsMainTest::writePeriodAndReadBack(const std::function<void(TFormSetup&)>& change, int period, int unit)
{
    QString written;
    writeAndReadBack(
        [&change, &written](TFormSetup& d) {
            user::click(d.RBSample);
            change(d);
            written = d.LabelSamplePeriod->text();
        },
        [&written, period, unit](TFormSetup& d) {
            EXPECT_TRUE(d.RBSample->isChecked());
            EXPECT_EQ(d.SEResolution->value(), period);
            EXPECT_EQ(d.CBResolutionUnits->currentIndex(), unit);
            EXPECT_EQ(d.LabelSamplePeriod->text(), written);
        });
}

// Setup Logger's averaging period typed as 5, x and Tab: the x is refused, the recording period
// shown is the 5-minute one, and the logger is set up with 5 minutes, as its next read shows.
TEST_F(NumberEditsMainTest, SetupLoggersAveragingPeriodTypedWithALetterKeepsItsNumber)
{
    writePeriodAndReadBack(
        [](TFormSetup& d) {
            d.CBResolutionUnits->setCurrentIndex(1);  // Minute(s)
            EXPECT_EQ(tabInTypeAndTabOn(d.SEResolution, QStringLiteral("5x")), "5") << "the x refused";
            EXPECT_EQ(d.SEResolution->value(), 5);
            const QString periodTyped = d.LabelSamplePeriod->text();
            d.SEResolution->setValue(1);
            EXPECT_NE(d.LabelSamplePeriod->text(), periodTyped) << "the period follows the value";
            d.SEResolution->setValue(5);
            EXPECT_EQ(d.LabelSamplePeriod->text(), periodTyped);
        },
        5, 1);
}

// Setup Logger's averaging period pasted as "7 min": refused while Second(s) is chosen (the period
// stays), read as 7 with Minute(s) chosen, and the logger is set up with 7 minutes, as its next
// read shows.
TEST_F(NumberEditsMainTest, SetupLoggersAveragingPeriodPastedInMinutesIsWrittenAsThatPeriod)
{
    writePeriodAndReadBack(
        [](TFormSetup& d) {
            d.CBResolutionUnits->setCurrentIndex(0);  // Second(s)
            const QString before = d.SEResolution->text();
            EXPECT_EQ(pasteAndTabOn(d.SEResolution, QStringLiteral("7 min")), before) << "no number of seconds";
            EXPECT_EQ(d.SEResolution->text(), before);
            d.CBResolutionUnits->setCurrentIndex(1);  // Minute(s)
            EXPECT_EQ(pasteAndTabOn(d.SEResolution, QStringLiteral("7 min")), "7");
            EXPECT_EQ(d.SEResolution->value(), 7);
            EXPECT_EQ(pasteAndTabOn(d.SEResolution, QStringLiteral("abc")), "7");
        },
        7, 1);
}

// Setup Logger's averaging period, 12 seconds, emptied with End and Backspace key by key: the
// edit passes 1 on the way (and the recording period shown follows it), at Tab it has 12 back
// (and the recording period with it), and the logger is set up with 12 seconds, as its next read
// shows.
TEST_F(NumberEditsMainTest, SetupLoggersAveragingPeriodEmptiedByBackspaceIsWrittenAsThePeriodItBeganWith)
{
    writePeriodAndReadBack(
        [](TFormSetup& d) {
            d.CBResolutionUnits->setCurrentIndex(0);  // Second(s)
            EXPECT_EQ(tabInTypeAndTabOn(d.SEResolution, QStringLiteral("12")), "12");
            const QString periodOf12 = d.LabelSamplePeriod->text();
            QStringList periodsShown;
            const QMetaObject::Connection shown = QObject::connect(
                d.SEResolution, &QSpinBox::valueChanged, d.LabelSamplePeriod,
                [&periodsShown, &d] { periodsShown << d.LabelSamplePeriod->text(); });
            EXPECT_EQ(emptyByBackspaceAndTabOn(d.SEResolution), QString()) << "emptied";
            QObject::disconnect(shown);
            EXPECT_EQ(d.SEResolution->value(), 12);
            ASSERT_EQ(periodsShown.size(), 2) << "1 on the way, then 12 again";
            EXPECT_NE(periodsShown[0], periodOf12);
            EXPECT_EQ(periodsShown[1], periodOf12);
            EXPECT_EQ(d.LabelSamplePeriod->text(), periodOf12);
        },
        12, 0);
}

}  // namespace
