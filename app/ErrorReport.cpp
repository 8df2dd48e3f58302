#include "app/ErrorReport.h"

#include "common/ProductInfo.h"
#include "common/SettingsFile.h"
#include "common/SystemSettings.h"
#include "platform/files/SharedFile.h"

#include <QCalendar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QTimeZone>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The first character of a format that is no letter or quote: the separator it uses.
QString separatorOf(const QString& format)
{
    for (QChar ch : format) {
        if (!ch.isLetter() && ch != QLatin1Char('\''))
            return QString(ch);
    }
    return {};
}

int currencyDigits(const QLocale& locale)
{
    const QString text = locale.toCurrencyString(1.5);
    const int point = text.lastIndexOf(locale.decimalPoint());
    if (point < 0)
        return 0;
    int digits = 0;
    for (int i = point + 1; i < text.size() && text.at(i).isDigit(); ++i)
        ++digits;
    return digits;
}

// The locale's long time format without its time-zone field.
QString timeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return format.trimmed();
}

} // namespace

QString NotOnThisSystem()
{
    return QStringLiteral("(Windows only, not on this system)");
}

SystemFacts QtSystemFacts::collect()
{
    SystemFacts f;
    f.fonts = QFontDatabase::families();
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        f.printers << printer.printerName();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTime();
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString user = env.value(QStringLiteral("USER"), env.value(QStringLiteral("LOGNAME")));
    f.system = {
        {QStringLiteral("Build - "), QSysInfo::kernelVersion()},
        {QStringLiteral("Language - "), QLocale::system().name()},
        {QStringLiteral("User - "), user},
        {QStringLiteral("Computer Name - "), QSysInfo::machineHostName()},
        {QStringLiteral("Color Depth - "), QString::number(screen ? screen->depth() : 0) + QStringLiteral(" bit")},
        {QStringLiteral("Platform - "), QSysInfo::kernelType()},
        {QStringLiteral("Processor Number - "), QString::number(QThread::idealThreadCount())},
        {QStringLiteral("Processor Type - "), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("Registered Company - "), NotOnThisSystem()},
        {QStringLiteral("Registered Owner - "), NotOnThisSystem()},
        {QStringLiteral("Screen Height - "), QString::number(screen ? screen->geometry().height() : 0) + QStringLiteral(" Pixel(s)")},
        {QStringLiteral("Screen Width - "), QString::number(screen ? screen->geometry().width() : 0) + QStringLiteral(" Pixel(s)")},
        {QStringLiteral("Temporary Path - "), QDir::toNativeSeparators(QDir::tempPath())},
        {QStringLiteral("Time Zone - "), QString::fromUtf8(zone.id())},
        {QStringLiteral("Time Difference - "), QString::number(zone.offsetFromUtc(now) / 60) + QStringLiteral(" min(s)")},
        {QStringLiteral("Version - "), QSysInfo::prettyProductName()},
        {QStringLiteral("Windows Path - "), NotOnThisSystem()},
        {QStringLiteral("System Path - "), NotOnThisSystem()},
    };

    const QLocale l;
    const QString shortDate = l.dateFormat(QLocale::ShortFormat);
    const QString longTime = timeFormat(l);
    f.locale = {
        {QStringLiteral("Local Calender Type - "), QCalendar().name()},
        {QStringLiteral("Local Currency Digits - "), QString::number(currencyDigits(l))},
        {QStringLiteral("Local Currency - "), l.currencySymbol(QLocale::CurrencyIsoCode)},
        {QStringLiteral("Local Digits - "), QString::number(l.toString(1.5, 'f').section(l.decimalPoint(), 1).size())},
        {QStringLiteral("Local First Day of Week - "), l.dayName(l.firstDayOfWeek())},
        {QStringLiteral("Local First Week of Year - "), NotOnThisSystem()},
        {QStringLiteral("Local Zero - "), l.zeroDigit()},
        {QStringLiteral("Local Measurement System - "), l.measurementSystem() == QLocale::MetricSystem ? QStringLiteral("Metric") : QStringLiteral("U.S.")},
        {QStringLiteral("Local Negative Currency Format - "), l.toCurrencyString(-1.1)},
        {QStringLiteral("Local Negative Number Format - "), l.toString(-1.1, 'f', 1)},
        {QStringLiteral("Local Time - "), longTime},
        {QStringLiteral("Local Morning Symbol - "), l.amText()},
        {QStringLiteral("Local Afternoon Symbol - "), l.pmText()},
        {QStringLiteral("Local Currency Symbol - "), l.currencySymbol()},
        {QStringLiteral("Local Date Separator - "), separatorOf(shortDate)},
        {QStringLiteral("Local Decimal Separator - "), l.decimalPoint()},
        {QStringLiteral("Local Numeric Grouping - "), QStringLiteral("3")},
        {QStringLiteral("Local List Separator - "), l.decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",")},
        {QStringLiteral("Local Long Date Format - "), l.dateFormat(QLocale::LongFormat)},
        {QStringLiteral("Local Month Decimal Separator - "), l.decimalPoint()},
        {QStringLiteral("Local Currency Grouping - "), QStringLiteral("3")},
        {QStringLiteral("Local Thousand Separator - "), l.groupSeparator()},
        {QStringLiteral("Local Negative Sign - "), l.negativeSign()},
        {QStringLiteral("Local Positive Sign - "), l.positiveSign()},
        {QStringLiteral("Local Short Date Format - "), shortDate},
        {QStringLiteral("Local Thousand - "), l.groupSeparator()},
        {QStringLiteral("Local TimeSeparator - "), separatorOf(longTime)},
        {QStringLiteral("Local ShortTimeFormat - "), l.timeFormat(QLocale::ShortFormat)},
    };
    f.environment = env.toStringList();
    return f;
}

