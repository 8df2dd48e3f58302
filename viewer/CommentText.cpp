/*
 * Converts between a stored reading comment and the channel entry and text edited in the dialog,
 * with "None" first in the channel list.
 */
#include "viewer/CommentText.h"

#include "common/Translation.h"
#include "logger/Varilogger.h"

#include <QRegularExpression>

QStringList CommentChannels(const TVarilog& recording)
{
    QStringList channels{Translate("None")};
    for (int slot = 1; slot <= 6; ++slot)
        if (const TChannel* ch = recording.ChannelSettings.GetChannel(slot))
            channels << ch->CaptionLetter() + ch->NumberText();
    return channels;
}

TCommentParts SplitComment(const QString& comment, const QStringList& channels)
{
    // In "[L1]dip" the bracket closes at 3, so mid(1, 2) gives "L1" and the text starts at 4.
    const qsizetype close = comment.indexOf(QLatin1Char(']'));
    if (close > 0) {
        const int index = static_cast<int>(channels.indexOf(comment.mid(1, close - 1)));
        if (index >= 0)
            return {index, comment.mid(close + 1)};
    }
    return {-1, comment};
}

QString ComposeComment(const QString& channel, const QString& text)
{
    // A whole run such as "\r\n" becomes one blank.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QString clean = text;
    clean.replace(lineBreaks, QStringLiteral(" "));
    if (channel.isEmpty() || channel == Translate("None"))
        return clean;
    return QLatin1Char('[') + channel + QLatin1Char(']') + clean;
}
