// In every language the captions the program words are shown whole, at 1366 x 768, in the real
// main window.
#include "app/MainWindow.h"
#include "common/Translation.h"
#include "tools/samplegen/SampleRecordings.h"

#include "tests/app/QuietStart.h"
#include "tests/support/LabelFit.h"
#include "tests/support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace

TEST(CaptionsWhole, TheTaskPaneShowsTheRecordingsDetailsWholeWithTheCaptionAsHint)
{
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        TestContext t;
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, language);
        const QString folder = t.context.DocsDir + "Varilog Data Files/";
        ASSERT_TRUE(QDir().mkpath(folder));
        const QStringList samples = SampleRecordings::writeAll(folder);
        t.messages.answerAllWith(MsgResult::Cancel);
        TfrmQVMain::ModalRunner = {};
        auto window = std::make_unique<TfrmQVMain>();
        window->resize(1366, 768);
        window->show();
        t.fileDialogs.answer(samples.value(0));
        window->Open1Click();
        settle();
        for (QLabel* label : {window->lblFileInformation, window->lblFileAvgPeriod, window->lblFileStartDate,
                              window->lblFileStopDate}) {
            EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
            EXPECT_TRUE(ShownWhole(label)) << label->objectName().toStdString() << ": \"" << label->text().toStdString()
                                           << "\" in " << label->contentsRect().width() << " x "
                                           << label->contentsRect().height();
            if (label != window->lblFileInformation) {  // that one's hint is the file's name
                EXPECT_EQ(label->toolTip(), label->text()) << label->objectName().toStdString();
            }
        }
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetDictionaryLanguage(Languages::English);
}
