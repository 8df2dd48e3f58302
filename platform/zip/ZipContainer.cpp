#include "platform/zip/ZipContainer.h"

#include "platform/zip/Crc32.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>

namespace ZipContainer {
namespace {

constexpr zip_uint32_t NormalLevel = 6;

Status readStatus(int zipErrorCode)
{
    switch (zipErrorCode) {
    case ZIP_ER_NOZIP:
        return Status::NotAnArchive;
    case ZIP_ER_NOENT:
        return Status::EntryMissing;
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
        return Status::WrongPassword;
    case ZIP_ER_MEMORY:
        return Status::Failed;
    default:
        return Status::Damaged;
    }
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;

// Copies the whole content of a buffer source that an archive was written into.
bool sourceBytes(zip_source_t* source, QByteArray& out)
{
    if (zip_source_open(source) < 0)
        return false;
    bool ok = zip_source_seek(source, 0, SEEK_END) == 0;
    const zip_int64_t size = ok ? zip_source_tell(source) : -1;
    ok = ok && size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<qsizetype>(size));
        ok = zip_source_read(source, out.data(), static_cast<zip_uint64_t>(size)) == size;
    }
    zip_source_close(source);
    return ok;
}

} // namespace

QString statusText(Status status)
{
    switch (status) {
    case Status::Ok: return QStringLiteral("no error");
    case Status::NotAnArchive: return QStringLiteral("not a ZIP archive");
    case Status::EntryMissing: return QStringLiteral("the archive does not hold the entry");
    case Status::WrongPassword: return QStringLiteral("wrong password");
    case Status::Damaged: return QStringLiteral("damaged archive");
    case Status::TooLarge: return QStringLiteral("entry too large");
    case Status::Failed: break;
    }
    return QStringLiteral("ZIP library failure");
}