QStringList FileBlock(const QString& path, QString (*decode)(const QByteArray&), LineMasking mask)
{
    // Only a regular file is opened: a fifo planted at the name would hold the report for good.
    // And none reached through another user's link, which could lead to any file this user may
    // read and so send it to support.
    QByteArray bytes;
    QString error;
    bool foreignLink = false;
    const SharedFile::ReadOutcome outcome = SharedFile::readFollowingOwnLinks(path, bytes, error, foreignLink);
    if (foreignLink)
        return {QStringLiteral("A link that belongs to another user, not read - ") + path, QString()};
    switch (outcome) {
    case SharedFile::ReadOutcome::Read:
        break;
    case SharedFile::ReadOutcome::Missing:
        return {QStringLiteral("Unable to find configuration file - ") + path, QString()};
    case SharedFile::ReadOutcome::NotRegular:
        return {QStringLiteral("Not a regular file, not read - ") + path, QString()};
    case SharedFile::ReadOutcome::Failed:
        return {QStringLiteral("An Error occurred while opening ") + path, QString()};
    }
    QString text = decode(bytes);
    text.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList block{QStringLiteral("<Start of ") + path + QLatin1Char('>')};
    if (!text.isEmpty())
        block << (mask ? mask(text.split(QLatin1Char('\n'))) : text.split(QLatin1Char('\n')));
    block << QStringLiteral("<End of ") + path + QLatin1Char('>') << QString();
    return block;
}

