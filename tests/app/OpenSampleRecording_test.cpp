// The sample recordings a new user is seeded with open from File > Open and save again.
#include "app/MainWindow.h"
#include "app/WindowArrangement.h"
#include "database/DatabaseRecord.h"
#include "logger/Varilogger.h"
#include "tools/samplegen/SampleRecordings.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingChild.h"
#include "viewer/ui/RecordingWindow.h"

#include "tests/support/TestContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Seeds a user folder with settings, a one-record database and six sample recordings, then drives
// a real main window through its open, save, tile and cascade commands. The settings have to be on
// disk before a window is constructed, so SetUp writes them and each test body creates its own
// window afterwards. The context `t` supplies the folders, answers the file dialogs and records
// the messages shown. An answer is queued just before the command that asks for it. The test of
// the layout functions needs neither fixture nor window and checks plain rectangles.
class OpenSampleTest : public ::testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so the tests can rely on finding
    // six samples.
    void SetUp() override
    {
        QFile ini(t.context.UserDir + "qvane.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat Jones\r\n"
                  "Company=Acme\r\n[Comms]\r\nPort=3\r\n[General]\r\nShowTips=0\r\n");
        // An empty equipment database, so that the first showing asks nothing about one.
        const QString db = t.context.DocsDir + "qvane.db";
        // The settings file stays open meanwhile, because the path of this database is appended to
        // it as the last section. Both files are closed by the time SetUp returns.
        QFile dbFile(db);
        ASSERT_TRUE(dbFile.open(QIODevice::WriteOnly));
        dbFile.write(DBFile::encodeRecord(TDBRec::placeholder()));
        ini.write("[Database]\r\nDBLocation=" + db.toUtf8() + "\r\n");
        ini.close();
        folder = t.context.DocsDir + "Varilog Data Files/";
        ASSERT_TRUE(QDir().mkpath(folder));
        samples = SampleRecordings::writeAll(folder);
        ASSERT_EQ(samples.size(), 6);
    }

    TestContext t;
    QString folder;
    QStringList samples;
};

} // namespace

TEST_F(OpenSampleTest, EverySampleOpensFromFileOpenAndSavesAgain)
{
    TfrmQVMain window;
    window.show();
    for (const QString& path : samples) {
        t.fileDialogs.answer(path);
        window.Open1Click();
    }
    ASSERT_EQ(window.OpenRecordings.size(), samples.size());
    EXPECT_TRUE(t.messages.shown().empty());
    // This depends on the order of the paths writeAll returned, as the window opened last is the
    // active one.
    EXPECT_TRUE(qobject_cast<TfrmILChild*>(window.ActiveRecordingChild()));  // the .itd came last

    // Save As of the six-channel sample under a new name from the main window, then Save over it.
    TVarilog* sixChannel = nullptr;
    // The save commands take no recording as an argument and act on the active window, so the
    // match is made active as well as remembered.
    for (QMdiSubWindow* sub : window.MdiArea->subWindowList()) {
        auto* child = qobject_cast<TRecordingChild*>(sub->widget());
        if (child && child->Recording->GetLoggerType() == 20) {
            window.MdiArea->setActiveSubWindow(sub);
            sixChannel = child->Recording;
        }
    }
    ASSERT_TRUE(sixChannel);
    const QString copy = t.path("copy.vld");
    t.fileDialogs.answer(copy);
    window.SaveAs1Click();
    EXPECT_EQ(sixChannel->FileName, copy);
    // No file of that name existed before, so Save As had nothing to back up.
    EXPECT_FALSE(QFile::exists(t.path("copy.bak")));
    // A second object loads the copy from disk, so the averages compared come from the file and
    // not from memory. Channels count from 1.
    TVarilog reread;
    ASSERT_EQ(reread.LoadRecording(copy), TLoadResult::Loaded);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(reread.ChannelBackup(c).Average, sixChannel->ChannelBackup(c).Average) << "channel " << c;
    // Save writes only a modified recording.
    window.Save1Click();
    // A backup appears when an existing file is overwritten, so its absence shows that this Save
    // wrote nothing.
    EXPECT_FALSE(QFile::exists(t.path("copy.bak")));
    // Setting the flag by hand takes the place of an edit. The same command now replaces copy.vld
    // and leaves copy.bak beside it.
    sixChannel->Modified = true;
    window.Save1Click();
    EXPECT_TRUE(QFile::exists(t.path("copy.bak")));
    EXPECT_TRUE(t.messages.shown().empty());

    window.MdiArea->closeAllSubWindows();
    // Closed windows are deleted through posted events, which are delivered here explicitly
    // because no event loop runs in the test. The list of open recordings is checked only after
    // that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.OpenRecordings.isEmpty());
}

