// The equipment-database file: fixed-size records of 8-bit text and stored dates.
#include "database/DatabaseRecord.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    QList<TDBRec> records;
    DBFile::readFile(FuzzSupport::writeScratch(data, size, QStringLiteral("input.db")), records, false);
    for (const TDBRec& rec : records) {
        DBFile::fromStoredDate(rec.SentDate);
        TDBRec::GetSerialNo(rec);
    }
    return 0;
}
