// The user's manual in resources/help: every link inside it leads somewhere, and every page is
// reachable from the first page Help > Contents opens.

#include "common/ProductInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Ends in a slash because file names are appended to it directly.
const QString kHelpDir = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/help/");

// A file that cannot be opened reads as empty text, so it yields no links and no anchors.
QString readPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every href and src value of a page, as written.
QStringList linksOf(const QString& html)
{
    // Only values in double quotes match, so a link has to be written that way for the tests below
    // to follow it.
    static const QRegularExpression link(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (auto it = link.globalMatch(html); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

bool hasAnchor(const QString& html, const QString& name)
{
    return html.contains(QStringLiteral("id=\"%1\"").arg(name));
}

// Paths are canonical so that one file compares equal as a string however a link spells the way to
// it.
QStringList pages()
{
    QStringList out;
    for (QDirIterator it(kHelpDir, {QStringLiteral("*.html")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        out << QFileInfo(it.next()).canonicalFilePath();
    return out;
}

TEST(HelpManual, EveryLinkLeadsToAPageOrPictureThatExists)
{
    const QStringList all = pages();
    // Also guards against an empty list: with a wrong folder the loop would check nothing and
    // pass.
    ASSERT_TRUE(all.contains(QFileInfo(kHelpDir + ProductInfo::HelpFile).canonicalFilePath()));
    for (const QString& page : all) {
        const QString html = readPage(page);
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << page.toStdString();
        for (const QString& link : linksOf(html)) {
            const QUrl url(link);
            const std::string where = (page + " -> " + link).toStdString();
            if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto"))
                continue;
            // Web and mail links were skipped above; what is left must be relative, so a plain
            // http link fails here.
            ASSERT_TRUE(url.scheme().isEmpty() && !link.startsWith(QLatin1Char('/'))) << where;
            // "#top" has an empty path and means the page itself; "img/a.png" is resolved from the
            // folder of the page that holds the link, not from kHelpDir.
            const QString target = url.path().isEmpty()
                                       ? page
                                       : QFileInfo(page).dir().filePath(url.path());
            ASSERT_TRUE(QFileInfo(target).isFile()) << where;
            // The manual is installed as a folder of its own: nothing may point out of it.
            EXPECT_TRUE(QFileInfo(target).canonicalFilePath().startsWith(
                QFileInfo(kHelpDir).canonicalFilePath() + QLatin1Char('/')))
                << where;
            if (url.hasFragment()) {
                EXPECT_TRUE(hasAnchor(readPage(target), url.fragment())) << where;
            }
        }
    }
}

TEST(HelpManual, EveryPageAndPictureIsReachedFromTheFirstPage)
{
    // Walks the links breadth first. Pages may link back to each other, and the check against this
    // set is what ends the walk.
    QSet<QString> reached;
    QStringList queue{QFileInfo(kHelpDir + ProductInfo::HelpFile).canonicalFilePath()};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        if (reached.contains(page))
            continue;
        reached.insert(page);
        // A picture counts as reached but is not searched for links.
        if (!page.endsWith(QLatin1String(".html")))
            continue;
        for (const QString& link : linksOf(readPage(page))) {
            const QUrl url(link);
            // A missing target gives an empty path here, which matches no file below; the test
            // above reports it.
            if (url.scheme().isEmpty() && !url.path().isEmpty())
                queue << QFileInfo(QFileInfo(page).dir().filePath(url.path())).canonicalFilePath();
        }
    }
    // Takes files of every type, so a picture that no page uses fails as well.
    for (QDirIterator it(kHelpDir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = QFileInfo(it.next()).canonicalFilePath();
        EXPECT_TRUE(reached.contains(file)) << "nothing links to " << file.toStdString();
    }
}

} // namespace
