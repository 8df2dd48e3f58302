// The database lock file that another user's program wrote.
#include "database/FileLock.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    SetLockErrorsQuiet(true);
    const QString lock = FuzzSupport::writeScratch(data, size, QStringLiteral("input.lck"));
    IsValidLockFile(lock);
    OwnsLock(lock);
    GetLockUsername(lock);
    return 0;
}
