#include "app/AboutBox.h"
#include "app/CopyrightNotices.h"
#include "app/ErrorReport.h"
#include "app/ExceptionHandlerWindow.h"
#include "app/MailSending.h"
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "common/ProductInfo.h"
#include "common/SettingsFile.h"
#include "common/SystemSettings.h"
#include "app/TipsWindow.h"
#include "database/DatabaseRecord.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "platform/serial/ComPort.h"

#include "tests/support/LoopbackServers.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Facts of a made-up machine, so that the report is the same everywhere.
class FixedFacts final : public SystemFactsProvider {
public:
    SystemFacts collect() override
    {
        SystemFacts f;
        f.fonts = {"DejaVu Sans", "Liberation Mono"};
        f.printers = {"Office Laser"};
        f.system = {{"Build - ", "6.1.0"}, {"User - ", "pat"}};
        f.locale = {{"Local Decimal Separator - ", "."}};
        f.environment = {"HOME=/home/pat", "DB_PASSWORD=hunter2", "http_proxy=http://pat:s3cret@proxy.example:8080/",
                         "PATH=/usr/bin", "CHAT_HOOK=https://hooks.slack.example/services/T000/B000/XXXX"};
        return f;
    }
};

// The first lines of a report text.
QStringList headOf(const QString& text, int count)
{
    return text.split('\n').mid(0, count);
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { TfrmExceptionHandler::Facts = &facts; }
    void TearDown() override
    {
        TfrmExceptionHandler::Facts = nullptr;
        ProgramMailOptions() = SmtpOptions();
    }
    ReportInput input(std::optional<QString> error = std::nullopt)
    {
        ReportInput in;
        in.error = std::move(error);
        in.now = QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7));
        in.userDir = t.context.UserDir;
        in.docsDir = t.context.DocsDir;
        in.facts = facts.collect();
        return in;
    }

    TestContext t;
    FixedFacts facts;
};

TEST_F(ReportTest, TheReportListsItsItemsInOrder)
{
    writeBytes(t.context.UserDir + "qvane.ini", "[Lock]\r\nUsername=Pat\r\n\r\n[Paper]\r\nSize=0\r\n");
    const QStringList r = BuildReport(input(QStringLiteral("Access violation")));
    const QString ini = t.context.UserDir + "qvane.ini";
    const QString cal = t.context.DocsDir + "calibration.dat";
    const QStringList expected = {
        "Error Information:", "", "Access violation", "",
        "Quorvane Information:", "",
        "Date/Time - 04 Mar 202609:05:07",
        "Quorvane Version - 2009 5.2.0 Build 0219", "",
        "Quorvane Configuration Files:", "",
        "<Start of " + ini + ">", "[Lock]", "Username=Pat", "", "[Paper]", "Size=0", "<End of " + ini + ">", "",
        "Unable to find configuration file - " + cal, "",
        "System Information:", "",
        "<Start of Fonts>", "DejaVu Sans", "Liberation Mono", "<End of Fonts>",
        "<Start of Printers>", "Office Laser", "<End of Printers>",
        "Plus! not installed",
        "Build - 6.1.0", "User - pat",
        "Local Decimal Separator - .",
        "", "<Start of Environment>",
        "HOME=/home/pat", "DB_PASSWORD=(hidden)", "http_proxy=http://(hidden)@proxy.example:8080/", "PATH=/usr/bin",
        "CHAT_HOOK=(hidden)",
        "<End of Environment>",
    };
    EXPECT_EQ(r, expected);
    EXPECT_FALSE(BuildReport(input()).contains("Error Information:"));
}

