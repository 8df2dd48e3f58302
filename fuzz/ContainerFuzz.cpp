// The recording container: a ZIP archive that may be damaged, forged or hostile (sizes, names,
// encryption).
#include "fuzz/FuzzSupport.h"
#include "logger/RecordingContainer.h"
#include "platform/zip/ZipContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    const QByteArray archive = FuzzSupport::bytes(data, size);
    QByteArray text;
    ZipContainer::unpack(archive, QStringLiteral("data.vld"), RecordingContainer::password(), text,
                         RecordingContainer::MaxFileSize);
    // Small limits too, so that the size checks themselves are reached often.
    ZipContainer::unpack(archive, QStringLiteral("data.vld"), QByteArray(), text, 4096);
    return 0;
}