namespace {

// Entry data deflated already, with what libzip needs to write the entry's headers: given through
// this source, libzip copies the data as they are (encrypting them) instead of compressing them
// again through its chain of small buffers.
struct DeflatedEntry {
    const char* data = nullptr;
    zip_uint64_t size = 0;      // deflated bytes
    zip_uint64_t textSize = 0;  // bytes before deflating
    zip_uint32_t crc = 0;       // of the bytes before deflating
    std::time_t modified = 0;
    zip_uint64_t at = 0;        // next byte to read
    zip_error_t error{};
};

zip_int64_t readDeflatedEntry(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto& entry = *static_cast<DeflatedEntry*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        entry.at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(length, entry.size - entry.at);
        std::memcpy(data, entry.data + entry.at, static_cast<std::size_t>(n));
        entry.at += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t)) {
            zip_error_set(&entry.error, ZIP_ER_INVAL, 0);
            return -1;
        }
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME
                      | ZIP_STAT_ENCRYPTION_METHOD;
        stat->size = entry.textSize;
        stat->comp_size = entry.size;
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = entry.crc;
        stat->mtime = entry.modified;
        stat->encryption_method = ZIP_EM_NONE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        // What libzip's own deflate tells of an entry deflated at the normal level.
        if (length < sizeof(zip_file_attributes_t)) {
            zip_error_set(&entry.error, ZIP_ER_INVAL, 0);
            return -1;
        }
        auto* attributes = static_cast<zip_file_attributes_t*>(data);
        attributes->valid |= ZIP_FILE_ATTRIBUTES_VERSION_NEEDED | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        attributes->version_needed = 20;
        attributes->general_purpose_bit_mask = 0x0006;  // the deflate option bits
        attributes->general_purpose_bit_flags = 0;      // normal
        return sizeof(zip_file_attributes_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&entry.error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS,
                                              ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
    default:
        zip_error_set(&entry.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// One archive of the entry `name` read from `entry`, stored or deflated already as `method` says.
Status packWith(SourcePtr entry, const QByteArray& name, const QByteArray& password, zip_int32_t method,
                QByteArray& archive)
{
    if (!entry)
        return Status::Failed;
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!target)
        return Status::Failed;
    zip_error_init(&error);
    ArchivePtr zip(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!zip)
        return Status::Failed;
    zip_source_keep(target.get());  // the archive now holds a reference of its own

    const zip_int64_t index = zip_file_add(zip.get(), name.constData(), entry.get(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return Status::Failed;
    entry.release();  // the archive's now
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(zip.get(), at, method, method == ZIP_CM_DEFLATE ? NormalLevel : 0) < 0)
        return Status::Failed;
    if (!password.isEmpty()
        && zip_file_set_encryption(zip.get(), at, ZIP_EM_TRAD_PKWARE, password.constData()) < 0)
        return Status::Failed;
    if (zip_close(zip.get()) < 0)
        return Status::Failed;
    zip.release();  // closed: nothing left to discard
    return sourceBytes(target.get(), archive) ? Status::Ok : Status::Failed;
}

// Raw deflate of `data` at the normal level in one pass over the whole text, as a ZIP entry holds
// it; false when zlib fails.
bool deflateWhole(const QByteArray& data, QByteArray& out)
{
    z_stream z{};
    if (deflateInit2(&z, NormalLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const uLong bound = deflateBound(&z, static_cast<uLong>(data.size()));
    if (bound > std::numeric_limits<uInt>::max()) {  // far beyond any entry this program writes
        deflateEnd(&z);
        return false;
    }
    out = QByteArray(static_cast<qsizetype>(bound), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // zlib counts in 32 bits: the text goes in in pieces below that.
    constexpr qsizetype piece = qsizetype(1) << 30;
    int result = Z_OK;
    for (qsizetype left = data.size(); result == Z_OK;) {
        const qsizetype now = std::min(left, piece);
        z.avail_in = static_cast<uInt>(now);
        left -= now;
        result = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        left += z.avail_in;
    }
    const bool ok = result == Z_STREAM_END;
    out.resize(ok ? static_cast<qsizetype>(z.total_out) : 0);
    deflateEnd(&z);
    return ok;
}

} // namespace

Status pack(const QByteArray& data, const QString& entryName, const QByteArray& password,
            QByteArray& archive)
{
    // Deflated at zlib's normal level (libzip's own default, which it also takes whatever level
    // it is given with its default method, is the slowest, best one, which gains next to nothing
    // on recording texts); stored, as that default does, when deflate cannot make the entry
    // smaller.
    const QByteArray name = entryName.toUtf8();
    QByteArray deflated;
    if (!deflateWhole(data, deflated))
        return Status::Failed;
    if (deflated.size() <= data.size()) {
        DeflatedEntry entry;
        entry.data = deflated.constData();
        entry.size = static_cast<zip_uint64_t>(deflated.size());
        entry.textSize = static_cast<zip_uint64_t>(data.size());
        entry.crc = Crc32::update(0, reinterpret_cast<const unsigned char*>(data.constData()),
                                  static_cast<std::size_t>(data.size()));
        entry.modified = std::time(nullptr);
        zip_error_init(&entry.error);
        zip_error_t error;
        zip_error_init(&error);
        SourcePtr source(zip_source_function_create(readDeflatedEntry, &entry, &error));
        zip_error_fini(&error);
        const Status status = packWith(std::move(source), name, password, ZIP_CM_DEFLATE, archive);
        zip_error_fini(&entry.error);
        return status;
    }
    // The entry reads straight from the text, which outlives the archive.
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr source(zip_source_buffer_create(data.constData(), static_cast<zip_uint64_t>(data.size()), 0, &error));
    zip_error_fini(&error);
    return packWith(std::move(source), name, password, ZIP_CM_STORE, archive);
}

namespace {

struct InflateEnder {
    void operator()(z_stream* z) const { inflateEnd(z); }
};

// A deflated entry's data, decrypted by libzip but not inflated, inflated here in one pass
// straight into `data` and checked against the entry's CRC: libzip's own inflate works through
// small buffers and checks the CRC the table-driven way, which was most of an open's unpacking.
Status inflateEntry(zip_t* zip, zip_uint64_t index, const QByteArray& password, const zip_stat_t& stat,
                    QByteArray& data)
{
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index_encrypted(
        zip, index, ZIP_FL_COMPRESSED, password.isEmpty() ? nullptr : password.constData()));
    if (!entry)
        return readStatus(zip_error_code_zip(zip_get_error(zip)));
    data = QByteArray(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return Status::Failed;
    const std::unique_ptr<z_stream, InflateEnder> ender(&z);
    z.next_out = reinterpret_cast<Bytef*>(data.data());
    z.avail_out = static_cast<uInt>(stat.size);  // at most the caller's limit, far below 4 GB
    constexpr std::size_t pieceSize = 64 * 1024;
    const std::unique_ptr<unsigned char[]> piece(new unsigned char[pieceSize]);
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        const zip_int64_t got = zip_fread(entry.get(), piece.get(), pieceSize);
        if (got <= 0)  // an error, or the data end before the deflated stream does
            return got < 0 ? readStatus(zip_error_code_zip(zip_file_get_error(entry.get()))) : Status::Damaged;
        z.next_in = piece.get();
        z.avail_in = static_cast<uInt>(got);
        while (z.avail_in > 0 && result != Z_STREAM_END) {
            result = inflate(&z, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END)  // bad data, or more of it than announced
                return result == Z_MEM_ERROR ? Status::Failed : Status::Damaged;
        }
    }
    if (z.total_out != stat.size
        || Crc32::update(0, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<std::size_t>(stat.size))
               != stat.crc)
        return Status::Damaged;
    return Status::Ok;
}

} // namespace

Status unpack(const QByteArray& archive, const QString& entryName, const QByteArray& password,
              QByteArray& data, qint64 maxSize)
{
    data.clear();
    constexpr qsizetype endRecordSize = 22;  // no archive is shorter than its end record
    if (archive.size() < endRecordSize)
        return Status::NotAnArchive;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(),
                                                    static_cast<zip_uint64_t>(archive.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return Status::Failed;
    }
    ArchivePtr zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    const int openError = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return readStatus(openError);
    }

    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index = zip_name_locate(zip.get(), name.constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return Status::EntryMissing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &stat) < 0
        || !(stat.valid & ZIP_STAT_SIZE))
        return Status::Damaged;
    if (stat.size > static_cast<zip_uint64_t>(maxSize))
        return Status::TooLarge;

    if (stat.comp_method == ZIP_CM_DEFLATE && (stat.valid & ZIP_STAT_CRC)) {
        const Status status = inflateEntry(zip.get(), static_cast<zip_uint64_t>(index), password, stat, data);
        if (status != Status::Ok)
            data.clear();
        return status;
    }
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index_encrypted(
        zip.get(), static_cast<zip_uint64_t>(index), 0, password.isEmpty() ? nullptr : password.constData()));
    if (!entry)
        return readStatus(zip_error_code_zip(zip_get_error(zip.get())));
    // Exactly the entry's size: growing an empty array would round it up by a quarter or more.
    data = QByteArray(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    zip_int64_t done = 0;
    while (done < static_cast<zip_int64_t>(stat.size)) {
        const zip_int64_t got = zip_fread(entry.get(), data.data() + done, stat.size - static_cast<zip_uint64_t>(done));
        if (got <= 0) {
            const Status status = got < 0 ? readStatus(zip_error_code_zip(zip_file_get_error(entry.get())))
                                          : Status::Damaged;
            data.clear();
            return status;
        }
        done += got;
    }
    // Reading past the announced size finishes the CRC check of the entry.
    char extra = 0;
    if (zip_fread(entry.get(), &extra, 1) != 0) {
        data.clear();
        return Status::Damaged;
    }
    return Status::Ok;
}

} // namespace ZipContainer
