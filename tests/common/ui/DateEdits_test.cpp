// The date and time edits of the windows that have them (the Calibration Manager's entry, the
// report pickers' range), pasted into through the real clipboard as a user does.
#include "common/ui/DateEdits.h"

#include "database/CalibrationRegister.h"
#include "database/ui/CalibrationItemDialog.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "tests/support/EditInput.h"
#include "tests/support/TestContext.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QDate kDate(2026, 3, 27);
const QTime kTime(12, 34, 56);

// The program's date and time edits, each in its window as the program makes it.
struct Pickers {
    TestContext context;
    TfrmCalibrationItem item;
    TDialogPrintouts printouts;
    std::vector<std::pair<const char*, QDateEdit*>> dates;
    std::vector<std::pair<const char*, QTimeEdit*>> times;

    Pickers()
    {
        dates = {{"Last Calibration Date", item.dtpLastCalibrationDate},
                 {"Next Calibration Date", item.dtpNextCalibrationDate},
                 {"report range from", printouts.startDate},
                 {"report range to", printouts.stopDate}};
        times = {{"report range from", printouts.startTime}, {"report range to", printouts.stopTime}};
        item.show();
        printouts.show();
    }
    // Makes the window of `edit` the active one, as the user's click on it does.
    static void activate(QWidget* edit)
    {
        edit->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
    }
};

const QDate KeptDate;  // the paste refused: the edit keeps its date
const QTime KeptTime;

} // namespace

// A whole date in the edits' shown format is taken whole, with or without its leading zeros and
// blanks around it; any other paste (another format, half a date, a day the month lacks, a date
// out of range, no date) is refused where it arrives, the edit unchanged.
TEST(DateEdits, APastedDateIsTheDateItSaysOrIsRefused)
{
    const LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));  // dd/MM/yyyy
    Pickers p;
    struct Row {
        const char* pasted;
        QDate date;
    } const rows[] = {
        {"15/03/2030", QDate(2030, 3, 15)}, {"1/2/2027", QDate(2027, 2, 1)},   {" 15/07/2026 ", QDate(2026, 7, 15)},
        {"27/03/2026", kDate},              {"15 Mar 2030", KeptDate},          {"2030-03-15", KeptDate},
        {"15/03/30", KeptDate},             {"31/02/2030", KeptDate},           {"15/03", KeptDate},
        {"15/03/1700", KeptDate},           {"abc", KeptDate},                  {"", KeptDate},
        {"15/03/2030 09:00", KeptDate},     {"15/03/2030/1", KeptDate},
    };
    for (const auto& [name, edit] : p.dates) {
        ASSERT_EQ(edit->displayFormat(), "dd/MM/yyyy") << name;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(name) + " pasted \"" + row.pasted + "\"");
            edit->setDate(kDate);
            Pickers::activate(edit);
            const QString before = edit->text();
            const QString pasted = PasteOverTheText(edit, QString::fromLatin1(row.pasted));
            const QDate expected = row.date.isValid() ? row.date : kDate;
            if (!row.date.isValid()) {
                EXPECT_EQ(pasted, before) << "refused where it arrives";
            }
            EXPECT_EQ(edit->date(), expected);
            TabOn(edit);
            EXPECT_EQ(edit->date(), expected);
            EXPECT_EQ(edit->text(), expected.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
}

