// In every language the captions the program words are shown whole, at 1366 x 768, in the real
// main window.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "reports/ui/PrintingMessage.h"
#include "common/Translation.h"
#include "tools/samplegen/SampleRecordings.h"

#include "tests/app/LanguageStart.h"
#include "tests/app/QuietStart.h"
#include "tests/support/LabelFit.h"
#include "tests/support/TestContext.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Handling a layout request can resize a parent and post a new request, so the round is made three
// times. A label measured before that could still have the size it had under its previous text.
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
        // Made afresh for each language, and declared before the window so that it outlives it
        // even when an ASSERT leaves the test early.
        TestContext t;
        QStringList samples;
        auto window = StartInLanguage(t, language, samples);
        ASSERT_FALSE(samples.isEmpty());
        // Queued before the click, because Open1Click asks for the file name before it returns.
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
        // The window goes first, then the objects it left to deleteLater. processEvents does not
        // handle those deferred deletions, so without this call they would last into the next
        // language's pass.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetDictionaryLanguage(Languages::English);
}

// The dialogs whose explanations run longer in other languages grow to them: the connection error,
// the archive and the printing message.
TEST(CaptionsWhole, DialogsGrowToTheirTextsInEveryLanguage)
{
    // Hidden labels are skipped, so a window must be shown and settled before it is passed in. The
    // texts are collected, not checked here, so that one failure can list every cut label of a
    // language.
    const auto cutLabels = [](QWidget* window) {
        QStringList cut;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty() && !ShownWhole(label))
                cut << window->objectName() + QStringLiteral(": ") + label->text();
        return cut;
    };
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        TestContext t;
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, language);
        t.messages.answerAllWith(MsgResult::Cancel);
        QStringList cut;
        // Stands in for the modal loop: the dialog is measured while visible and then reported as
        // rejected. It holds a reference to this pass's `cut`, so it is cleared before the pass
        // ends.
        TfrmQVMain::ModalRunner = [&](QDialog& d) {
            d.show();
            settle();
            cut << cutLabels(&d);
            d.hide();
            return int(QDialog::Rejected);
        };
        auto window = std::make_unique<TfrmQVMain>();
        CreateStartupWindows(window.get());
        window->resize(1366, 768);
        window->show();
        settle();
        window->mnuArchiveDB->trigger();
        {
            // The inner scope destroys this stack dialog before its parent window, which would
            // otherwise try to delete it as a child.
            TfrmCommsError comms(window.get());
            comms.show();
            settle();
            cut << cutLabels(&comms);
        }
        fmPrintingMessage->show();
        settle();
        cut << cutLabels(fmPrintingMessage);
        fmPrintingMessage->hide();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        TfrmQVMain::ModalRunner = {};
        // These windows were created with the main window's pointer, so they are destroyed while
        // it still exists.
        DestroyStartupWindows();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetDictionaryLanguage(Languages::English);
}