namespace {

// A name that says it stands for a secret, as a variable's name or as a key inside a value:
// PASS, PWD, TOKEN, SECRET, KEY, AUTH, COOKIE or CREDENTIAL anywhere in it, or PAT as a whole part
// between underscores (GH_PAT, but not PATH).
bool namesASecret(const QString& name)
{
    const QString upper = name.toUpper();
    for (const char* secret : {"PASS", "PWD", "TOKEN", "SECRET", "KEY", "AUTH", "COOKIE", "CREDENTIAL"}) {
        if (upper.contains(QLatin1String(secret)))
            return true;
    }
    return upper.split(QLatin1Char('_')).contains(QStringLiteral("PAT"));
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// What ends a value that is not quoted, and what separates one key=value pair from the next.
bool isSeparator(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char('&') || c == QLatin1Char('?') || c == QLatin1Char(',')
           || c.isSpace();
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isKeyChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// Which characters of one value are shown as "(hidden)".
class Hiding {
public:
    explicit Hiding(const QString& value) : m_value(value), m_hidden(value.size(), false) {}

    void hide(qsizetype from, qsizetype to)
    {
        for (qsizetype i = std::max<qsizetype>(from, 0); i < std::min(to, m_value.size()); ++i)
            m_hidden[i] = true;
    }
    // Hides the value that starts at `i` (after any blanks): a quoted one up to its closing quote
    // (the quotes stay), else up to the next separator. Gives the position after it.
    qsizetype hideValue(qsizetype i)
    {
        const qsizetype n = m_value.size();
        while (i < n && isBlank(m_value.at(i)))
            ++i;
        if (i < n && isQuote(m_value.at(i))) {
            const qsizetype close = m_value.indexOf(m_value.at(i), i + 1);
            hide(i + 1, close < 0 ? n : close);
            return close < 0 ? n : close + 1;
        }
        if (i < n && m_value.at(i) == QLatin1Char('{')) {
            // A connection string's braced value, which may hold ";" and writes "}" as "}}".
            qsizetype close = i + 1;
            while (close < n && !(m_value.at(close) == QLatin1Char('}') && (close + 1 >= n || m_value.at(close + 1) != QLatin1Char('}'))))
                close += m_value.at(close) == QLatin1Char('}') ? 2 : 1;
            hide(i + 1, std::min(close, n));
            return close < n ? close + 1 : n;
        }
        qsizetype end = i;
        while (end < n && !isSeparator(m_value.at(end)))
            ++end;
        hide(i, end);
        return end;
    }
    QString text() const
    {
        QString shown;
        for (qsizetype i = 0; i < m_value.size(); ++i) {
            if (!m_hidden[i])
                shown += m_value.at(i);
            else if (i == 0 || !m_hidden[i - 1])
                shown += QStringLiteral("(hidden)");
        }
        return shown;
    }
    const QString& value() const { return m_value; }

private:
    QString m_value;
    QList<bool> m_hidden;
};

// "key=value" and "key: value" pairs anywhere in the value, split at ; & ? , and blanks: the
// value of a key that names a secret is hidden, and after "Authorization:" everything is.
void hideKeyedSecrets(Hiding& h)
{
    const QString& v = h.value();
    const qsizetype n = v.size();
    qsizetype i = 0;
    while (i < n) {
        if (isSeparator(v.at(i))) {
            ++i;
            continue;
        }
        // A key may stand in quotes or brackets, as in JSON or a list.
        while (i < n && (isQuote(v.at(i)) || QStringLiteral("([{<").contains(v.at(i))))
            ++i;
        qsizetype k = i;
        while (k < n && isKeyChar(v.at(k)))
            ++k;
        qsizetype d = k;
        if (d < n && isQuote(v.at(d)))
            ++d;
        while (d < n && isBlank(v.at(d)))
            ++d;
        const bool keyed = k > i && d < n && (v.at(d) == QLatin1Char('=') || v.at(d) == QLatin1Char(':'));
        if (!keyed) {
            // No key: a path, a word or a list of them, shown as it is.
            while (i < n && !isSeparator(v.at(i)))
                ++i;
            continue;
        }
        if (v.at(d) == QLatin1Char(':') && v.mid(d + 1, 2) == QLatin1String("//")) {
            // A URL's scheme, no key; its user-info ("user:password@") is no pair either.
            qsizetype end = d + 3;
            while (end < n && !v.at(end).isSpace())
                ++end;
            i = std::max(v.lastIndexOf(QLatin1Char('@'), end - 1) + 1, d + 3);
            continue;
        }
        const QString key = v.mid(i, k - i);
        // A header whose whole value is credentials: an authorisation, or cookies, of which each
        // pair after the first has a name of its own choosing.
        const QString header = key.toUpper();
        if (header.endsWith(QLatin1String("AUTHORIZATION"))
            || (v.at(d) == QLatin1Char(':')
                && (header == QLatin1String("COOKIE") || header == QLatin1String("SET-COOKIE")))) {
            h.hide(d + 1, n);
            return;
        }
        // The value of a key that names no secret may itself hold keys ("unix:path=...").
        i = namesASecret(key) ? h.hideValue(d + 1) : d + 1;
    }
}

// The word after "Bearer " or "Basic " (the credentials of an authorisation header) and after
// netrc's "password" and "account".
void hideWordSecrets(Hiding& h)
{
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z0-9_])(bearer|basic|password|account)[ \\t]+(?=[^=: \\t])"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto matches = word.globalMatch(h.value());
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        h.hideValue(m.capturedEnd());
    }
}

