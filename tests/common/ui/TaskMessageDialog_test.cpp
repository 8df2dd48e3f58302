/*
 * Checks the message dialog, the service that shows it and waits for the answer, and the free
 * functions for links, help and guarded forms. A TestContext comes first in each test: it collects
 * the URLs handed over for opening, and its expect() announces a message before the call that
 * shows it. Tests that make a dialog themselves read its labels and press its buttons directly.
 * Those that go through the service must queue the answer beforehand, because show() returns only
 * when the dialog has been answered.
 */
#include "common/Messages.h"
#include "common/ui/TaskMessageDialog.h"

#include "tests/support/TestContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(TaskMessageDialog, TitleInstructionAndPlainContent)
{
    TestContext t;
    // The tags are the point of this text: read as rich text they would vanish from toPlainText(),
    // so finding them there proves that a message is taken literally.
    TaskMessageDialog d("<b>not bold</b>\nsecond line", MsgIcon::Warning, MsgButtons::OK, nullptr);
    EXPECT_EQ(d.windowTitle(), "Quorvane 2009");
    EXPECT_EQ(d.instructionLabel()->text(), "Quorvane 2009");
    EXPECT_EQ(d.contentLabel()->text(), "<b>not bold</b>\nsecond line");
    EXPECT_EQ(d.contentLabel()->toPlainText(), "<b>not bold</b>\nsecond line");  // shown as written
    EXPECT_NE(d.findChild<QLabel*>("icon"), nullptr);
    // With MsgIcon::None the icon label is not made at all, so the search by object name gives
    // null and not an empty label.
    TaskMessageDialog plain("x", MsgIcon::None, MsgButtons::OK, nullptr);
    EXPECT_EQ(plain.findChild<QLabel*>("icon"), nullptr);
}