// A date taken whole stays the date pasted through what the user does next: a paste refused, a
// click into the edit and Tab on, a step of its month. A plain date edit keeps the day it last read
// (to give a 31st back after a shorter month) and would put that day in place of the pasted one.
TEST(DateEdits, APastedDateStaysThePastedDay)
{
    const LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));  // dd/MM/yyyy
    Pickers p;
    const QDate pastedDate(2029, 1, 9);
    struct Then {
        const char* what;
        std::function<void(QDateEdit*)> act;
        QDate date;
    } const thens[] = {
        {"a paste refused", [](QDateEdit* e) { PasteOverTheText(e, QStringLiteral("abc")); }, pastedDate},
        {"a day the month lacks refused", [](QDateEdit* e) { PasteOverTheText(e, QStringLiteral("31/02/2029")); },
         pastedDate},
        {"clicked into",
         [](QDateEdit* e) {
             QTest::mouseClick(e->childAt(6, e->height() / 2), Qt::LeftButton, {}, QPoint(2, e->height() / 2 - 2));
             QTest::keyClick(e, Qt::Key_Home);
         },
         pastedDate},
        {"its month stepped up",
         [](QDateEdit* e) {
             QTest::mouseClick(e->childAt(6, e->height() / 2), Qt::LeftButton, {}, QPoint(2, e->height() / 2 - 2));
             QTest::keyClick(e, Qt::Key_Home);
             QTest::keyClick(e, Qt::Key_Tab);  // the day's section to the month's
             QTest::keyClick(e, Qt::Key_Up);
         },
         QDate(2029, 2, 9)},
    };
    for (const auto& [name, edit] : p.dates) {
        for (const Then& then : thens) {
            SCOPED_TRACE(std::string(name) + ", then " + then.what);
            edit->setDate(kDate);  // the 27th, a later day than the one pasted
            Pickers::activate(edit);
            ASSERT_EQ(PasteOverTheText(edit, QStringLiteral("09/01/2029")), "09/01/2029");
            TabOn(edit);
            ASSERT_EQ(edit->text().toStdString(), "09/01/2029");
            then.act(edit);
            const std::string expected = then.date.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
            EXPECT_EQ(edit->text().toStdString(), expected) << "before editing ends";
            QTest::keyClick(edit, Qt::Key_End);  // the year's section, the last: Tab leaves the edit
            TabOn(edit);
            EXPECT_EQ(edit->text().toStdString(), expected);
            EXPECT_EQ(edit->date().toString(Qt::ISODate).toStdString(), then.date.toString(Qt::ISODate).toStdString());
        }
    }
}

// A time is read as the edit reads typed text in HH:mm:ss: "9:05:00" is 09:05:00.
TEST(DateEdits, APastedTimeIsTheTimeItSaysOrIsRefused)
{
    const LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Pickers p;
    struct Row {
        const char* pasted;
        QTime time;
    } const rows[] = {
        {"9:05:00", QTime(9, 5, 0)}, {"09:05:00", QTime(9, 5, 0)}, {" 23:59:59 ", QTime(23, 59, 59)},
        {"0:00:00", QTime(0, 0, 0)}, {"25:00:00", KeptTime},       {"12:60:00", KeptTime},
        {"9:05", KeptTime},          {"9.05.00", KeptTime},        {"abc", KeptTime},
        {"", KeptTime},              {"15/03/2030", KeptTime},     {"9:05:00 PM", KeptTime},
    };
    for (const auto& [name, edit] : p.times) {
        ASSERT_EQ(edit->displayFormat(), "HH:mm:ss") << name;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(name) + " pasted \"" + row.pasted + "\"");
            edit->setTime(kTime);
            Pickers::activate(edit);
            const QString before = edit->text();
            const QString pasted = PasteOverTheText(edit, QString::fromLatin1(row.pasted));
            const QTime expected = row.time.isValid() ? row.time : kTime;
            if (!row.time.isValid()) {
                EXPECT_EQ(pasted, before) << "refused where it arrives";
            }
            TabOn(edit);
            EXPECT_EQ(edit->time(), expected);
            EXPECT_EQ(edit->text(), expected.toString(QStringLiteral("HH:mm:ss")));
        }
    }
}

// Where the shown year has two digits, a pasted one is the year of the edit's own century, as a
// typed one is; four digits are another format there.
TEST(DateEdits, ATwoDigitYearIsReadAsTheEditReadsIt)
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));  // dd.MM.yy
    Pickers p;
    struct Row {
        const char* pasted;
        QDate date;
    } const rows[] = {
        {"15.03.30", QDate(2030, 3, 15)}, {"1.2.27", QDate(2027, 2, 1)}, {"15.03.2030", KeptDate}, {"15/03/30", KeptDate},
    };
    for (QDateEdit* edit : {p.item.dtpNextCalibrationDate, p.printouts.startDate}) {
        ASSERT_EQ(edit->displayFormat(), "dd.MM.yy");
        for (const Row& row : rows) {
            SCOPED_TRACE(row.pasted);
            edit->setDate(kDate);
            Pickers::activate(edit);
            PasteOverTheText(edit, QString::fromLatin1(row.pasted));
            TabOn(edit);
            EXPECT_EQ(edit->date(), row.date.isValid() ? row.date : kDate);
        }
    }
}

