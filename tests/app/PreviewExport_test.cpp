// A report saved from the program's preview window, reached from the main window as the program
// builds it: a recording whose customer fields hold formulas for a spreadsheet, saved as CSV and
// as a spreadsheet into a folder others share.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "logger/Varilogger.h"
#include "reports/ui/ReportPreviewWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ViewerFixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Returns the file's permission bits alone, or -1 when stat fails, so a file that was never
// written cannot match an expected mode.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(PreviewExport, TheDataListSavedAsCsvHoldsNoFormulaAndEveryValueInItsColumn)
{
    using namespace ViewerFixtures;
    TestContext t;
    WriteQuietStart(t.context.UserDir, t.context.DocsDir);
    // Dialogs passed to this runner are not run: their current result is returned at once. The
    // runner is static, so it outlives the window and is emptied at the end.
    TfrmQVMain::ModalRunner = [](QDialog& d) { return d.result(); };
    auto window = std::make_unique<TfrmQVMain>();
    CreateStartupWindows(window.get());
    window->show();
    QApplication::processEvents();

    auto recording = makeRecording(ThreePhase, 20);
    recording->SetName(QStringLiteral("=HYPERLINK(\"http://x.example\")"));
    const QString file = t.path(QStringLiteral("site.vld"));
    ASSERT_TRUE(recording->SaveToFile(file));
    window->OpenDataFile(file);
    QApplication::processEvents();

    const QString csv = t.path(QStringLiteral("shared/list.csv"));
    const QString sheet = t.path(QStringLiteral("shared/list.xlsx"));
    QDir().mkpath(t.path(QStringLiteral("shared")));
    // The answers are taken in order: the first save gets the CSV path, the second the
    // spreadsheet's.
    t.fileDialogs.answer(csv).answer(sheet);
    t.messages.expect(QStringLiteral("Your Report has been saved.")).expect(QStringLiteral("Your Report has been saved."));
    // With this mask a file created with mode 0666 ends up as 0664, group-writable. The mask
    // belongs to the whole process, so it is put back straight after the saves.
    const mode_t previous = ::umask(0002);
    bool previewed = false;
    // Queued before the preview opens, because the call that opens it returns only once it is
    // closed; the timer fires inside the preview's own event loop.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        previewed = true;
        preview->tbiSave->trigger();
        preview->tbiSave->trigger();
        preview->tbiClose->trigger();
    });
    window->tbiPreviewDataListClick();
    ::umask(previous);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(t.messages.allAnswered());

    // The 25 characters end at "x.exam". The expected field puts an apostrophe before the equals
    // sign, so a spreadsheet reads text, and doubles the inner quote.
    const QStringList lines = QString::fromUtf8(readBytes(csv)).split(QStringLiteral("\r\n"));
    // The name as the report shows it: its first 25 characters.
    EXPECT_EQ(lines.filter(QStringLiteral("Name:,\"'=HYPERLINK(\"\"http://x.exam\",")).size(), 1)
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("Filename:,") + file).size(), 1);
    // Two empty cells stand over Date and Time, then each channel's caption heads three columns:
    // L1 at index 2, L2 at 5, L3 at 8.
    const qsizetype captions = lines.indexOf(QRegularExpression(QStringLiteral("^,,Channel L1,,,Channel L2,,,Channel L3,.*")));
    ASSERT_GE(captions, 0);
    EXPECT_TRUE(lines[captions + 1].startsWith(QStringLiteral("Date,Time,min,avg,max,min,avg,max,min,avg,max")));
    EXPECT_EQ(modeOf(csv), 0664);
    EXPECT_EQ(modeOf(sheet), 0664);
    EXPECT_TRUE(zipEntry(sheet, "xl/sharedStrings.xml").contains("Channel L1"));

    DestroyStartupWindows();
    window.reset();
    TfrmQVMain::ModalRunner = {};
}

}  // namespace