TEST_F(ReportTest, SecretsOfTheEnvironmentAreHidden)
{
    const std::pair<const char*, const char*> cases[] = {
        // Names that say they hold a secret, and harmless names whatever their value holds: only
        // the variables support needs show a value at all.
        {"API_TOKEN=abc", "API_TOKEN=(hidden)"},
        {"aws_secret_access=xyz", "aws_secret_access=(hidden)"},
        {"GH_PAT=ghp_abc", "GH_PAT=(hidden)"},
        {"SESSION_COOKIE=c=1", "SESSION_COOKIE=(hidden)"},
        {"REPO=https://user:pw@git.example/x https://other:pw2@h.example", "REPO=(hidden)"},
        {"MAIL=user@example.com", "MAIL=(hidden)"},
        {"DB_CONN=Server=db;User Id=sa;Password=LEAK7;", "DB_CONN=(hidden)"},
        {"JDBC_URL=jdbc:mysql://db/x?user=sa&password=LEAK8", "JDBC_URL=(hidden)"},
        {"HDR=Authorization: Bearer LEAK9", "HDR=(hidden)"},
        {"NETRC_LINE=machine h login u password LEAK10", "NETRC_LINE=(hidden)"},
        {"HOOK=https://h.example/cb?token=LEAK13&x=1", "HOOK=(hidden)"},
        {"JSON={\"user\":\"pat\",\"password\":\"LEAK17\"}", "JSON=(hidden)"},
        {"BUS=unix:path=/run/user/1000/bus,guid=0f3a", "BUS=(hidden)"},
        {"DIRS=/home/pat/.tokens:/usr/share", "DIRS=(hidden)"},
        {"PATTERN_DIR=/p", "PATTERN_DIR=(hidden)"},
        // The credential forms that no list of words could know, in harmlessly named variables.
        {"GITHUB_CLI=ghp_16C7e42F292c6912E7710c838347Ae178B4a", "GITHUB_CLI=(hidden)"},
        {"SLACK_BOT=xoxb-123456789012-1234567890123-AbCdEfGhIjKlMnOp", "SLACK_BOT=(hidden)"},
        {"CHAT_HOOK=https://hooks.slack.example/services/T000/B000/XXXXXXXX", "CHAT_HOOK=(hidden)"},
        {"ID=eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJwYXQifQ.c2lnbmF0dXJl", "ID=(hidden)"},
        {"SSH_ID=-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n-----END OPENSSH PRIVATE KEY-----",
         "SSH_ID=(hidden)"},
        {"DOWNLOAD=https://store.example/f?sv=2021&sig=LEAK21%3D", "DOWNLOAD=(hidden)"},
        {"BROWSER_STATE=sessionid=LEAK22", "BROWSER_STATE=(hidden)"},
        {"NPM_LINE=//registry.example/:_authToken=LEAK23", "NPM_LINE=(hidden)"},
        {"ZUGANG=Kennwort=LEAK24", "ZUGANG=(hidden)"},
        {"DOSTUP=пароль=LEAK25", "DOSTUP=(hidden)"},
        {"ODBC=Driver=x;Uid=sa;Pwd={LEAK;26};", "ODBC=(hidden)"},
        // The shell's earlier folder is no concern of the program's.
        {"OLDPWD=/home/pat/secret-project", "OLDPWD=(hidden)"},
        {"QT_TOKEN=abc", "QT_TOKEN=(hidden)"},
        // What support needs is shown: where the program was started, its paths, session and locale.
        {"PWD=/home/pat/loggers", "PWD=/home/pat/loggers"},
        {"PATH=/usr/local/bin:/usr/bin", "PATH=/usr/local/bin:/usr/bin"},
        {"HOME=/home/pat", "HOME=/home/pat"},
        {"SHELL=/bin/bash", "SHELL=/bin/bash"},
        {"TERM=xterm-256color", "TERM=xterm-256color"},
        {"LANG=C.UTF-8", "LANG=C.UTF-8"},
        {"LANGUAGE=en_GB:en", "LANGUAGE=en_GB:en"},
        {"LC_ALL=en_GB.UTF-8", "LC_ALL=en_GB.UTF-8"},
        {"LC_NUMERIC=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8"},
        {"TZ=Europe/London", "TZ=Europe/London"},
        {"DISPLAY=:0", "DISPLAY=:0"},
        {"WAYLAND_DISPLAY=wayland-0", "WAYLAND_DISPLAY=wayland-0"},
        {"XDG_SESSION_TYPE=x11", "XDG_SESSION_TYPE=x11"},
        {"XDG_CURRENT_DESKTOP=GNOME", "XDG_CURRENT_DESKTOP=GNOME"},
        {"XDG_SESSION_DESKTOP=gnome", "XDG_SESSION_DESKTOP=gnome"},
        {"DESKTOP_SESSION=gnome", "DESKTOP_SESSION=gnome"},
        {"XDG_RUNTIME_DIR=/run/user/1000", "XDG_RUNTIME_DIR=/run/user/1000"},
        {"XDG_CONFIG_HOME=/home/pat/.config", "XDG_CONFIG_HOME=/home/pat/.config"},
        {"XDG_DATA_HOME=/home/pat/.local/share", "XDG_DATA_HOME=/home/pat/.local/share"},
        {"XDG_DATA_DIRS=/usr/local/share:/usr/share", "XDG_DATA_DIRS=/usr/local/share:/usr/share"},
        {"XDG_CONFIG_DIRS=/etc/xdg", "XDG_CONFIG_DIRS=/etc/xdg"},
        {"QT_QPA_PLATFORM=offscreen", "QT_QPA_PLATFORM=offscreen"},
        {"LD_LIBRARY_PATH=/opt/lib", "LD_LIBRARY_PATH=/opt/lib"},
        {"USER=pat", "USER=pat"},
        {"LOGNAME=pat", "LOGNAME=pat"},
        {"no_proxy=localhost,127.0.0.1", "no_proxy=localhost,127.0.0.1"},
        {"NO_PROXY=.site.example", "NO_PROXY=.site.example"},
        {"https_proxy=http://proxy.example:3128/", "https_proxy=http://proxy.example:3128/"},
        // A shown value still loses its user-info and keyed secrets.
        {"http_proxy=http://pat:s3cret@proxy.example:8080/", "http_proxy=http://(hidden)@proxy.example:8080/"},
        {"HTTPS_PROXY=https://ghp_x@proxy.example", "HTTPS_PROXY=https://(hidden)@proxy.example"},
        {"ftp_proxy=ftp://u:p@ssLEAK6@ftp.example/x", "ftp_proxy=ftp://(hidden)@ftp.example/x"},
        {"ALL_PROXY=socks5://user:two words@socks.example:1080", "ALL_PROXY=socks5://(hidden)@socks.example:1080"},
        {"all_proxy=http://proxy.example/?token=LEAK13&x=1", "all_proxy=http://proxy.example/?token=(hidden)&x=1"},
        // A proxy named without a scheme, as network tools take it, loses its user-info too.
        {"https_proxy=lab:LEAK46@proxy.example:3128", "https_proxy=(hidden)@proxy.example:3128"},
        {"ALL_PROXY=ghp_LEAK47@proxy.example", "ALL_PROXY=(hidden)@proxy.example"},
        {"PWD=//svc:LEAK27@fileserver/loggers", "PWD=//(hidden)@fileserver/loggers"},
        {"XDG_DATA_DIRS=/usr/share://svc:LEAK28@fs/share", "XDG_DATA_DIRS=/usr/share://(hidden)@fs/share"},
        {"QT_PLUGIN_PATH=/opt/qt //u:LEAK29@fs/qt", "QT_PLUGIN_PATH=/opt/qt //(hidden)@fs/qt"},
        {"QT_LOGGING_RULES=verbose,Pwd={LEAK;30},retries=3", "QT_LOGGING_RULES=verbose,Pwd={(hidden)},retries=3"},
        // User-info without a scheme, in any shown value: all before the last "@" of the stretch
        // between blanks goes, as a password may hold "," or ";".
        {"no_proxy=127.0.0.1,localhost,.corp.example,svc:LEAK70@bypass.example", "no_proxy=(hidden)@bypass.example"},
        {"NO_PROXY=localhost svc:p@ssLEAK71@bypass.example;.corp.example", "NO_PROXY=localhost (hidden)@bypass.example;.corp.example"},
        {"QT_LOGGING_RULES=qt.network=true;ops:LEAK72@relay.example", "QT_LOGGING_RULES=(hidden)@relay.example"},
        {"no_proxy=pat@site.example,localhost", "no_proxy=pat@site.example,localhost"},
        // A blank inside a password does not end its user-info, so an address followed by a mail
        // address loses more than its user-info: better too much than a leak.
        {"https_proxy=http://proxy.example/ pat@site.example", "https_proxy=http://(hidden)@site.example"},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(MaskedEnvironmentLine(QString::fromUtf8(line)), QString::fromUtf8(shown)) << line;
}

TEST_F(ReportTest, EveryFormOfUserInfoIsHiddenInTheSettingsAndTheEnvironmentAlike)
{
    // Each value as a setting of the program ([Email] SMTPServer2) and as a shown variable; LEAK
    // marks what must not appear. The locale rows are the environment's alone.
    struct Row {
        const char* variable;  // null: XDG_CONFIG_DIRS
        const char* value;
        const char* shown;  // null: as written
        bool setting = true;
    };
    const Row rows[] = {
        // A user name that is itself a mail address, with or without other values before it.
        {nullptr, "john@example.com:LEAK@smtp.example.com", "(hidden)@smtp.example.com"},
        {"LANGUAGE", "john@example.com:LEAK@nas.example", "(hidden)@nas.example"},
        {nullptr, "/etc/xdg john@example.com:LEAK@nas.example", "/etc/xdg (hidden)@nas.example"},
        // A password holding ",", ";", "//" or "@", bare and after a scheme.
        {"QT_PLUGIN_PATH", "svc:pa,LEAK@host.example", "(hidden)@host.example"},
        {"XDG_DATA_DIRS", "svc:pa;LEAK@host.example", "(hidden)@host.example"},
        {nullptr, "svc:pa//LEAK@smtp.example.com", "(hidden)@smtp.example.com"},
        {nullptr, "svc:p@LEAK@smtp.example.com:587", "(hidden)@smtp.example.com:587"},
        {nullptr, "https://svc:pa,LEAK@host.example/x", "https://(hidden)@host.example/x"},
        {nullptr, "https://svc:pa;LEAK@host.example", "https://(hidden)@host.example"},
        {nullptr, "https://svc:pa//LEAK@host.example:8443/x", "https://(hidden)@host.example:8443/x"},
        {nullptr, "smtp://john@example.com:LEAK@smtp.example.com", "smtp://(hidden)@smtp.example.com"},
        {nullptr, "//svc:pa@LEAK@fileserver/share", "//(hidden)@fileserver/share"},
        // A password holding what looks like a scheme of its own is no second address.
        {nullptr, "https://svc:p://LEAK@host.example/x", "https://(hidden)@host.example/x"},
        {nullptr, "https://mirror.example/a,ftp://svc:LEAK@ftp.example/x", "https://mirror.example/a,ftp://(hidden)@ftp.example/x"},
        // A user name ending in a path or name whose last word is a scheme's is no scheme.
        {"PATH", "/opt/mailto:LEAK@host.example", "(hidden)@host.example"},
        {nullptr, "ops_tel:LEAK@pbx.example", "(hidden)@pbx.example"},
        // A blank inside a password: the half before it goes.
        {nullptr, "https://svc:LEAK words@host.example", "https://(hidden) words@host.example"},
        // Encoded in a query: the address in it loses its user-info and keeps its host; a mail
        // address in a query stays, and so do the host and port before it.
        {nullptr, "https://app.example/login?next=https%3A%2F%2Fsvc%3ALEAK%40host.example%2Fx",
         "https://app.example/login?next=https%3A%2F%2F(hidden)%40host.example%2Fx"},
        {nullptr, "https://app.example/?next=https%3A%2F%2Fsvc%3ALEAK%40host.example&to=john%40example.com",
         "https://app.example/?next=https%3A%2F%2F(hidden)%40host.example&to=john%40example.com"},
        {nullptr, "svc%3ALEAK%40host.example", "(hidden)%40host.example"},
        {nullptr, "https://host.example:8443/?to=john%40example.com", nullptr},
        // Mail addresses, mailto: and what support needs stay as written.
        {nullptr, "john@example.com", nullptr},
        {nullptr, "\"John Doe\" <john.doe@example.com>, jane+ops@example.co.uk", nullptr},
        {nullptr, "Contact support: help@example.com", nullptr},
        {nullptr, "mailto:help@example.com", nullptr},
        {nullptr, "<mailto:help@example.com>", nullptr},
        {nullptr, "lab@site.example;office@site.example", nullptr},
        {nullptr, "smtp.example.com:587", nullptr},
        {nullptr, "https://mirror.example:8443/updates", nullptr},
        {"DISPLAY", ":0", nullptr},
        {"HOME", "/home/pat", nullptr},
        {"USER", "pat", nullptr},
        {"LANG", "de_DE.UTF-8", nullptr},
        // Locale lists, modifiers and all; any other value of those names goes through the rules.
        {"LANGUAGE", "sr_RS@latin:sr@latin", nullptr, false},
        {"LANG", "ca_ES.UTF-8@valencia", nullptr, false},
        {"LC_MESSAGES", "be_BY@latin:en_GB:en", nullptr, false},
        {"LC_ALL", "de_DE@euro:admin:LEAK@host.example", "(hidden)@host.example", false},
    };
    for (const Row& row : rows) {
        const QString value = QString::fromUtf8(row.value);
        const QString shown = row.shown ? QString::fromUtf8(row.shown) : value;
        const QString name = QString::fromLatin1(row.variable ? row.variable : "XDG_CONFIG_DIRS");
        EXPECT_EQ(MaskedEnvironmentLine(name + "=" + value), name + "=" + shown) << row.value;
        if (row.setting) {
            EXPECT_EQ(MaskedSettingsLines({"[Email]", "SMTPServer2=" + value}), QStringList({"[Email]", "SMTPServer2=" + shown}))
                << row.value;
        }
    }

    // The error's own text, in the report's "Error Information" block: an address it names loses
    // its user-info there, and so in the window, the clipboard and the mail.
    const QStringList r = BuildReport(input(QStringLiteral(
        "Host not found: https://pat:LEAK@mirror.example/update (proxy svc:pa,LEAK@proxy.example:3128)")));
    EXPECT_EQ(r.mid(0, 4), QStringList({"Error Information:", "",
                                        "Host not found: https://(hidden)@mirror.example/update (proxy (hidden)@proxy.example:3128)",
                                        ""}));
}

TEST_F(ReportTest, OfTheLocaleAndToolkitFamiliesOnlyTheNamesTheyReadShowAValue)
{
    const char* const shown[] = {
        "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
        "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "QT_QPA_PLATFORM",
        "QT_QPA_PLATFORMTHEME", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH", "QT_SCALE_FACTOR",
        "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
        "QT_STYLE_OVERRIDE", "QT_IM_MODULE", "QT_LOGGING_RULES", "QT_DEBUG_PLUGINS", "QT_ACCESSIBILITY",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_XCB_GL_INTEGRATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION",
        "QT_WAYLAND_SHELL_INTEGRATION",
    };
    for (const char* name : shown) {
        const QString line = QString::fromLatin1(name) + "=en_GB.UTF-8";
        EXPECT_EQ(MaskedEnvironmentLine(line), line);
    }
    // Every other name of the two families, whatever it holds; SSH clients pass every LC_ name on.
    const std::pair<const char*, const char*> hidden[] = {
        {"LC_CREDS=admin:LEAK73", "LC_CREDS=(hidden)"},
        {"LC_PAIR=user=ops;pw=LEAK74", "LC_PAIR=(hidden)"},
        {"LC_REMOTE_SESSION=hvs.CAESILEAK75", "LC_REMOTE_SESSION=(hidden)"},
        {"LC_NOTE_ES=contraseña=LEAK76", "LC_NOTE_ES=(hidden)"},
        {"LC_TERMINAL=iTerm2", "LC_TERMINAL=(hidden)"},
        {"LC_ALL_EXTRA=de_DE.UTF-8", "LC_ALL_EXTRA=(hidden)"},
        {"lc_all=de_DE.UTF-8", "lc_all=(hidden)"},
        {"QT_CLI_ARGS=--api-token LEAK77", "QT_CLI_ARGS=(hidden)"},
        {"QT_DEBUG_OPTIONS=verbose", "QT_DEBUG_OPTIONS=(hidden)"},
        {"QT_QPA_PLATFORM_X=offscreen", "QT_QPA_PLATFORM_X=(hidden)"},
        {"LC_=x", "LC_=(hidden)"},
        {"QT_=x", "QT_=(hidden)"},
    };
    for (const auto& [line, masked] : hidden)
        EXPECT_EQ(MaskedEnvironmentLine(QString::fromUtf8(line)), QString::fromUtf8(masked)) << line;
}

TEST_F(ReportTest, TheSettingsFileShowsOnlyTheKeysOfTheProgram)
{
    const QByteArray settings =
        "[WebUpdate]\r\n"
        "WeeklyCheck=0\r\n"
        "BaseURL=https://user:LEAK31@mirror.example/updates\r\n"
        "[Database]\r\n"
        "DBLocation=//svc:LEAK32@fileserver/share/qvane.db\r\n"
        "\r\n"
        "[Lock]\r\n"
        "Username=Pat Jones\r\n"
        "lockid=1234\r\n"
        "Password0=LEAK33\r\n"
        "; token LEAK34\r\n"
        "a stray line LEAK35\r\n"
        // Pasted text that holds "=" or "]" but names nothing: a key's last base64 line, a token,
        // an address with its query, a head made of a pair.
        "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCLEAK41+/AB==\r\n"
        "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJwYXQifQ.LEAK42=\r\n"
        "https://u:LEAK43@h.example/x?a=b\r\n"
        "[Pass=LEAK44]\r\n"
        "Username=LEAK45\r\n"
        "[Email]\r\n"
        "EMAILMESSAGE2=Please see https://docs.example/guide and call me\r\n"
        "SMTPServer1 = mail.example\r\n"
        "SMTPServer2=user:LEAK80@smtp.example.com\r\n"
        "SMTPServer3=smtp.example.com other:LEAK81@relay.example,third:p@ssLEAK82@relay2.example\r\n"
        "YourEmail1=john@example.com\r\n"
        "ManagerEmail1=lab@site.example;office@site.example\r\n"
        "[Ports]\r\n"
        "COM7=/dev/ttyUSB0\r\n"
        "[vlsetup]\r\n"
        "VLType=VL-3\r\n"
        "[VLDataMRUList]\r\n"
        "MRU1=/home/pat/a.vld\r\n"
        "MRU5=/home/pat/LEAK36.vld\r\n"
        "[Paper] LEAK37\r\n"
        "Size=0\r\n"
        "Port=3\r\n";
    writeBytes(t.context.UserDir + "qvane.ini", settings);
    const QString ini = t.context.UserDir + "qvane.ini";
    const QStringList r = BuildReport(input());
    const qsizetype from = r.indexOf("<Start of " + ini + ">");
    const qsizetype to = r.indexOf("<End of " + ini + ">");
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    const QStringList expected = {
        "[WebUpdate]",
        "WeeklyCheck=0",
        "BaseURL=https://(hidden)@mirror.example/updates",
        "[Database]",
        "DBLocation=//(hidden)@fileserver/share/qvane.db",
        "",
        "[Lock]",
        "Username=Pat Jones",
        "lockid=1234",
        "Password0=(hidden)",
        "(hidden)",
        "(hidden)",
        "(hidden)",
        "(hidden)",
        "(hidden)",
        "(hidden)",
        "Username=(hidden)",  // of an unknown section
        "[Email]",
        "EMAILMESSAGE2=Please see https://docs.example/guide and call me",
        "SMTPServer1 = mail.example",
        // User-info without a scheme loses its name and secret; a mail address stays as written.
        "SMTPServer2=(hidden)@smtp.example.com",
        "SMTPServer3=smtp.example.com (hidden)@relay2.example",
        "YourEmail1=john@example.com",
        "ManagerEmail1=lab@site.example;office@site.example",
        "[Ports]",
        "COM7=/dev/ttyUSB0",
        "[vlsetup]",
        "VLType=VL-3",
        "[VLDataMRUList]",
        "MRU1=/home/pat/a.vld",
        "MRU5=(hidden)",
        "(hidden)",
        "Size=0",
        "Port=(hidden)",  // a key of another section
    };
    EXPECT_EQ(r.mid(from + 1, to - from - 1), expected);
    EXPECT_FALSE(r.join('\n').contains("LEAK"));

    // Everything the program itself writes there is shown as written.
    QFile::remove(ini);
    t.settings.EmailAccounts[0].ManagerEmail = "lab@site.example;office@site.example";
    const QStringList recent = {"/home/pat/a.vld", "/home/pat/b.vld", "/home/pat/c.vld", "/home/pat/d.vld"};
    ASSERT_TRUE(SaveSettingsFile(t.context, &recent));
    ASSERT_TRUE(WritePortBinding(t.context, 12, "/dev/ttyACM0"));
    {
        SettingsFile file(ini);
        file.writeInteger("Lock", "LockID", 42);
        file.writeString("VLSETUP", "VLType", "VL-3");
        file.writeString("WebUpdate", "BaseURL", "https://mirror.example/updates");
    }
    QStringList written = QString::fromUtf8(readBytes(ini)).split("\r\n");
    written.removeLast();  // after the last line end
    const QStringList shown = BuildReport(input());
    const qsizetype start = shown.indexOf("<Start of " + ini + ">");
    ASSERT_GE(start, 0);
    EXPECT_EQ(shown.mid(start + 1, written.size()), written);
    EXPECT_EQ(shown.value(start + 1 + written.size()), "<End of " + ini + ">");

    // The calibration register is copied as it stands.
    writeBytes(t.context.DocsDir + "calibration.dat", "Serial=123\r\nPassword0=as written\r\n");
    const QStringList again = BuildReport(input());
    const qsizetype cal = again.indexOf("<Start of " + t.context.DocsDir + "calibration.dat>");
    ASSERT_GE(cal, 0);
    EXPECT_EQ(again.mid(cal + 1, 2), QStringList({"Serial=123", "Password0=as written"}));
}

TEST_F(ReportTest, TheFactsOfThisMachineFillEveryLine)
{
    const SystemFacts f = QtSystemFacts().collect();
    EXPECT_EQ(f.system.size(), 18);
    EXPECT_EQ(f.locale.size(), 28);
    EXPECT_EQ(f.system.first().first, "Build - ");
    EXPECT_EQ(f.locale.last().first, "Local ShortTimeFormat - ");
    EXPECT_FALSE(f.environment.isEmpty());
    // Lines only Windows has say so instead of staying empty.
    for (const auto& [label, value] : f.system) {
        if (label == "Windows Path - " || label == "Registered Owner - ") {
            EXPECT_EQ(value, NotOnThisSystem());
        }
    }
}

TEST_F(ReportTest, SupportInformationHasNoErrorPartAndNoExit)
{
    TfrmExceptionHandler w;
    TfrmExceptionHandler::ModalRunner = [](QDialog& d) {
        d.show();
        return 0;
    };
    w.ShowReport(QStringLiteral("ignored"), 0);
    EXPECT_EQ(w.windowTitle(), "Support Information");
    EXPECT_TRUE(w.btnExit->isHidden());
    EXPECT_FALSE(w.memErrorReport->toPlainText().contains("Error Information:"));
    EXPECT_TRUE(w.lblStatus->text().endsWith("manually email the information to support@varilog.example."));

    w.memSupportInfo->setPlainText("Reading a logger");
    t.messages.expect("The Support Information has been copied to the Clipboard.");
    w.btnCopyClipboard->click();
    const QString clip = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(clip.startsWith("Fault Description:\r\n\r\nReading a logger\r\n\r\nQuorvane Information:\r\n"))
        << clip.left(80).toStdString();
    EXPECT_TRUE(clip.contains("\r\nDB_PASSWORD=(hidden)\r\n"));
    for (const char* secret : {"hunter2", "s3cret", "XXXX"})
        EXPECT_FALSE(clip.contains(secret)) << secret;

    t.settings.ShowDistributorInfo = true;
    t.settings.DistributorEmail = "help@dist.example";
    w.ShowReport(QStringLiteral("Range check error"), 1);
    EXPECT_EQ(w.windowTitle(), "Quorvane has encountered an Error!");
    EXPECT_FALSE(w.btnExit->isHidden());
    EXPECT_TRUE(w.memSupportInfo->toPlainText().isEmpty());
    EXPECT_EQ(headOf(w.memErrorReport->toPlainText(), 4), QStringList({"Error Information:", "", "Range check error", ""}));
    EXPECT_TRUE(w.lblStatus->text().endsWith("to help@dist.example."));
    TfrmExceptionHandler::ModalRunner = {};
}

TEST_F(ReportTest, ExitEndsTheProgramOnlyAfterTheQuestion)
{
    TfrmExceptionHandler w;
    int terminated = 0;
    const auto previous = TfrmExceptionHandler::Terminate;
    TfrmExceptionHandler::Terminate = [&terminated] { ++terminated; };
    t.messages.expect("Closing Quorvane may cause you to lose data.  Do you wish to continue?", MsgResult::No);
    w.btnExitClick();
    EXPECT_EQ(terminated, 0);
    t.messages.expect("Closing Quorvane may cause you to lose data.", MsgResult::Yes);
    w.btnExitClick();
    EXPECT_EQ(terminated, 1);
    TfrmExceptionHandler::Terminate = previous;
}

TEST_F(ReportTest, TheReportIsMailedToSupportThroughTheDefaultAccount)
{
    LoopbackSmtp server;
    ASSERT_GT(server.port, 0);
    TfrmExceptionHandler w;
    TfrmExceptionHandler::ModalRunner = [](QDialog& d) {
        d.show();
        return 0;
    };
    writeBytes(t.context.UserDir + "qvane.ini", "[WebUpdate]\r\nBaseURL=https://pat:LEAK38@mirror.example/\r\nToken=LEAK39\r\n");
    w.ShowReport(QStringLiteral("Division by zero"), 1);
    w.memSupportInfo->setPlainText("Opening a graph");

    // No default account: the Options are offered, on their Email tab.
    for (TEmailAccount& a : t.settings.EmailAccounts)
        a.AccountAsDefault = false;
    int optionsShown = 0;
    TfrmExceptionHandler::ShowEmailOptions = [&optionsShown] { ++optionsShown; };
    t.messages.expect("Your Email Options have not been configured for the default account.\r\n\r\n"
                      "Would you like to configure your Email Options now?",
                      MsgResult::Yes);
    w.btnEmailSupport->click();
    QTest::qWait(40);
    EXPECT_EQ(optionsShown, 1);

    t.settings.Username = "Pat Jones";
    t.settings.EmailAccounts[1] = TEmailAccount{"Lab", true, "127.0.0.1", server.port, "pat@site.example", "", "", ""};
    t.messages.expect("Your Support Information has been Emailed.");
    w.btnEmailSupport->click();
    EXPECT_EQ(w.lblStatus->text(), "Your Support Information has been Emailed successfully.");
    ASSERT_EQ(server.received().size(), 1);
    const QJsonObject mail = server.received()[0];
    EXPECT_EQ(mail["rcpt_tos"].toArray(), QJsonArray({"support@varilog.example"}));
    EXPECT_EQ(mail["headers"].toObject()["Subject"].toString(), "Quorvane Error Information");
    EXPECT_EQ(mail["headers"].toObject()["X-Mailer"].toString(), "Quorvane 2009 5.2.0 Build 0219");
    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);  // no attachment
    const QString body = QString::fromUtf8(QByteArray::fromBase64(parts[0].toObject()["bytes"].toString().toLatin1()));
    EXPECT_TRUE(body.startsWith("Fault Description:\r\n\r\nOpening a graph\r\n\r\nError Information:\r\n\r\nDivision by zero"))
        << body.left(80).toStdString();
    // What goes out of the house holds none of the secrets of the settings or the environment.
    EXPECT_TRUE(body.contains("\r\nBaseURL=https://(hidden)@mirror.example/\r\nToken=(hidden)\r\n"));
    EXPECT_TRUE(body.contains("\r\nDB_PASSWORD=(hidden)\r\nhttp_proxy=http://(hidden)@proxy.example:8080/\r\n"));
    for (const char* secret : {"LEAK", "hunter2", "s3cret", "XXXX"})
        EXPECT_FALSE(body.contains(secret)) << secret;

    // Distributor mode without a distributor address: nobody to send to.
    t.settings.ShowDistributorInfo = true;
    t.messages.expect("You must enter a To: Email address before sending an Email.");
    w.btnEmailSupport->click();
    // A server that refuses: the window stays for another try.
    t.settings.ShowDistributorInfo = false;
    LoopbackSmtp refusing("refuse-sender");
    t.settings.EmailAccounts[1].SMTPPort = refusing.port;
    t.messages.expect("Error occurred while Emailing Support Information.  Please check your Email options.");
    w.btnEmailSupport->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(server.received().size(), 1);
    TfrmExceptionHandler::ModalRunner = {};
    TfrmExceptionHandler::ShowEmailOptions = {};
}