// A path in a message wraps only after its separators, by invisible characters in the shown text;
// a user who selects the message and copies it gets the text as written, a path that names a file.
TEST(TaskMessageDialog, CopiedTextHasNoInvisibleCharacters)
{
    TestContext t;
    const QString text = QStringLiteral("Cannot open \"/home/engineer/Recordings/site-one (2).vld\".\n"
                                        "Try C:\\Data\\north-east.vld instead.");
    TaskMessageDialog d(text, MsgIcon::Warning, MsgButtons::OK, nullptr);
    // The narrow width makes the long path wrap, which the height checks at the end depend on.
    d.resize(360, d.height());
    d.show();
    MessageText* content = d.contentLabel();
    // U+200B allows a line break at its place and U+2060 forbids one. Both must be in the shown
    // text first, or the clipboard comparisons below would pass with nothing to take out.
    EXPECT_TRUE(content->toPlainText().contains(QChar(0x200B)));
    EXPECT_TRUE(content->toPlainText().contains(QChar(0x2060)));
    // The whole text, as a user selects it with the mouse and presses Ctrl+C.
    QApplication::clipboard()->clear();
    QTest::mouseClick(content->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    content->selectAll();
    QTest::keyClick(content, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    // A part of it: the path alone.
    QTextCursor cursor(content->document());
    // The index is taken from the shown text, invisible characters included, because cursor
    // positions count those too. An index into the original text would be too small after the
    // first inserted character.
    cursor.setPosition(int(content->toPlainText().indexOf(QLatin1Char('/'))));
    // EndOfBlock is the end of the paragraph and not of the wrapped line, so the selection runs to
    // the line feed and takes the closing quote and full stop with it.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    content->setTextCursor(cursor);
    content->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("/home/engineer/Recordings/site-one (2).vld\"."));
    // The dialog is tall enough for the wrapped text: no scroll bar.
    EXPECT_FALSE(content->verticalScrollBar()->isVisible());
    EXPECT_GE(content->height(), content->heightForWidth(content->width()));
}

TEST(TaskMessageDialog, ButtonsGiveTheirResultCodes)
{
    TestContext t;
    const struct {
        int buttons;
        int pressed;
        int result;
    } cases[] = {
        {MsgButtons::OK, MsgButtons::OK, MsgResult::OK},
        {MsgButtons::YesNo, MsgButtons::Yes, MsgResult::Yes},
        {MsgButtons::YesNo, MsgButtons::No, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgButtons::Cancel, MsgResult::Cancel},
        {MsgButtons::YesNoCancel, MsgButtons::No, MsgResult::No},
    };
    for (const auto& c : cases) {
        TaskMessageDialog d("question", MsgIcon::Question, c.buttons, nullptr);
        // The button sets are bit masks, so one loop checks both ways: a button in the mask
        // exists, and button() gives null for one that is not. For YesNo, Yes and No must be
        // there, OK and Cancel must not.
        for (int b : {MsgButtons::OK, MsgButtons::Yes, MsgButtons::No, MsgButtons::Cancel})
            EXPECT_EQ(d.button(b) != nullptr, (c.buttons & b) != 0) << c.buttons << " " << b;
        d.show();
        d.button(c.pressed)->click();
        // The dialog's own code and the result QDialog keeps must agree, so a caller may read
        // either one.
        EXPECT_EQ(d.resultCode(), c.result);
        EXPECT_EQ(d.result(), c.result);
        EXPECT_FALSE(d.isVisible());
    }
    // YesNo has no Cancel button, yet closing the window reports Cancel. Callers must therefore
    // handle a code for which they offered no button.
    TaskMessageDialog closed("closed", MsgIcon::Question, MsgButtons::YesNo, nullptr);
    closed.show();
    closed.reject();  // closing the window without a button
    EXPECT_EQ(closed.resultCode(), MsgResult::Cancel);
}

// The text takes focus when clicked into (to select and copy), yet Enter still presses the
// default button and Escape still closes the window, as with the label the text once was.
TEST(TaskMessageDialog, EnterAndEscapeAnswerAlsoFromTheClickedText)
{
    TestContext t;
    // Return is the main key and Enter the one on the keypad. Qt gives them different codes, so
    // both are tried.
    const struct {
        int key;
        int result;
    } cases[] = {{Qt::Key_Return, MsgResult::Yes}, {Qt::Key_Enter, MsgResult::Yes}, {Qt::Key_Escape, MsgResult::Cancel}};
    for (const auto& c : cases) {
        TaskMessageDialog d("Save changes to /home/engineer/Recordings/site-one.vld?", MsgIcon::Question,
                            MsgButtons::YesNoCancel, nullptr);
        d.show();
        // Keyboard focus needs an active window. Activating it and letting the events run comes
        // before the click, or the text might not get the focus.
        QApplication::setActiveWindow(&d);
        QCoreApplication::processEvents();
        MessageText* content = d.contentLabel();
        QTest::mouseClick(content->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        // Without the focus in the text the key press would prove nothing about keys typed there,
        // so the test stops here.
        ASSERT_TRUE(content->hasFocus()) << c.key;
        QTest::keyClick(content, Qt::Key(c.key));
        EXPECT_FALSE(d.isVisible()) << c.key;
        EXPECT_EQ(d.resultCode(), c.result) << c.key;
    }
    // Tab leaves the text for the buttons.
    TaskMessageDialog d("text", MsgIcon::Question, MsgButtons::YesNo, nullptr);
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::mouseClick(d.contentLabel()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    // The key goes to whatever has the focus, which is the text after the click. If the text kept
    // Tab for itself, the cast below would give null.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(qobject_cast<QAbstractButton*>(QApplication::focusWidget()), nullptr);
}

TEST(TaskMessageDialog, ServiceWaitsForTheAnswer)
{
    TestContext t;
    // Queued before show(), since that call blocks. The timer fires once the dialog's own event
    // loop runs, and by then the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TaskMessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->button(MsgButtons::Yes)->click();
    });
    TaskMessageService service;
    EXPECT_EQ(service.show("Save changes?", MsgIcon::Question, MsgButtons::YesNoCancel, nullptr),
              MsgResult::Yes);
}

// A message for a window that has never been shown (the main window while it is being made) has
// no owner, so that a window manager cannot keep it hidden behind the window that is not there.
TEST(TaskMessageDialog, AMessageForAWindowNotShownHasNoOwner)
{
    TestContext t;
    QWidget shown;
    shown.show();
    QWidget notShown;
    for (QWidget* owner : {&shown, &notShown}) {
        // Starts as the owner, so that for the window not shown the null expected below can only
        // come from the dialog itself.
        QWidget* parent = owner;
        QTimer::singleShot(0, [&parent] {
            auto* d = qobject_cast<TaskMessageDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // Read before the click, because the click ends show() and the dialog need not outlive
            // it.
            parent = d->parentWidget();
            d->button(MsgButtons::OK)->click();
        });
        TaskMessageService service;
        service.show("x", MsgIcon::None, MsgButtons::OK, owner);
        EXPECT_EQ(parent, owner == &shown ? owner : nullptr);
    }
}

TEST(TaskMessageDialog, FooterLinksToMakerOrDistributor)
{
    TestContext t;
    // A reference, so the URL opened at the end of the test is seen through it.
    const std::vector<QUrl>& opened = t.openedUrls;

    TaskMessageDialog maker("x", MsgIcon::None, MsgButtons::OK, nullptr);
    EXPECT_TRUE(maker.footerLabel()->text().contains("https://www.varilog.example"));
    // The maker is named as every other text of the program names it; Varilog names the loggers.
    EXPECT_TRUE(maker.footerLabel()->text().contains("Pellmor Ltd")) << maker.footerLabel()->text().toStdString();

    // The distributor's details are set before the second dialog is made, as its footer is read
    // straight after construction.
    t.context.ShowDistributorInfo = true;
    // The ampersand and angle brackets must arrive escaped, because the footer is rich text and
    // would otherwise take <Sons> for a tag.
    t.context.DistributorCompany = "Smith & <Sons>";
    t.context.DistributorWeb = "https://smith.example/";
    TaskMessageDialog distributor("x", MsgIcon::None, MsgButtons::OK, nullptr);
    const QString footer = distributor.footerLabel()->text();
    EXPECT_TRUE(footer.contains("Smith &amp; &lt;Sons&gt;")) << footer.toStdString();
    EXPECT_TRUE(footer.contains("href=\"https://smith.example/\""));
    emit distributor.footerLabel()->linkActivated("https://smith.example/");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("https://smith.example/"));
}

