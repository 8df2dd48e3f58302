#pragma once

#include <QString>
#include <QStringList>

class TVarilog;

// A per-reading comment is free text; one tied to a channel is stored as "[", the channel's caption
// letter and number text (L1, A2 ...), "]" and the text.

// The channel list of the comment dialog: the translated "None", then the channel of every enabled
// display slot in slot order.
QStringList CommentChannels(const TVarilog& recording);

// A stored comment taken apart for the dialog: the index of its channel in `channels` (-1 for
// none) and the text the edit shows. A bracketed name that is no entry keeps the comment whole.
struct TCommentParts {
    int channel = -1;
    QString text;
};
TCommentParts SplitComment(const QString& comment, const QStringList& channels);

// The comment to store for a text and the chosen channel entry (empty or "None": no channel). The
// recording file keeps one comment a line, so line breaks become blanks.
QString ComposeComment(const QString& channel, const QString& text);
