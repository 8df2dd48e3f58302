#include "platform/zip/ZipContainer.h"

#include <zip.h>

#include <cstdio>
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

// One archive of `data` as the entry `name` with the given compression method and level.
Status packWith(const QByteArray& data, const QByteArray& name, const QByteArray& password, zip_int32_t method,
                zip_uint32_t level, QByteArray& archive)
{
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

    // The entry reads straight from `data`, which outlives the archive.
    zip_source_t* entry = zip_source_buffer(zip.get(), data.constData(),
                                            static_cast<zip_uint64_t>(data.size()), 0);
    if (!entry)
        return Status::Failed;
    const zip_int64_t index = zip_file_add(zip.get(), name.constData(), entry, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(entry);
        return Status::Failed;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(zip.get(), at, method, level) < 0)
        return Status::Failed;
    if (!password.isEmpty()
        && zip_file_set_encryption(zip.get(), at, ZIP_EM_TRAD_PKWARE, password.constData()) < 0)
        return Status::Failed;
    if (zip_close(zip.get()) < 0)
        return Status::Failed;
    zip.release();  // closed: nothing left to discard
    return sourceBytes(target.get(), archive) ? Status::Ok : Status::Failed;
}

// The compressed size of the one entry of an archive just packed, without the encryption header.
bool deflatedSize(const QByteArray& archive, bool encrypted, zip_uint64_t& size)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(), static_cast<zip_uint64_t>(archive.size()),
                                                    0, &error);
    zip_error_fini(&error);
    if (!source)
        return false;
    zip_error_init(&error);
    ArchivePtr zip(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), 0, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return false;
    constexpr zip_uint64_t encryptionHeader = 12;
    size = stat.comp_size - (encrypted && stat.comp_size >= encryptionHeader ? encryptionHeader : 0);
    return true;
}

} // namespace

Status pack(const QByteArray& data, const QString& entryName, const QByteArray& password,
            QByteArray& archive)
{
    // Deflate at zlib's normal level (libzip's own default, which it also takes whatever level
    // it is given with its default method, is the slowest, best one, which gains next to nothing
    // on recording texts); stored, as that default does, when deflate cannot make the entry
    // smaller.
    const QByteArray name = entryName.toUtf8();
    const Status status = packWith(data, name, password, ZIP_CM_DEFLATE, NormalLevel, archive);
    if (status != Status::Ok)
        return status;
    zip_uint64_t deflated = 0;
    if (!deflatedSize(archive, !password.isEmpty(), deflated))
        return Status::Failed;
    if (deflated <= static_cast<zip_uint64_t>(data.size()))
        return Status::Ok;
    return packWith(data, name, password, ZIP_CM_STORE, 0, archive);
}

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
