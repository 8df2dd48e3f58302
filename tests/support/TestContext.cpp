/*
 * Connects the test's own services and temporary folders to an AppContext and makes it the current
 * one until the object is destroyed.
 */
#include "tests/support/TestContext.h"

#include "common/Translation.h"

#include <QDir>

TestContext::TestContext()
{
    context.messages = &messages;
    context.fileDialogs = &fileDialogs;
    context.progress = &progress;
    context.clock = &clock;
    context.settings = &settings;
    context.database = &database;
    context.openUrl = [this](const QUrl& url) {
        openedUrls.push_back(url);
        return openUrlSucceeds;
    };
    QDir(root.path()).mkpath(QStringLiteral("user"));
    QDir(root.path()).mkpath(QStringLiteral("docs"));
    QDir(root.path()).mkpath(QStringLiteral("program"));
    // The folder paths end in a slash because file names are appended to them directly, as for
    // DBLocation below.
    context.UserDir = root.filePath(QStringLiteral("user")) + QLatin1Char('/');
    context.DocsDir = root.filePath(QStringLiteral("docs")) + QLatin1Char('/');
    context.ProgramDir = root.filePath(QStringLiteral("program")) + QLatin1Char('/');
    context.DBLocation = context.DocsDir + QStringLiteral("qvane.db");
    context.DefaultDirectory = context.DocsDir;
    AppContext::setCurrent(&context);
}

TestContext::~TestContext()
{
    // Qt's own texts back in English for the next test.
    SetDictionaryLanguage(Languages::Source);
    // This sets no context rather than the previous one, so a TestContext nested in another would
    // leave the outer one without effect.
    AppContext::setCurrent(nullptr);
}
