#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The report of the error-report and support-information window: what went wrong, the settings
// files and what the computer is. No widgets: the facts of the machine come from a provider, so
// that tests give fixed ones.

// What the report lists of the computer.
struct SystemFacts {
    QStringList fonts;
    QStringList printers;
    // Item 11 of the report: "Build - " and the rest, each label with its value, in order.
    QList<QPair<QString, QString>> system;
    // The user's locale settings, "Local Calender Type - " and the rest, in order.
    QList<QPair<QString, QString>> locale;
    // "NAME=value" lines, as the system lists them.
    QStringList environment;
};

class SystemFactsProvider {
public:
    virtual ~SystemFactsProvider() = default;
    virtual SystemFacts collect() = 0;
};

// The facts of this machine from Qt: the system, screens, locale, time zone, fonts, printers and
// environment. Lines that only Windows has get a fixed text saying so.
class QtSystemFacts final : public SystemFactsProvider {
public:
    SystemFacts collect() override;
};

// The text that stands for a fact only Windows has.
QString NotOnThisSystem();

// The lines of one file block: the file's lines between "<Start of path>" and "<End of path>",
// or the line saying it is missing or could not be read; a blank line after each.
QStringList FileBlock(const QString& path, QString (*decode)(const QByteArray&));

// The environment line as the report shows it, every secret of it "(hidden)": the whole value of
// a variable whose name holds PASS, PWD, TOKEN, SECRET, KEY, AUTH, COOKIE or CREDENTIAL, or PAT as
// a whole "_"-separated part; inside any value, the value of a "key=value" or "key: value" pair
// whose key holds one of those words, everything after "Authorization:", the word after "Bearer",
// "Basic", "password" and "account", and a URL's user-info (a user name alone too). The rest
// (paths, PATH, locale, plain addresses) stays readable.
QString MaskedEnvironmentLine(const QString& line);

struct ReportInput {
    std::optional<QString> error;  // the exception's message (error reports only)
    QDateTime now;
    QString userDir;
    QString docsDir;
    SystemFacts facts;
};

// Every line of the report, items 1 to 13.
QStringList BuildReport(const ReportInput& input);

// The text of the clipboard and of the report's e-mail body: "Fault Description:", two line
// breaks, the description, two line breaks, the report.
QString SupportText(const QString& description, const QStringList& report);