// A value as the user-info rules read it: "%3A", "%40" and "%2F" (in either case) stand for ":",
// "@" and "/", so that an address given in a query is read as one. Each character keeps where it
// begins in the value, so that what the rules hide is hidden as written.
class DecodedValue {
public:
    explicit DecodedValue(const QString& value) : m_size(value.size())
    {
        for (qsizetype i = 0; i < value.size();) {
            const QString escape = value.mid(i, 3).toUpper();
            QChar decoded;
            if (escape == QLatin1String("%3A"))
                decoded = QLatin1Char(':');
            else if (escape == QLatin1String("%40"))
                decoded = QLatin1Char('@');
            else if (escape == QLatin1String("%2F"))
                decoded = QLatin1Char('/');
            m_start.append(i);
            m_encoded.append(!decoded.isNull());
            m_text += decoded.isNull() ? value.at(i) : decoded;
            i += decoded.isNull() ? 1 : 3;
        }
    }
    const QString& text() const { return m_text; }
    bool encoded(qsizetype i) const { return m_encoded.at(i); }
    // Hides the characters [from, to) of the decoded text.
    void hide(Hiding& h, qsizetype from, qsizetype to) const
    {
        if (to > from)
            h.hide(begin(from), begin(to));
    }

private:
    qsizetype begin(qsizetype i) const { return i < m_start.size() ? m_start.at(i) : m_size; }

    QString m_text;
    QList<qsizetype> m_start;
    QList<bool> m_encoded;
    qsizetype m_size;
};

// The stretches of a value that the user-info rules look at one by one: bounded by blanks, not by
// "," or ";", which a password may hold.
QList<std::pair<qsizetype, qsizetype>> stretchesOf(const QString& text)
{
    QList<std::pair<qsizetype, qsizetype>> stretches;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        stretches.append({i, end});
        i = end;
    }
    return stretches;
}

// A character of a URL's scheme after its first letter.
bool isSchemeChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool endsHost(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#');
}

// Where the host part after the "//" at `slashes` ends: the next "/", "?" or "#", or `end`.
qsizetype hostEndAfter(const QString& text, qsizetype slashes, qsizetype end)
{
    qsizetype i = slashes + 2;
    while (i < end && !endsHost(text.at(i)))
        ++i;
    return i;
}

// Where each address of the stretch [from, to) begins: every "//" in it, with or without a scheme.
QList<qsizetype> addressesIn(const QString& text, qsizetype from, qsizetype to)
{
    QList<qsizetype> found;
    for (qsizetype i = from; i + 1 < to; ++i) {
        if (text.at(i) == QLatin1Char('/') && text.at(i + 1) == QLatin1Char('/'))
            found.append(i);
    }
    return found;
}

