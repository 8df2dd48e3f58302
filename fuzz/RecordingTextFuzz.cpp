// A recording file as a user might open it: the container or plain text, through the whole reader.
#include "fuzz/FuzzSupport.h"
#include "logger/Varilogger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    TVarilog recording;
    recording.LoadRecording(FuzzSupport::writeScratch(data, size, QStringLiteral("input.vld")));
    return 0;
}
