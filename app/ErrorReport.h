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

// How a file block shows the lines of its file (null: as they stand).
using LineMasking = QStringList (*)(const QStringList& lines);

// The lines of one file block: the file's lines between "<Start of path>" and "<End of path>",
// shown through `mask` when one is given, or the line saying it is missing, is no regular file,
// was reached through another user's link, or could not be read; a blank line after each.
QStringList FileBlock(const QString& path, QString (*decode)(const QByteArray&), LineMasking mask = nullptr);

// The lines of qvane.ini as the report shows them. The report goes out of the house, so only what
// is known to be harmless is shown: section heads and blank lines as they stand; a key that the
// program reads or writes with any value's user-info "(hidden)": in each stretch of the value
// between blanks, what stands between a "//" and the last "@" before its host, and, where a colon
// stands before the stretch's last "@" (no scheme's colon), all before that "@"; "%3A", "%40" and
// "%2F" are read as ":", "@" and "/"; a plain "user@host" mail address stays. Every other key
// shows as "Key=(hidden)" when its name is a plain one; any other line (a head or key whose name
// is no plain name among them) as "(hidden)".
QStringList MaskedSettingsLines(const QStringList& lines);

// The environment line as the report shows it. The name always; the value only for the variables
// support needs (PATH, HOME, PWD, the shell, terminal, locale and the LC_ names the C library
// reads, time zone, desktop session and XDG folders, the QT_ names of Qt's platform, scaling,
// style, input, logging and accessibility, LD_LIBRARY_PATH, USER, LOGNAME and the proxy variables
// in lower or upper case), and in it user-info as in the settings (a proxy address's user name
// alone too; a list of locale names in LANG, LANGUAGE and the LC_ names stays whole), the value of a "key=value" or "key: value" pair whose key names a secret,
// everything after "Authorization:" and the word after "Bearer", "Basic", "password" and
// "account" "(hidden)". Every other variable shows as "NAME=(hidden)".
QString MaskedEnvironmentLine(const QString& line);

struct ReportInput {
    std::optional<QString> error;  // the exception's message (error reports only)
    QDateTime now;
    QString userDir;
    QString docsDir;
    SystemFacts facts;
};

// Every line of the report, items 1 to 13; the error's text loses its user-info as the settings do.
QStringList BuildReport(const ReportInput& input);

// The text of the clipboard and of the report's e-mail body: "Fault Description:", two line
// breaks, the description, two line breaks, the report.
QString SupportText(const QString& description, const QStringList& report);