TEST_F(OpenSampleTest, TileAndCascadeFitTheWindowAreaAndNeverGrowTheMainWindow)
{
    TfrmQVMain window;
    window.resize(1000, 700);
    window.show();
    for (const QString& path : samples) {
        t.fileDialogs.answer(path);
        window.Open1Click();
    }
    ASSERT_EQ(window.MdiArea->subWindowList().size(), samples.size());
    const QSize size = window.size();
    // Tile runs a second time to start from cascaded windows, and it leaves them tiled for the
    // overlap check below.
    for (QAction* command : {window.Tile1, window.Cascade1, window.Tile1}) {
        SCOPED_TRACE(command->objectName().toStdString());
        command->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.size(), size);
        // Subwindow geometry is relative to the viewport, so both rectangles share one coordinate
        // system.
        const QRect area = window.MdiArea->viewport()->rect();
        for (QMdiSubWindow* sub : window.MdiArea->subWindowList()) {
            EXPECT_FALSE(sub->isMaximized());
            EXPECT_TRUE(area.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y() << " "
                                                        << sub->width() << "x" << sub->height();
        }
    }
    // Tiled windows do not overlap.
    const QList<QMdiSubWindow*> subs = window.MdiArea->subWindowList();
    // Compares each pair once, 15 pairs for six windows. Rectangles that merely touch do not count
    // as intersecting.
    for (qsizetype i = 0; i < subs.size(); ++i)
        for (qsizetype j = i + 1; j < subs.size(); ++j)
            EXPECT_FALSE(subs[i]->geometry().intersects(subs[j]->geometry()));
    window.MdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WindowArrangement, CellsAndCascadesStayInsideTheArea)
{
    const QRect area(0, 0, 1000, 600);
    // Counts such as 5 and 7 cannot fill an even grid of several rows and columns, yet the tiles
    // must still add up to 1000 x 600 = 600000 pixels. Pixels left over by a division, such as 1
    // from 1000 / 3, have to go to some tile.
    for (int count : {1, 2, 3, 4, 5, 7, 9, 12}) {
        SCOPED_TRACE(count);
        const QList<QRect> tiles = WindowArrangement::tileRects(area, count);
        ASSERT_EQ(tiles.size(), count);
        int covered = 0;
        for (const QRect& r : tiles) {
            EXPECT_TRUE(area.contains(r));
            covered += r.width() * r.height();
        }
        EXPECT_EQ(covered, area.width() * area.height());  // no gap, no overlap
        const QList<QRect> cascade = WindowArrangement::cascadeRects(area, count, 26);
        ASSERT_EQ(cascade.size(), count);
        for (const QRect& r : cascade) {
            EXPECT_TRUE(area.contains(r));
            // Integer division makes the least width 666 here, however many windows are cascaded.
            EXPECT_GE(r.width(), area.width() * 2 / 3);
        }
    }
    // A null rectangle yields an empty list, even though three tiles are asked for.
    EXPECT_TRUE(WindowArrangement::tileRects(QRect(), 3).isEmpty());
}

TEST_F(OpenSampleTest, EveryToolbarCommandOfTheMainAndRecordingWindowsHasItsPicture)
{
    TfrmQVMain window;
    window.show();
    for (const QString& path : samples) {
        t.fileDialogs.answer(path);
        window.Open1Click();
    }
    ASSERT_EQ(window.OpenRecordings.size(), samples.size());
    int checked = 0;
    // The search is recursive, so it also reaches the toolbars inside the recording windows. That
    // is why all the samples are opened first.
    for (QToolBar* toolbar : window.findChildren<QToolBar*>()) {
        // Captions under the pictures, or the pictures alone with the caption as tooltip where the row
        // is too narrow for the captions.
        const Qt::ToolButtonStyle style = toolbar->toolButtonStyle();
        EXPECT_TRUE(style == Qt::ToolButtonTextUnderIcon || style == Qt::ToolButtonIconOnly)
            << toolbar->objectName().toStdString();
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator() || action->text().isEmpty())
                continue;  // separators and embedded controls carry no picture
            ++checked;
            if (style == Qt::ToolButtonIconOnly) {
                // The access-key mark is taken out before comparing, so a caption "&Open" needs
                // the tooltip "Open".
                EXPECT_EQ(action->toolTip(), QString(action->text()).remove('&')) << action->objectName().toStdString();
            }
            EXPECT_FALSE(action->icon().isNull())
                << toolbar->objectName().toStdString() << ": " << action->objectName().toStdString() << " \""
                << action->text().toStdString() << "\" has no picture (add it to common/ui/CommandIcons.cpp)";
        }
    }
    // Keeps the test from passing with hardly anything examined, should the search find no
    // toolbars or skip nearly all their actions.
    EXPECT_GT(checked, 20);
    EXPECT_FALSE(window.windowIcon().isNull());
}