// A URL's user-info, in each stretch of the value: after a "//" (with or without a scheme), what
// stands between it and the last "@" before the host ends. The host is what follows the first "@"
// after the "//", up to the next "/", "?" or "#", so that a password may hold "@", "/", "," or ";".
// A written "@" counts anywhere up to the next "scheme://"; an encoded one only before the first
// "/" (so an address in the query of another, "?to=john%40example.com", is no user-info of it), and
// the host of an address written encoded ends at the query's "&" or an encoded "?", "#" or "&" too.
// A password cut by a blank ("scheme://name:two words@host") loses the half before the blank.
void hideUserInfo(Hiding& h)
{
    const DecodedValue decoded(h.value());
    const QString& v = decoded.text();
    const auto stretches = stretchesOf(v);
    for (qsizetype s = 0; s < stretches.size(); ++s) {
        const auto [from, to] = stretches[s];
        for (const qsizetype slashes : addressesIn(v, from, to)) {
            const qsizetype info = slashes + 2;
            // The next address with a scheme of its own bounds this one's user-info. A "scheme"
            // right after a colon is part of a password ("name:p://w@host"), no address.
            qsizetype bound = info;
            for (qsizetype at = v.indexOf(QLatin1String("://"), info); bound == info; at = v.indexOf(QLatin1String("://"), at + 1)) {
                if (at < 0 || at >= to) {
                    bound = to;
                    break;
                }
                qsizetype word = at;
                while (word > info && isSchemeChar(v.at(word - 1)))
                    --word;
                if (word > info && word < at && v.at(word - 1) != QLatin1Char(':'))
                    bound = word;
            }
            const qsizetype host = hostEndAfter(v, slashes, to);
            const auto counts = [&](qsizetype i) {
                return v.at(i) == QLatin1Char('@') && (!decoded.encoded(i) || i < host);
            };
            qsizetype first = -1;
            for (qsizetype i = info; i < bound && first < 0; ++i) {
                if (counts(i))
                    first = i;
            }
            if (first < 0) {
                // "name:two" before a blank, with "words@host" after it.
                const bool cut = host == to && v.mid(info, to - info).contains(QLatin1Char(':'))
                                 && !v.mid(info, to - info).endsWith(QLatin1Char(':')) && s + 1 < stretches.size();
                if (cut) {
                    const auto [nextFrom, nextTo] = stretches[s + 1];
                    qsizetype i = nextFrom;
                    while (i < nextTo && !endsHost(v.at(i)) && v.at(i) != QLatin1Char('@'))
                        ++i;
                    if (i < nextTo && v.at(i) == QLatin1Char('@'))
                        decoded.hide(h, info, to);
                }
                continue;
            }
            // An address written encoded, in a query, also ends with the query's pair.
            const bool inQuery = decoded.encoded(slashes);
            const auto endsEncodedHost = [&](qsizetype i) {
                const QString escape = v.mid(i, 3).toUpper();
                return v.at(i) == QLatin1Char('&') || escape == QLatin1String("%3F") || escape == QLatin1String("%23")
                       || escape == QLatin1String("%26");
            };
            qsizetype end = first + 1;
            while (end < bound && !endsHost(v.at(end)) && !(inQuery && endsEncodedHost(end)))
                ++end;
            qsizetype last = first;
            for (qsizetype i = first; i < end; ++i) {
                if (counts(i))
                    last = i;
            }
            decoded.hide(h, info, last);
        }
    }
}

// The schemes whose addresses have no "//" ("mailto:help@example.com"): their colon is no
// user-info's.
bool isOpaqueScheme(const QString& word)
{
    static const QSet<QString> schemes = {
        QStringLiteral("mailto"), QStringLiteral("tel"), QStringLiteral("sip"), QStringLiteral("sips"),
        QStringLiteral("sms"), QStringLiteral("xmpp"), QStringLiteral("im"), QStringLiteral("news"),
        QStringLiteral("fax"), QStringLiteral("callto"),
    };
    return schemes.contains(word.toLower());
}

// User-info written without a scheme ("name:secret@host"), as mail and proxy settings often are:
// in each stretch of the value, a colon before its last "@" marks all before that "@" as user-info,
// so a user name that is itself a mail address goes too. A scheme's colon ("mailto:", "https:")
// and a colon inside an address's host part (hideUserInfo's, a port) are no such colon; a plain
// "user@host" is a mail address, shown as it is.
void hideBareUserInfo(Hiding& h)
{
    const DecodedValue decoded(h.value());
    const QString& v = decoded.text();
    for (const auto& [from, to] : stretchesOf(v)) {
        const qsizetype last = v.lastIndexOf(QLatin1Char('@'), to - 1);
        if (last < from)
            continue;
        QList<std::pair<qsizetype, qsizetype>> hosts;
        for (const qsizetype slashes : addressesIn(v, from, to))
            hosts.append({slashes + 2, hostEndAfter(v, slashes, to)});
        const auto userInfoColon = [&](qsizetype c) {
            if (v.mid(c + 1, 2) == QLatin1String("//"))
                return false;
            qsizetype word = c;
            while (word > from && isSchemeChar(v.at(word - 1)))
                --word;
            // A scheme begins an address: after a "/" or "_" the word ends a path or a name
            // ("/opt/mailto:secret@host").
            const bool begins = word == from || !QStringLiteral("/\\_~").contains(v.at(word - 1));
            if (begins && isOpaqueScheme(v.mid(word, c - word)))
                return false;
            return std::none_of(hosts.begin(), hosts.end(), [c](const auto& host) { return c >= host.first && c < host.second; });
        };
        for (qsizetype c = from; c < last; ++c) {
            if (v.at(c) == QLatin1Char(':') && userInfoColon(c)) {
                decoded.hide(h, from, last);
                break;
            }
        }
    }
}