TEST(MessageDialog, HyperlinkOpensOnlyWebAndPlainMailLinks)
{
    TestContext t;
    std::vector<QUrl>& opened = t.openedUrls;
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://www.varilog.example", true},
        {"http://smith.example/page?x=1", true},
        {"www.smith.example", true},
        {"mailto:sales@smith.example", true},
        {"mailto:sales@smith.example?attach=/etc/passwd", false},
        {"mailto:a@b.example,c@d.example", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"smb://host/share", false},
        {"https://", false},
        {"https://host.example/ spaced", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Emptied for each link, so that the count below speaks of this link alone.
        opened.clear();
        if (!c.opens)
            t.messages.expect("Unable to start web browser", MsgResult::OK);
        TaskDialogHyperlinkClick(QLatin1String(c.link));
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.link;
        if (!c.opens) {
            EXPECT_EQ(t.messages.last().icon, MsgIcon::Warning);
            EXPECT_EQ(t.messages.last().buttons, MsgButtons::OK);
        }
    }
    // The link itself is good this time and the opening fails, which must lead to the same warning
    // as a refused link.
    t.openUrlSucceeds = false;
    t.messages.expect("Unable to start web browser. Please ensure it is correctly setup.");
    TaskDialogHyperlinkClick("https://www.varilog.example");
}

