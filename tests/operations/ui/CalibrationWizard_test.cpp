/*
 * Drives the calibration wizard through its buttons and edits against a simulated logger, from the
 * first page to the printed certificate. The fixture joins a port, a simulated line on the same
 * port number and the wizard that uses that port. One test follows a full calibration and compares
 * the screen, the logger's new ID, the calibration manager and the text of the PDF; the other
 * types values as a user would and checks how the edits correct them. Message boxes are answered
 * by expectations queued in the test context before the click that raises them.
 */
#include "operations/ui/CalibrationWizard.h"

#include "database/ui/CalibrationManagerWindow.h"
#include "platform/report/ReportExport.h"
#include "platform/serial/ComPort.h"
#include "reports/CalibrationReport.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kCom = 6;

class CalibrationWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The setting and the port object must both name the port that the simulated line is on,
        // or the wizard would not reach the logger.
        ctx.settings.Port = kCom;
        port.setComNumber(kCom);
    }
    QString page() const { return wizard->pgcCalibration->currentWidget()->objectName(); }
    // The text that a PDF of the certificate holds.
    QString certificateText()
    {
        // The report comes by reference from a static function, not from this wizard, so its
        // printer is reset before prepare() lays out the certificate.
        TqrptCalibrationReport& report = TfrmCalibrate::CalibrationReport();
        wizard->FillReport(report);
        report.printer().reset();
        report.prepare();
        const QString pdf = ctx.path("certificate.pdf");
        EXPECT_TRUE(report::writePdf(report.printer().document(), pdf));
        QProcess text;
        // The external pdftotext program must be installed. -layout keeps the columns of a row on
        // one line, which the row patterns in the test rely on, and "-" sends the text to standard
        // output.
        text.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(text.waitForFinished(20000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // Members are built in this order and destroyed in reverse, so the wizard goes before the line
    // and port it works with. All of them exist before SetUp() runs, so the wizard is built before
    // the port gets its number.
    TestContext ctx;
    TComPort port;
    SimulatedLine line{ctx.clock, QByteArray("XT9AB145Z20517E6A79C"), QByteArray(), kCom};
    std::unique_ptr<TfrmCalibrate> wizard = std::make_unique<TfrmCalibrate>(nullptr, port);
};

TEST_F(CalibrationWizardTest, ThreeChannelLoggerFromFirstPageToCertificate)
{
    // The means come back on the certificate: 0x2B0 is 688, printed for Channel 1 in both
    // notations. The channel index counts from 0, the printed number from 1.
    line.logger().setCalibrationMean(0, 0, 0x2B0);
    line.logger().setCalibrationMean(0, 1, 0x2A5);
    line.logger().setCalibrationMean(0, 2, 0x29F);
    auto manager = std::make_unique<TfrmCalibrationManager>(nullptr);  // an open manager shows the entry
    manager->show();
    wizard->show();
    EXPECT_EQ(page(), "tabCalibrationWizard");
    EXPECT_EQ(wizard->lblUnitID->text(), "-");
    wizard->CBFrequency->setCurrentIndex(0);
    wizard->chkCleanSupply->setChecked(true);
    wizard->btnCalibrationWizardNext->click();
    // A fatal check, because the steps that follow only make sense on this page.
    ASSERT_EQ(page(), "tabCalibrationVoltage");
    EXPECT_EQ(wizard->lblSerialNo->text(), "20517");
    EXPECT_EQ(wizard->lblVLType->text(), "V3-192");
    EXPECT_EQ(wizard->lblNoChannels->text(), "3 Channels");
    EXPECT_FALSE(wizard->seCurrentNominal->isEnabled());
    // 230 is E6 in hex, the form in which the certificate shows the nominal value.
    EXPECT_EQ(wizard->seVoltageNominal->value(), 230);
    wizard->btnCalibrationVoltageNext->click();
    ASSERT_EQ(page(), "tabCalibrateLogger");
    // Next stays locked until a calibration has succeeded, so no certificate page can be reached
    // without one.
    EXPECT_FALSE(wizard->btnCalibrateLoggerNext->isEnabled());
    wizard->btnCalibrateLogger->click();
    EXPECT_TRUE(wizard->btnCalibrateLoggerNext->isEnabled());
    EXPECT_EQ(wizard->lblChannelStatus[0]->text(), "Successful");
    EXPECT_EQ(wizard->lblChannelStatus[5]->text(), "Not Present");
    const QString newID = wizard->lblNewUnitID->text();
    // Comparing with the simulated logger's own ID shows that the new ID was written to the unit
    // and not just displayed.
    EXPECT_EQ(newID, QString(line.logger().unit(0).unitId));
    // Must be queued before the click, since the question is asked while the click is being
    // handled.
    ctx.messages.expect("Would you like to save the Calibration Information", MsgResult::Yes);
    wizard->btnCalibrateLoggerNext->click();
    EXPECT_EQ(page(), "tabFinish");
    // The test never refreshes the manager, so the save itself has to update the open window. The
    // check is fatal because the next line dereferences an item.
    ASSERT_EQ(manager->itemRowCount(), 3);
    EXPECT_EQ(manager->sgrdCalibration->item(0, 0)->text(), "20517") << "sorted by serial number";

    const QString text = certificateText();
    EXPECT_NE(text.indexOf("Quorvane Calibration Report"), -1) << text.toStdString();
    EXPECT_NE(text.indexOf("20517"), -1);
    EXPECT_NE(text.indexOf(newID), -1);
    EXPECT_NE(text.indexOf("2009 v5.2.0 Build 0219"), -1);
    // A three-channel logger has no second unit: its old and new IDs show "-".
    EXPECT_TRUE(text.contains(QRegularExpression("Old Unit ID\\s+XT9AB145Z20517E6A79C\\s+-\\s*\\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("New Unit ID\\s+" + newID + "\\s+-\\s*\\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("Channel 1\\s+Successful\\s+Dec:\\s+688\\s+Hex:\\s+2B0")));
    EXPECT_TRUE(text.contains(QRegularExpression("Channel 4\\s+Not Present")));
    EXPECT_TRUE(text.contains(QRegularExpression("Nominal Value\\s+E6\\s*\\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("Calibration Current\\s+N/A")));

    // Starting over must clear both the result and the clean-supply tick, so the user has to
    // confirm the supply again for the next logger.
    wizard->btnCalibrateAnother->click();
    EXPECT_EQ(page(), "tabCalibrationWizard");
    EXPECT_EQ(wizard->lblNewUnitID->text(), "-");
    EXPECT_FALSE(wizard->chkCleanSupply->isChecked());
    wizard->ElPopupButton2->click();
    EXPECT_FALSE(port.isTakenOver());
    EXPECT_TRUE(ctx.messages.allAnswered());
}

// As a user types: "0" and Tab in the voltage edit give its lowest value, with its unit still
// shown, and that value is what the calibration uses; the current edit likewise.
TEST_F(CalibrationWizardTest, TypingZeroAndTabInTheNominalEditsGivesTheirLowestValues)
{
    wizard->show();
    // Keyboard focus needs an active window; without one QApplication::focusWidget() would be null
    // when Tab is sent to it.
    QApplication::setActiveWindow(wizard.get());
    wizard->CBFrequency->setCurrentIndex(0);
    wizard->chkCleanSupply->setChecked(true);
    QTest::mouseClick(wizard->btnCalibrationWizardNext, Qt::LeftButton);
    ASSERT_EQ(page(), "tabCalibrationVoltage");
    ASSERT_EQ(wizard->seVoltageNominal->value(), 230);
    // Selects the number and types over it, then Tab when asked, as a user does.
    const auto typeInto = [](TClampDoubleSpinBox* edit, const char* keys, bool tab) {
        edit->setFocus();
        // On a spin box selectAll() selects the number without its suffix, so typing leaves the
        // unit in place.
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        if (tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    // 0 lies below the minimum of 1. A plain QDoubleSpinBox would by default return to the
    // previous value, here 230, when the edit is left.
    typeInto(wizard->seVoltageNominal, "0", true);
    EXPECT_EQ(wizard->seVoltageNominal->value(), 1);
    EXPECT_EQ(wizard->seVoltageNominal->text(), "1.0 V");
    EXPECT_NE(QApplication::focusWidget(), wizard->seVoltageNominal->lineEdit()) << "Tab moved on";

    // The same with the current edit, enabled for the check of its rule.
    wizard->seCurrentNominal->setEnabled(true);
    // setFocus() has no effect on a disabled widget, so the edit has to be enabled before typing.
    // Its lowest value is 10.
    typeInto(wizard->seCurrentNominal, "0", true);
    EXPECT_EQ(wizard->seCurrentNominal->value(), 10);
    EXPECT_EQ(wizard->seCurrentNominal->text(), "10.0 A");

    // A number typed before the unit is taken as typed when Next is clicked.
    typeInto(wizard->seVoltageNominal, "200", false);
    // No Tab was sent, so the click on Next itself has to pick up the typed 200.
    QTest::mouseClick(wizard->btnCalibrationVoltageNext, Qt::LeftButton);
    ASSERT_EQ(page(), "tabCalibrateLogger");
    EXPECT_EQ(wizard->lblCalibrationVoltage->text(), "200V");
    EXPECT_TRUE(ctx.messages.allAnswered());
}

}  // namespace