// ---- Through the main window ------------------------------------------------------------------

class HelpWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TfrmExceptionHandler::Facts = &facts;
        TfrmQVMain::ModalRunner = [this](QDialog& d) { return answer(d); };
    }
    void TearDown() override
    {
        if (window)
            DestroyStartupWindows();
        window.reset();
        line.reset();
        TfrmQVMain::ModalRunner = {};
        TfrmExceptionHandler::Facts = nullptr;
        TfrmTips::Random = previousRandom;
    }
    TfrmQVMain& start(const QByteArray& extra = {})
    {
        const QString db = t.context.DocsDir + "qvane.db";
        writeBytes(db, DBFile::encodeRecord(TDBRec::placeholder()));
        writeBytes(t.context.UserDir + "qvane.ini",
                   "[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat Jones\r\nCompany=Acme\r\n"
                   "[Comms]\r\nPort=3\r\n[Database]\r\nDBLocation=" + db.toUtf8() + "\r\n" + extra);
        window = std::make_unique<TfrmQVMain>();
        CreateStartupWindows(window.get());
        t.context.progress = &t.progress;  // the progress calls are recorded, not shown
        window->show();
        return *window;
    }
    int answer(QDialog& d)
    {
        shown << QString::fromLatin1(d.metaObject()->className());
        d.show();
        if (onDialog)
            onDialog(d);
        d.hide();
        return d.result();
    }

    TestContext t;
    FixedFacts facts;
    std::unique_ptr<SimulatedLine> line;
    std::unique_ptr<TfrmQVMain> window;
    QStringList shown;
    std::function<void(QDialog&)> onDialog;
    std::function<int(int)> previousRandom = TfrmTips::Random;
};

