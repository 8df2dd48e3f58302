/*
 * Turns link text into a URL by matching it against a few allowed forms; text that fits none comes
 * out as an empty QUrl, which isOpenable() reads as a refusal.
 */
#include "platform/shell/Links.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

bool hasControlOrBlank(const QString& text)
{
    for (QChar ch : text)
        if (ch.unicode() <= 0x20 || ch.unicode() == 0x7F)
            return true;
    return false;
}

bool isPlainAddress(const QString& address)
{
    // No `?`, `&`, `%` or comma is accepted, so header fields, escapes and second recipients
    // cannot match.
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z0-9.!$'*+=^_`{}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return plain.match(address).hasMatch();
}

} // namespace

namespace Links {

QUrl toUrl(const QString& link)
{
    const QString text = link.trimmed();
    if (text.isEmpty() || hasControlOrBlank(text))
        return {};
    if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        const QString address = text.mid(7);
        return isPlainAddress(address) ? QUrl(QStringLiteral("mailto:") + address) : QUrl();
    }
    const bool bare = text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    const QUrl url(bare ? QStringLiteral("http://") + text : text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    // `http:page` gets this far: valid, but all path and no host.
    if (url.host().isEmpty())
        return {};
    return url;
}

bool isOpenable(const QString& link)
{
    return !toUrl(link).isEmpty();
}

} // namespace Links
