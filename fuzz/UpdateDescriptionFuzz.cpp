// The update server's description: whatever a server (or whoever stands in for it) sends. What it
// names must never lead outside the update folder on the server nor to a file of the program's
// own in the user's folder.
#include "common/UpdatePackage.h"
#include "fuzz/FuzzSupport.h"

#include <QUrl>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    TUpdateInfo info;
    ParseUpdateDescription(QString::fromLatin1(FuzzSupport::bytes(data, size)), info);
    DecideUpdate(info.LatestVersion, info.LatestBuild);

    const QString path = UpdatePackagePath(info.UpdateFileName);
    if (!path.isEmpty()) {
        if (!path.startsWith(QLatin1String("/update/")))
            std::abort();
        for (const QString& part : path.mid(8).split(QLatin1Char('/'))) {
            const QString plain = QUrl::fromPercentEncoding(part.toLatin1());
            if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String("..")
                || plain.contains(QLatin1Char('/')))
                std::abort();
        }
        QUrl url(QStringLiteral("https://updates.example"));
        url.setPath(path, QUrl::StrictMode);
        if (!url.isValid() || url.host() != QLatin1String("updates.example")
            || !url.path(QUrl::FullyEncoded).startsWith(QLatin1String("/update/")))
            std::abort();
    }
    const QString name = LocalUpdateFileName(info.UpdateFileName);
    if (IsAcceptableUpdateFileName(name)) {
        const QString lower = name.toLower();
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.'))
            || lower == QLatin1String("qvane.ini") || lower == QLatin1String("sample.db") || IsUpdateDownloadName(name))
            std::abort();
    }
    TransferTimeText(info.UpdateFileSize);
    return 0;
}