TEST_F(HelpWindowsTest, AnExceptionInASlotShowsTheReportAndTheProgramGoesOn)
{
    start("[General]\r\nShowTips=0\r\n[WebUpdate]\r\nBaseURL=https://pat:LEAK40@mirror.example/\r\n");
    QString report;
    onDialog = [&report](QDialog& d) {
        if (auto* w = qobject_cast<TfrmExceptionHandler*>(&d)) {
            report = w->memErrorReport->toPlainText();
            EXPECT_FALSE(w->btnExit->isHidden());
            w->btnContinueQuorvane->click();
        }
    };
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, window.get(), [] { throw std::runtime_error("Boom in a slot"); });
    bool after = false;
    QTimer::singleShot(5, window.get(), [&after] { after = true; });
    QTest::qWait(50);
    EXPECT_EQ(shown, QStringList({"TfrmExceptionHandler"}));
    EXPECT_EQ(headOf(report, 4), QStringList({"Error Information:", "", "Boom in a slot", ""}));
    EXPECT_TRUE(report.contains("\nBaseURL=https://(hidden)@mirror.example/\n"));
    EXPECT_FALSE(report.contains("LEAK"));
    EXPECT_TRUE(after);  // the event loop runs on
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Support Information from the Help menu.
    onDialog = [&report](QDialog& d) {
        auto* w = qobject_cast<TfrmExceptionHandler*>(&d);
        ASSERT_TRUE(w);
        report = w->memErrorReport->toPlainText();
        EXPECT_TRUE(w->btnExit->isHidden());
    };
    window->SupportInformation1->trigger();
    EXPECT_TRUE(report.startsWith("Quorvane Information:"));
}