TEST(MessageDialog, ShowHelpOpensTheManualOrSaysWhy)
{
    TestContext t;
    const std::vector<QUrl>& opened = t.openedUrls;

    t.messages.expect("Cannot find Quorvane Help File - Quorvane.html");
    ShowHelp();
    EXPECT_EQ(t.messages.last().icon, MsgIcon::None);
    EXPECT_TRUE(opened.empty());

    // A first page anywhere but the help folder is not the manual.
    const QString page = t.context.ProgramDir + "help/Quorvane.html";
    QFile stray(t.context.ProgramDir + "Quorvane.html");
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    t.messages.expect("Cannot find Quorvane Help File - Quorvane.html");
    ShowHelp();
    EXPECT_TRUE(opened.empty());

    // A folder of that name is no page either.
    ASSERT_TRUE(QDir().mkpath(page));
    t.messages.expect("Cannot find Quorvane Help File - Quorvane.html");
    ShowHelp();
    EXPECT_TRUE(opened.empty());
    // rmdir takes away only the last folder of the path. The help folder made by mkpath stays, and
    // the file opened next needs it, since QFile makes no folders.
    ASSERT_TRUE(QDir().rmdir(page));

    // An empty file is enough: ShowHelp goes by the page being a file, not by its content.
    QFile help(page);
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    ShowHelp();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(page));

    t.openUrlSucceeds = false;
    t.messages.expect("Error opening help file.  Please ensure that a web browser is set up.\n\n"
                      "You can also open the manual in a web browser by hand: " + QDir::cleanPath(page));
    ShowHelp();
}

// Fails in its constructor, so no object ever exists and exec() is not reached.
struct FailingForm {
    explicit FailingForm(QWidget*) { throw std::runtime_error("no"); }
    int exec() { return 1; }
};

// Can be made but fails while it is shown, which leaves a live object behind.
struct FailingShow {
    explicit FailingShow(QWidget*) {}
    int exec() { throw std::runtime_error("no"); }
};

// Keeps what its constructor received, so the test can see that owner and further arguments are
// passed on.
struct GoodForm {
    GoodForm(QWidget* owner, int value) : owner(owner), value(value) {}
    int exec() { return value; }
    QWidget* owner;
    int value;
};

TEST(MessageDialog, GuardedFormCreation)
{
    TestContext t;
    // A pointer that is neither null nor valid: it shows that a failed creation sets the pointer
    // to null, and it must not be followed or deleted on the way.
    FailingForm* failing = reinterpret_cast<FailingForm*>(1);
    t.messages.expect("An error occurred while creating the Form.");
    EXPECT_FALSE(CreateFormSafe(failing, nullptr));
    EXPECT_EQ(failing, nullptr);

    t.messages.expect("An error occurred while creating the Form.");
    // A null pointer makes ShowModalSafe create the form first, so the message is the one about
    // creating, and 0 stands for no result.
    EXPECT_EQ(ShowModalSafe(failing), 0);
    EXPECT_EQ(failing, nullptr);

    FailingShow* shown = nullptr;
    t.messages.expect("An error occurred while displaying the Form.");
    EXPECT_EQ(ShowModalSafe(shown), 0);
    // The form was made before exec() threw, so the pointer stays set and the caller still has to
    // delete it.
    ASSERT_NE(shown, nullptr);
    delete shown;

    GoodForm* good = nullptr;
    // Only the value is passed here; ShowModalSafe supplies the owner argument itself, whereas
    // CreateFormSafe below is given it.
    EXPECT_EQ(ShowModalSafe(good, 6), 6);
    delete good;
    QWidget owner;
    // The pointer still holds the address of the deleted form. CreateFormSafe overwrites it
    // without looking at the old object.
    EXPECT_TRUE(CreateFormSafe(good, &owner, 3));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->owner, &owner);
    delete good;
}

} // namespace
