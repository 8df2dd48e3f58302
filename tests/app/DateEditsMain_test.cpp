// Date edits pasted into as a user does, in the windows the main window opens: the Calibration
// Manager's entry, opened from its task-pane button, its dates pasted through the clipboard and
// saved with its toolbar.
#include "database/CalibrationRegister.h"
#include "database/ui/CalibrationItemDialog.h"
#include "database/ui/CalibrationManagerWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/support/EditInput.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

class DateEditsMainTest : public ::testing::Test {
protected:
    void SetUp() override { WriteQuietStart(t.context.UserDir, t.context.DocsDir); }
    void TearDown() override { program.reset(); }

    TestContext t;
    std::unique_ptr<ProgramWindows> program;
};

double registerDay(const QDate& date)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

} // namespace

// Add in the Calibration Manager, the next calibration date pasted over a later day of the month
// and the paste refused after it: Save stores the date pasted, not the earlier day with the pasted
// month and year, in the register where the due alarm reads it.
TEST_F(DateEditsMainTest, TheCalibrationManagersNextDateIsTheDatePasted)
{
    program = std::make_unique<ProgramWindows>(t);
    TfrmQVMain& w = program->main();
    ASSERT_TRUE(user::click(w.jvbtnCalibrationManager));
    auto* manager = qobject_cast<TfrmCalibrationManager*>(w.CalibrationManagerForm.data());
    ASSERT_TRUE(manager);
    const std::size_t before = manager->ItemList().size();

    const QDate pasted(2029, 1, 9);
    QStringList shown;
    user::Answers answers;
    answers.on<TfrmCalibrationItem>([&](TfrmCalibrationItem& d) {
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(d.txtSerialNo, QStringLiteral("1A20F"));
        d.cboModelType->setCurrentIndex(TfrmCalibrationItem::ModelIndexOfType(11));
        d.cboFrequency->setCurrentIndex(0);
        d.cboPlugType->setCurrentIndex(3);
        QDateEdit* next = d.dtpNextCalibrationDate;
        const auto inShownFormat = [next](const QDate& date) { return next->locale().toString(date, next->displayFormat()); };
        for (const QString& text : {inShownFormat(QDate(2030, 3, 27)), inShownFormat(pasted), QStringLiteral("abc")}) {
            PasteOverTheText(next, text);
            QTest::keyClick(next, Qt::Key_End);  // the last section: Tab leaves the edit
            TabOn(next);
            shown << next->text();
        }
        user::use(d.tbiSave);
    });
    ASSERT_TRUE(user::use(manager->tbiAdd));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].toStdString(), shown[1].toStdString()) << "the paste refused leaves the date pasted";

    ASSERT_EQ(manager->ItemList().size(), before + 1);
    EXPECT_EQ(manager->ItemList().back()->SerialNo, QStringLiteral("1A20F"));
    EXPECT_EQ(manager->ItemList().back()->NextCalibrationDate, registerDay(pasted));
    TCalibrationItemList stored;
    TCalibrationRegister::LoadItems(stored);
    ASSERT_EQ(stored.size(), before + 1);
    EXPECT_EQ(stored.back()->NextCalibrationDate, registerDay(pasted));
}
