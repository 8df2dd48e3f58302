// A memory dump as a logger sends it: the records of every layout and the whole decoder. The
// first byte chooses the logger, the second its memory mode and the block it arrives in.
#include "fuzz/FuzzSupport.h"
#include "logger/MemoryRecords.h"
#include "logger/Varilogger.h"

#include <algorithm>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    FuzzSupport::ensureContext();
    const std::string_view block(reinterpret_cast<const char*>(data + 2), size - 2);
    using MemoryRecords::RecordFormat;
    for (RecordFormat format : {RecordFormat::Reading18, RecordFormat::Reading12, RecordFormat::Reading24})
        MemoryRecords::readReadingBlock(block, format);
    MemoryRecords::readEventBlock(block);

    TVarilog logger;
    const int type = data[0] % 42;
    logger.UnitID = QString::fromLatin1(FuzzSupport::exampleUnitId(type));
    logger.MemoryMode = data[1] % 8;
    const int buffer = 1 + (data[1] / 8) % 4;  // the whole memory or one of channels 1-3
    TRecData128k& target = logger.ReceiveBuffer(buffer);
    const auto count = static_cast<int>(std::min<std::size_t>(block.size(), TRecData128k::Capacity));
    target.Append(block.data(), count);
    logger.DecodeDownload();
    return 0;
}