// Paste in the edit's own menu is a paste as Ctrl+V is: a whole date is taken, other text refused.
TEST(DateEdits, ThePasteOfTheEditsMenuIsReadWhole)
{
    const LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Pickers p;
    struct Row {
        const char* pasted;
        QDate date;
    } const rows[] = {{"15/03/2030", QDate(2030, 3, 15)}, {"abc", kDate}, {"31/02/2030", kDate}};
    for (QDateEdit* edit : {p.item.dtpLastCalibrationDate, p.printouts.stopDate}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.pasted);
            edit->setDate(kDate);
            Pickers::activate(edit);
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QApplication::clipboard()->setText(QString::fromLatin1(row.pasted));
            bool pasted = false;
            QTimer::singleShot(0, edit, [&pasted] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QAction* paste = nullptr;
                for (QAction* action : menu ? menu->actions() : QList<QAction*>())
                    if (action->text().startsWith(QLineEdit::tr("&Paste")))
                        paste = action;
                if (paste && paste->isEnabled()) {
                    paste->trigger();
                    pasted = true;
                }
                if (menu)
                    menu->close();
            });
            const QPoint at(6, edit->height() / 2);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
            QApplication::sendEvent(edit, &menuEvent);
            ASSERT_TRUE(pasted) << "the menu's Paste";
            TabOn(edit);
            EXPECT_EQ(edit->date(), row.date);
        }
    }
}

// A press on the frame of a date edit with a calendar button, beside the button, leaves the date
// alone; a press on the button opens the calendar.
TEST(DateEdits, APressBesideTheCalendarButtonKeepsTheDate)
{
    const LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Pickers p;
    for (QDateEdit* edit : {p.item.dtpNextCalibrationDate, p.printouts.startDate}) {
        ASSERT_TRUE(edit->calendarPopup());
        edit->setDate(kDate);
        Pickers::activate(edit);
        for (const QPoint at : {QPoint(1, edit->height() / 2), QPoint(edit->width() / 3, 1)}) {
            ASSERT_EQ(edit->childAt(at), nullptr) << "the frame, not the text";
            QTest::mouseClick(edit, Qt::LeftButton, {}, at);
            EXPECT_EQ(edit->date(), kDate);
        }
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QWidget* calendar = QApplication::activePopupWidget();
        ASSERT_NE(calendar, nullptr) << "the calendar opens";
        calendar->close();
        EXPECT_EQ(edit->date(), kDate);
    }
}

// Add in the Calibration Manager, the next calibration date pasted: Save stores the date pasted
// in the register, where the due alarm reads it.
TEST(DateEdits, TheCalibrationManagerStoresTheDatePasted)
{
    const LocaleScope british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TestContext context;
    auto manager = std::make_unique<TfrmCalibrationManager>(nullptr);
    manager->show();
    TfrmCalibrationItem::ModalRunner = [](TfrmCalibrationItem& d) {
        d.show();
        Pickers::activate(&d);
        QTest::keyClicks(d.txtSerialNo, QStringLiteral("1A20F"));
        d.cboModelType->setCurrentIndex(TfrmCalibrationItem::ModelIndexOfType(11));
        d.cboFrequency->setCurrentIndex(0);
        d.cboPlugType->setCurrentIndex(3);
        d.dtpNextCalibrationDate->setDate(kDate);  // a day a plain date edit would keep
        EXPECT_EQ(PasteOverTheText(d.dtpNextCalibrationDate, QStringLiteral("15/03/2030")), "15/03/2030");
        TabOn(d.dtpNextCalibrationDate);
        d.tbiSave->trigger();
        return d.result();
    };
    manager->tbiAddClick();
    TfrmCalibrationItem::ModalRunner = [](TfrmCalibrationItem& d) { return d.exec(); };
    ASSERT_EQ(manager->ItemList().size(), 3u);
    EXPECT_EQ(manager->ItemList().back()->NextCalibrationDate, QDate(1899, 12, 30).daysTo(QDate(2030, 3, 15)));
    TCalibrationItemList stored;
    TCalibrationRegister::LoadItems(stored);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.back()->NextCalibrationDate, QDate(1899, 12, 30).daysTo(QDate(2030, 3, 15)));
}
