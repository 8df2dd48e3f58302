#pragma once

#include "app/MainWindow.h"
#include "tools/samplegen/SampleRecordings.h"

#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"

#include <QDir>
#include <QStringList>

#include <memory>

// The main window as a user of `language` first sees it on a 1366 x 768 screen: a quiet start in
// that language, the sample recordings in the documents folder (their paths in `samples`) and every
// message answered with Cancel. The window is shown; the caller lets its layout settle.
inline std::unique_ptr<TfrmQVMain> StartInLanguage(TestContext& t, int language, QStringList& samples)
{
    WriteQuietStart(t.context.UserDir, t.context.DocsDir, language);
    const QString folder = t.context.DocsDir + "Varilog Data Files/";
    QDir().mkpath(folder);
    samples = SampleRecordings::writeAll(folder);
    t.messages.answerAllWith(MsgResult::Cancel);
    TfrmQVMain::ModalRunner = {};
    auto window = std::make_unique<TfrmQVMain>();
    window->resize(1366, 768);
    window->show();
    return window;
}