// A proxy variable names one address, so all before its host is user-info, a user name alone too
// (a token often stands there): after the scheme's "//", or from the start without one, up to the
// last "@" before the blank that follows the first, a blank inside a password too.
void hideProxyUserInfo(Hiding& h)
{
    const QString& v = h.value();
    const qsizetype first = v.indexOf(QLatin1Char('@'));
    if (first < 0)
        return;
    qsizetype from = 0;
    const qsizetype scheme = v.indexOf(QLatin1String("://"));
    if (scheme >= 0 && scheme < first)
        from = scheme + 3;
    else if (v.startsWith(QLatin1String("//")))
        from = 2;
    qsizetype end = first;
    while (end < v.size() && !v.at(end).isSpace())
        ++end;
    h.hide(from, v.lastIndexOf(QLatin1Char('@'), end - 1));
}

}  // namespace

namespace {

// The proxy variables that name one address each; no_proxy is a list of hosts instead.
bool isProxyAddressVariable(const QString& name)
{
    for (const char* proxy : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy"}) {
        const QLatin1String lower(proxy);
        if (name == lower || name == QString(lower).toUpper())
            return true;
    }
    return false;
}

bool isProxyVariable(const QString& name)
{
    return isProxyAddressVariable(name) || name == QLatin1String("no_proxy") || name == QLatin1String("NO_PROXY");
}

// The variables whose values support needs to see: where the program runs from and what it finds,
// the desktop and the language it runs in, and the proxies that so often stop a web update.
bool isShownVariable(const QString& name)
{
    static const QSet<QString> listed = {
        QStringLiteral("PATH"), QStringLiteral("HOME"), QStringLiteral("PWD"), QStringLiteral("SHELL"),
        QStringLiteral("TERM"), QStringLiteral("LANG"), QStringLiteral("LANGUAGE"), QStringLiteral("TZ"),
        QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("XDG_SESSION_TYPE"),
        QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("DESKTOP_SESSION"),
        QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
        QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("LD_LIBRARY_PATH"),
        QStringLiteral("USER"), QStringLiteral("LOGNAME"),
    };
    // Of the locale's and the toolkit's families only the names that they themselves read: others
    // of those names carry whatever people pass on with them (SSH clients send every LC_ variable).
    static const QSet<QString> families = {
        QStringLiteral("LC_ALL"), QStringLiteral("LC_CTYPE"), QStringLiteral("LC_NUMERIC"), QStringLiteral("LC_TIME"),
        QStringLiteral("LC_COLLATE"), QStringLiteral("LC_MONETARY"), QStringLiteral("LC_MESSAGES"),
        QStringLiteral("LC_PAPER"), QStringLiteral("LC_NAME"), QStringLiteral("LC_ADDRESS"),
        QStringLiteral("LC_TELEPHONE"), QStringLiteral("LC_MEASUREMENT"), QStringLiteral("LC_IDENTIFICATION"),
        QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("QT_QPA_PLATFORMTHEME"),
        QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), QStringLiteral("QT_PLUGIN_PATH"),
        QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("QT_SCREEN_SCALE_FACTORS"),
        QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"),
        QStringLiteral("QT_FONT_DPI"), QStringLiteral("QT_STYLE_OVERRIDE"), QStringLiteral("QT_IM_MODULE"),
        QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("QT_ACCESSIBILITY"),
        QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("QT_XCB_GL_INTEGRATION"),
        QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("QT_WAYLAND_SHELL_INTEGRATION"),
    };
    return listed.contains(name) || families.contains(name) || isProxyVariable(name);
}

// The variables whose value is a locale name or a list of them.
bool isLocaleVariable(const QString& name)
{
    return name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE")
           || (name.startsWith(QLatin1String("LC_")) && isShownVariable(name));
}

// A value made wholly of locale names, "ll[_CC][.charset][@modifier]" joined by ":"
// ("sr_RS@latin:sr@latin"): its "@" is a modifier's, no address's.
bool isLocaleList(const QString& value)
{
    static const QRegularExpression list(QStringLiteral(
        "^(?:[a-z]{2,3}(?:_[A-Z]{2}|_[0-9]{3})?|C|POSIX)(?:\\.[A-Za-z0-9_-]+)?(?:@[A-Za-z]+)?"
        "(?::(?:[a-z]{2,3}(?:_[A-Z]{2}|_[0-9]{3})?|C|POSIX)(?:\\.[A-Za-z0-9_-]+)?(?:@[A-Za-z]+)?)*$"));
    return list.match(value).hasMatch();
}

