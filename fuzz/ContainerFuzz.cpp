// The recording container: a ZIP archive that may be damaged, forged or hostile (sizes, names,
// encryption). An entry that unpacks goes on through the recording reader, as a file the user
// opens does. Under libFuzzer a mutator of its own changes, half of the time, the entry's text
// and packs it again, so that the reader behind the container sees texts of every kind instead of
// archives that fail their first check.
#include "fuzz/FuzzSupport.h"
#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"
#include "platform/zip/ZipContainer.h"

#include <cstring>

namespace {

const QString kEntry = QStringLiteral("data.vld");
constexpr qint64 kEntryLimit = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    const QByteArray archive = FuzzSupport::bytes(data, size);
    QByteArray text;
    const ZipContainer::Status status =
        ZipContainer::unpack(archive, kEntry, RecordingContainer::password(), text, kEntryLimit);
    // Small limits and no password too, so that the size and password checks are reached often.
    QByteArray other;
    ZipContainer::unpack(archive, kEntry, QByteArray(), other, 4096);
    if (status == ZipContainer::Status::Ok) {
        TVarilog recording;
        recording.LoadRecording(FuzzSupport::writeScratch(data, size, QStringLiteral("input.vld")));
    }
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    FuzzSupport::ensureContext();
    QByteArray text;
    if (seed % 2 == 0
        || ZipContainer::unpack(FuzzSupport::bytes(data, size), kEntry, RecordingContainer::password(), text,
                                kEntryLimit)
               != ZipContainer::Status::Ok)
        return LLVMFuzzerMutate(data, size, maxSize);
    const qsizetype used = text.size();
    text.resize(used + 256);
    text.resize(static_cast<qsizetype>(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()),
                                                        static_cast<std::size_t>(used),
                                                        static_cast<std::size_t>(text.size()))));
    QByteArray archive;
    if (ZipContainer::pack(text, kEntry, RecordingContainer::password(), archive) != ZipContainer::Status::Ok
        || static_cast<std::size_t>(archive.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, archive.constData(), static_cast<std::size_t>(archive.size()));
    return static_cast<std::size_t>(archive.size());
}
#endif