TEST_F(HelpWindowsTest, NoCredentialOfThisProcessReachesTheWindowOrTheClipboard)
{
    // The credential forms people keep, in harmlessly named variables of the program's own
    // environment, read as the program reads it.
    const std::pair<const char*, const char*> forms[] = {
        {"QV_PROBE_GITHUB", "ghp_16C7e42F292c6912E7710c838347AeLEAK50"},
        {"QV_PROBE_SLACK", "xoxb-123456789012-1234567890123-LEAK51"},
        {"QV_PROBE_HOOK", "https://hooks.slack.example/services/T000/B000/LEAK52"},
        {"QV_PROBE_JWT", "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJwYXQifQ.LEAK53"},
        {"QV_PROBE_KEY", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktLEAK54\n-----END OPENSSH PRIVATE KEY-----"},
        {"QV_PROBE_SIGNED", "https://store.example/f?sv=2021&sig=LEAK55%3D"},
        {"QV_PROBE_SESSION", "sessionid=LEAK56"},
        {"QV_PROBE_NPM", "//registry.example/:_authToken=LEAK57"},
        {"QV_PROBE_ZUGANG", "Kennwort=LEAK58"},
        {"QV_PROBE_DOSTUP", "пароль=LEAK59"},
        {"QV_PROBE_ODBC", "Driver=x;Uid=sa;Pwd={LEAK;60};"},
        {"http_proxy", "http://pat:LEAK61@proxy.example:8080/"},
        {"LC_PROBE_CREDS", "admin:LEAK66"},
        {"QT_PROBE_ARGS", "--api-token LEAK67"},
        {"PWD", "/home/pat/loggers"},
        {"OLDPWD", "/home/pat/LEAK62"},
    };
    ScopedEnvironment environment(forms);
    TfrmExceptionHandler::Facts = nullptr;  // this machine's own facts
    start("[General]\r\nShowTips=0\r\n[WebUpdate]\r\nBaseURL=https://pat:LEAK63@mirror.example/\r\n"
          "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCLEAK64+/AB==\r\n[Lock]\r\nPassword0=LEAK65\r\n");
    QString report;
    onDialog = [&](QDialog& d) {
        auto* w = qobject_cast<TfrmExceptionHandler*>(&d);
        ASSERT_TRUE(w);
        report = w->memErrorReport->toPlainText();
        t.messages.expect("The Support Information has been copied to the Clipboard.");
        QTest::mouseClick(w->btnCopyClipboard, Qt::LeftButton);
        w->btnContinueQuorvane->click();
    };
    window->SupportInformation1->trigger();
    const QString clip = QGuiApplication::clipboard()->text();
    environment.restore();
    ASSERT_TRUE(report.startsWith("Quorvane Information:"));
    EXPECT_TRUE(clip.endsWith(QString(report).replace("\n", "\r\n")));  // one text
    for (const auto& [name, value] : forms) {
        if (QByteArray(name) != "PWD" && QByteArray(name) != "http_proxy") {
            EXPECT_TRUE(report.contains("\n" + QString::fromLatin1(name) + "=(hidden)\n")) << name;
        }
    }
    EXPECT_TRUE(report.contains("\nPWD=/home/pat/loggers\n"));
    EXPECT_TRUE(report.contains("\nhttp_proxy=http://(hidden)@proxy.example:8080/\n"));
    EXPECT_TRUE(report.contains("\nBaseURL=https://(hidden)@mirror.example/\n(hidden)\n[Lock]\nPassword0=(hidden)\n"));
    EXPECT_FALSE(report.contains("LEAK"));
    EXPECT_FALSE(clip.contains("LEAK"));
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(HelpWindowsTest, UserInfoOfEveryKindStaysOutOfTheWindowTheClipboardAndTheMail)
{
    LoopbackSmtp server;
    ASSERT_GT(server.port, 0);
    // One form of each kind in the program's own environment: a user name that is a mail address,
    // a password holding ";", and a locale list that must stay readable.
    const std::pair<const char*, const char*> forms[] = {
        {"LANGUAGE", "john@example.com:LEAK90@nas.example"},
        {"XDG_CONFIG_DIRS", "/etc/xdg svc:pa;LEAK91@nas.example"},
        {"LC_MESSAGES", "sr_RS@latin:sr@latin"},
    };
    ScopedEnvironment environment(forms);
    TfrmExceptionHandler::Facts = nullptr;  // this machine's own facts
    // And in the settings: the same kinds, a password holding "//" or "," and an address encoded
    // in a query, beside what support needs to read.
    start("[General]\r\nShowTips=0\r\n[Email]\r\nAccountName1=Lab\r\nAccountAsDefault1=1\r\nSMTPServer1=127.0.0.1\r\n"
          "SMTPPort1=" + QByteArray::number(server.port) + "\r\nYourEmail1=pat@site.example\r\n"
          "SMTPServer2=john@example.com:LEAK92@smtp.example.com\r\nSMTPServer3=svc:pa//LEAK93@smtp.example.com\r\n"
          "AccountName2=svc:pa,LEAK94@mail.example\r\n"
          "[WebUpdate]\r\nBaseURL=https://mirror.example:8443/?next=https%3A%2F%2Fsvc%3ALEAK95%40host.example&to=john%40example.com\r\n");
    QString report;
    onDialog = [&](QDialog& d) {
        auto* w = qobject_cast<TfrmExceptionHandler*>(&d);
        ASSERT_TRUE(w);
        report = w->memErrorReport->toPlainText();
        QTest::mouseClick(w->memSupportInfo, Qt::LeftButton);
        QTest::keyClicks(w->memSupportInfo, "Sending a report");
        t.messages.expect("The Support Information has been copied to the Clipboard.");
        QTest::mouseClick(w->btnCopyClipboard, Qt::LeftButton);
        t.messages.expect("Your Support Information has been Emailed.");
        QTest::mouseClick(w->btnEmailSupport, Qt::LeftButton);
        w->btnContinueQuorvane->click();
    };
    window->SupportInformation1->trigger();
    const QString clip = QGuiApplication::clipboard()->text();
    environment.restore();
    ASSERT_TRUE(report.startsWith("Quorvane Information:"));
    ASSERT_EQ(server.received().size(), 1);
    const QJsonArray parts = server.received()[0]["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    const QString body = QString::fromUtf8(QByteArray::fromBase64(parts[0].toObject()["bytes"].toString().toLatin1()));
    EXPECT_TRUE(body.startsWith("Fault Description:\r\n\r\nSending a report\r\n\r\nQuorvane Information:")) << body.left(80).toStdString();
    for (const QString& text : {QString(report).replace("\n", "\r\n"), clip, body}) {
        EXPECT_FALSE(text.contains("LEAK"));
        for (const char* line : {"LANGUAGE=(hidden)@nas.example", "XDG_CONFIG_DIRS=/etc/xdg (hidden)@nas.example",
                                 "LC_MESSAGES=sr_RS@latin:sr@latin", "SMTPServer1=127.0.0.1", "YourEmail1=pat@site.example",
                                 "SMTPServer2=(hidden)@smtp.example.com", "SMTPServer3=(hidden)@smtp.example.com",
                                 "AccountName2=(hidden)@mail.example",
                                 "BaseURL=https://mirror.example:8443/?next=https%3A%2F%2F(hidden)%40host.example&to=john%40example.com"})
            EXPECT_TRUE(text.contains("\r\n" + QString::fromLatin1(line) + "\r\n")) << line;
    }
    EXPECT_TRUE(clip.endsWith(QString(report).replace("\n", "\r\n")));
    EXPECT_TRUE(t.messages.allAnswered());
}

// Another user's link at calibration.dat, leading to a file only this user may read: the report
// says the link was not read, and the file's words reach neither the window, the clipboard nor
// the mail to support.
TEST_F(HelpWindowsTest, AFileBehindAnotherUsersLinkStaysOutOfTheReportTheClipboardAndTheMail)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to own a link as a second user";
    LoopbackSmtp server;
    ASSERT_GT(server.port, 0);
    TfrmQVMain& w = start("[General]\r\nShowTips=0\r\n[Email]\r\nAccountName1=Lab\r\nAccountAsDefault1=1\r\n"
                          "SMTPServer1=127.0.0.1\r\nSMTPPort1=" + QByteArray::number(server.port) +
                          "\r\nYourEmail1=pat@site.example\r\n");
    const QString marker = t.path("private/notes.txt");
    ASSERT_TRUE(QDir().mkpath(t.path("private")));
    writeBytes(marker, "MARKER-7731 the words of a private file\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(marker).constData(), 0600), 0);
    const QString reg = t.context.DocsDir + "calibration.dat";
    QFile::remove(reg);
    ASSERT_EQ(::symlink(QFile::encodeName(marker).constData(), QFile::encodeName(reg).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(reg).constData(), OtherUser::Uid, OtherUser::Gid), 0);
    QString report;
    onDialog = [&](QDialog& d) {
        auto* reportWindow = qobject_cast<TfrmExceptionHandler*>(&d);
        ASSERT_TRUE(reportWindow);
        report = reportWindow->memErrorReport->toPlainText();
        t.messages.expect("The Support Information has been copied to the Clipboard.");
        QTest::mouseClick(reportWindow->btnCopyClipboard, Qt::LeftButton);
        t.messages.expect("Your Support Information has been Emailed.");
        QTest::mouseClick(reportWindow->btnEmailSupport, Qt::LeftButton);
        QTest::mouseClick(reportWindow->btnContinueQuorvane, Qt::LeftButton);
    };
    w.SupportInformation1->trigger();
    const QString clip = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(report.startsWith("Quorvane Information:"));
    EXPECT_TRUE(report.contains("\nA link that belongs to another user, not read - " + reg + "\n\n"))
        << report.toStdString();
    ASSERT_EQ(server.received().size(), 1);
    const QJsonArray parts = server.received()[0]["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    const QString body = QString::fromUtf8(QByteArray::fromBase64(parts[0].toObject()["bytes"].toString().toLatin1()));
    for (const QString& text : {report, clip, body})
        EXPECT_FALSE(text.contains("MARKER-7731") || text.contains("private file"));
    EXPECT_TRUE(body.contains("A link that belongs to another user, not read - " + reg));
    // The settings file beside it is read as ever.
    EXPECT_TRUE(report.contains("<Start of " + t.context.UserDir + "qvane.ini>"));
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(HelpWindowsTest, AboutReadsBothUnitsOfATwoUnitLogger)
{
    line = std::make_unique<SimulatedLine>(t.clock, 20, 3);
    TfrmQVMain& w = start("[General]\r\nShowTips=0\r\n");
    TAboutBox about(&w);
    about.show();
    EXPECT_EQ(about.Version->text(), "Version 5.2.0 Build 0219");
    EXPECT_EQ(about.windowTitle(), "About Quormax 2009 5.2.0");
    EXPECT_EQ(about.lblCompanyName->text(), QLatin1String(ProductInfo::MakerCompany));
    EXPECT_EQ(about.lblCalibrationCorrectionVersion->text(), "File Error");
    EXPECT_EQ(about.lblCalibrationCorrectionDate->text(), "Not Available");
    about.btnReadInformation->click();
    SimLogger& sim = line->logger();
    EXPECT_EQ(about.lblUnitID->text().toLatin1(), sim.unit(0).unitId);
    EXPECT_EQ(about.lblUnitID2->text().toLatin1(), sim.unit(1).unitId);
    EXPECT_EQ(about.lblFirmwareVersion->text().toLatin1(), sim.firmware);
    EXPECT_EQ(about.lblFirmwareVersion2->text().toLatin1(), sim.firmware);
    EXPECT_TRUE(sim.rts() && !sim.dtr()) << "the lines are put back on unit 1";
    EXPECT_FALSE(w.ApdComPort1->isTakenOver());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(t.progress.statusTexts().contains("Reading ID Information from Logger"));
    EXPECT_TRUE(t.progress.statusTexts().contains("Connecting to Logger on COM 3"));
    EXPECT_TRUE(shown.isEmpty());

    // A showing empties them again.
    about.hide();
    about.show();
    EXPECT_TRUE(about.lblUnitID->text().isEmpty());
}

TEST_F(HelpWindowsTest, AboutWithoutALoggerGivesTheConnectionAdvice)
{
    TfrmQVMain& w = start("[General]\r\nShowTips=0\r\n");
    onDialog = [](QDialog& d) {
        if (auto* comms = qobject_cast<TfrmCommsError*>(&d))
            comms->btnContinue->click();
    };
    TAboutBox about(&w);
    about.show();
    about.btnReadInformation->click();
    EXPECT_EQ(shown, QStringList({"TfrmCommsError", "TfrmCommsError"}));  // one for each query
    EXPECT_TRUE(about.lblFirmwareVersion->text().isEmpty());
    EXPECT_FALSE(w.ApdComPort1->isTakenOver());
}

TEST_F(HelpWindowsTest, AboutInDistributorModeShowsTheDistributorsContacts)
{
    TfrmQVMain& w = start("[General]\r\nShowTips=0\r\n[Distributor]\r\nShowDistributorInfo=1\r\nDistributorCompany=Volt Supplies\r\n"
                          "DistributorEmail=help@volt.example\r\nDistributorWeb=\r\n");
    TAboutBox about(&w);
    about.show();
    EXPECT_EQ(about.lblCompanyName->text(), "Volt Supplies");
    EXPECT_EQ(about.lblEmail->text(), "help@volt.example");
    EXPECT_TRUE(about.lblWeb->text().isEmpty());
    t.messages.expect("Unable to start web browser. Please ensure it is correctly setup.");
    about.lblWebClick();
    about.lblEmailClick();
    ASSERT_EQ(t.openedUrls.size(), 1u);
    EXPECT_EQ(t.openedUrls[0].toString(), "mailto:help@volt.example");
    // A web text that is no web address is not handed to the desktop.
    about.lblWeb->setText("file:///etc/passwd");
    t.messages.expect("Unable to start web browser.");
    about.lblWebClick();
    EXPECT_EQ(t.openedUrls.size(), 1u);

    onDialog = [](QDialog& d) {
        auto* notices = qobject_cast<TfrmCopyright*>(&d);
        ASSERT_TRUE(notices);
        for (const char* library : {"Qt ", "libzip ", "libcurl ", "OpenSSL ", "zlib ", "QCustomPlot", "libxlsxwriter "})
            EXPECT_TRUE(notices->memCopyright->toPlainText().contains(library)) << library;
        notices->Button1->click();
    };
    about.lblCopyrightNoticesClick();
    EXPECT_EQ(shown, QStringList({"TfrmCopyright"}));
}

TEST_F(HelpWindowsTest, TipsStartNearARandomTipAndWrapAround)
{
    TfrmQVMain& w = start("[General]\r\nShowTips=1\r\n");
    struct Case {
        int random;
        int tip;  // shown, counting from 1
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {9, 9}};
    TfrmTips tips;
    for (const Case& c : cases) {
        TfrmTips::Random = [&c](int count) {
            EXPECT_EQ(count, 10);
            return c.random;
        };
        tips.hide();
        tips.show();
        EXPECT_EQ(tips.lblTipNumber->text(), QStringLiteral("Tip %1 of 10").arg(c.tip)) << c.random;
        EXPECT_EQ(tips.CurrentTip, c.tip - 1);
    }
    EXPECT_EQ(tips.lblTipTitle->text(), "Database Alarm");
    tips.sbtnNext->click();
    EXPECT_EQ(tips.lblTipTitle->text(), "Web Update");
    tips.sbtnNext->click();
    EXPECT_EQ(tips.lblTipNumber->text(), "Tip 1 of 10");
    EXPECT_EQ(tips.lblTipTitle->text(), "Compare Graphs");
    tips.ShowTip(-3);
    EXPECT_EQ(tips.CurrentTip, 0);
    tips.ShowTip(10);
    EXPECT_EQ(tips.CurrentTip, 0);

    // The start-up timer showed the tips once; unticking and closing keeps them away next time.
    QTest::qWait(30);
    EXPECT_EQ(shown, QStringList({"TfrmTips"}));
    EXPECT_TRUE(tips.chkShowTips->isChecked());
    tips.chkShowTips->setChecked(false);
    tips.sbtnClose->click();
    EXPECT_FALSE(w.Settings.ShowTips);
    w.tmrShowTipsTimer();
    EXPECT_EQ(shown.size(), 1);
    w.TipOfTheDay1->trigger();  // the command shows them whatever the setting
    EXPECT_EQ(shown.size(), 2);
}

} // namespace
