// The setup block a logger sends; the first byte chooses the logger (and unit) it comes from.
#include "fuzz/FuzzSupport.h"
#include "logger/Varilogger.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzSupport::ensureContext();
    TVarilog logger;
    logger.UnitID = QString::fromLatin1(FuzzSupport::exampleUnitId(data[0] % 42, data[0] / 128));
    const std::size_t length = std::min<std::size_t>(size - 1, TVarilog::SetupTextSize - 1);
    std::memcpy(logger.SetupText.data(), data + 1, length);
    logger.DecodeSetup(false);
    return 0;
}
