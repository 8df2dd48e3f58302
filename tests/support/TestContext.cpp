#include "tests/support/TestContext.h"

#include "common/Dictionary.h"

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
    context.UserDir = root.filePath(QStringLiteral("user")) + QLatin1Char('/');
    context.DocsDir = root.filePath(QStringLiteral("docs")) + QLatin1Char('/');
    context.ProgramDir = root.filePath(QStringLiteral("program")) + QLatin1Char('/');
    context.DBLocation = context.DocsDir + QStringLiteral("qvane.db");
    context.DefaultDirectory = context.DocsDir;
    AppContext::setCurrent(&context);
    // The dictionary is loaded again from this context's program folder on first use.
    Dictionary::reloadProgram();
}

TestContext::~TestContext()
{
    AppContext::setCurrent(nullptr);
}