// The user-info rules over a text: addresses after "//" and user-info written without a scheme.
QString withoutUserInfo(const QString& text)
{
    Hiding hiding(text);
    hideUserInfo(hiding);
    hideBareUserInfo(hiding);
    return hiding.text();
}

}  // namespace

QString MaskedEnvironmentLine(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QStringLiteral("(hidden)");
    const QString name = line.left(equals);
    if (!isShownVariable(name))
        return name + QStringLiteral("=(hidden)");
    if (isLocaleVariable(name) && isLocaleList(line.mid(equals + 1)))
        return line;
    Hiding value(line.mid(equals + 1));
    hideKeyedSecrets(value);
    hideWordSecrets(value);
    hideUserInfo(value);
    hideBareUserInfo(value);
    if (isProxyAddressVariable(name))
        hideProxyUserInfo(value);
    return name + QLatin1Char('=') + value.text();
}

namespace {

// A name as sections and keys are named: a letter, then letters, digits, "_", "." or "-", and short.
// What stands in a name's place otherwise may be pasted text that only happens to hold "=" or "]"
// (the last line of a key's base64 lines, an address with its query), so it is not shown.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_.-]{0,31}$"));
    return plain.match(name).hasMatch();
}

}  // namespace

QStringList MaskedSettingsLines(const QStringList& lines)
{
    QStringList shown;
    QString section;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        // Read as the settings file reads it: a head names the section of the keys after it.
        const bool head = trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'));
        if (head)
            section = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = equals >= 0 ? line.left(equals).trimmed() : QString();
        if (trimmed.isEmpty() || (head && trimmed.endsWith(QLatin1Char(']')) && isPlainName(section))) {
            shown << line;
        } else if (head || trimmed.startsWith(QLatin1Char(';')) || key.isEmpty()) {
            shown << QStringLiteral("(hidden)");
        } else if (IsKnownSettingsKey(section, key)) {
            Hiding value(line.mid(equals + 1));
            hideUserInfo(value);
            hideBareUserInfo(value);
            shown << line.left(equals + 1) + value.text();
        } else if (isPlainName(key)) {
            shown << key + QStringLiteral("=(hidden)");
        } else {
            shown << QStringLiteral("(hidden)");
        }
    }
    return shown;
}

QStringList BuildReport(const ReportInput& in)
{
    QStringList r;
    if (in.error)
        r << QStringLiteral("Error Information:") << QString() << withoutUserInfo(*in.error) << QString();
    const QLocale locale;
    r << QStringLiteral("Quorvane Information:") << QString();
    r << QStringLiteral("Date/Time - ") + locale.toString(in.now.date(), QStringLiteral("dd MMM yyyy"))
             + locale.toString(in.now.time(), timeFormat(locale));
    r << QStringLiteral("Quorvane Version - ") + QLatin1String(ProductInfo::Year) + QLatin1Char(' ')
             + QLatin1String(ProductInfo::Version) + QLatin1Char(' ') + QLatin1String(ProductInfo::Build)
      << QString();
    r << QStringLiteral("Quorvane Configuration Files:") << QString();
    r << FileBlock(in.userDir + QStringLiteral("qvane.ini"), DecodeSettingsText, MaskedSettingsLines);
    r << FileBlock(in.docsDir + QStringLiteral("calibration.dat"), DecodeProgramText);
    r << QStringLiteral("System Information:") << QString();
    r << QStringLiteral("<Start of Fonts>") << in.facts.fonts << QStringLiteral("<End of Fonts>");
    r << QStringLiteral("<Start of Printers>") << in.facts.printers << QStringLiteral("<End of Printers>");
    r << QStringLiteral("Plus! not installed");
    for (const auto& [label, value] : in.facts.system)
        r << label + value;
    for (const auto& [label, value] : in.facts.locale)
        r << label + value;
    r << QString() << QStringLiteral("<Start of Environment>");
    for (const QString& line : in.facts.environment)
        r << MaskedEnvironmentLine(line);
    r << QStringLiteral("<End of Environment>");
    return r;
}

QString SupportText(const QString& description, const QStringList& report)
{
    return QStringLiteral("Fault Description:") + kCrLf + kCrLf + description + kCrLf + kCrLf + report.join(kCrLf);
}
