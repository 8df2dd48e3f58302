#include "platform/zip/ZipContainer.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <zip.h>
#include <zlib.h>

using ZipContainer::Status;

namespace {

const QByteArray kPassword = "testpassword0123456789abcdefghijklmnopqrstu";

QByteArray sampleText()
{
    QByteArray text;
    for (int i = 0; i < 2000; ++i)
        text += "230.100006103516\r\n";
    return text;
}

// The compression method and encryption of the first entry, read back with libzip itself.
void entryFacts(const QByteArray& archive, int& method, int& encryption)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(), archive.size(), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(zip_get_num_entries(zip, 0), 1);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(zip, 0, 0, &stat), 0);
    method = stat.comp_method;
    encryption = stat.encryption_method;
    zip_discard(zip);
    zip_error_fini(&error);
}

} // namespace

TEST(ZipContainer, PacksOneEncryptedDeflatedEntryAndReadsItBack)
{
    const QByteArray text = sampleText();
    QByteArray archive;
    ASSERT_EQ(ZipContainer::pack(text, QStringLiteral("data.vld"), kPassword, archive), Status::Ok);
    EXPECT_TRUE(archive.startsWith("PK\x03\x04"));
    EXPECT_EQ(archive.indexOf("230.1000"), -1) << "the entry must not be readable without the password";
    int method = -1, encryption = -1;
    entryFacts(archive, method, encryption);
    EXPECT_EQ(method, ZIP_CM_DEFLATE);
    EXPECT_EQ(encryption, ZIP_EM_TRAD_PKWARE);
    // The local header's general-purpose flags: bits 1 and 2 tell the deflate option, both clear
    // for the normal level (libzip's default would mark the maximum).
    const int flags = static_cast<unsigned char>(archive.at(6)) | static_cast<unsigned char>(archive.at(7)) << 8;
    EXPECT_EQ((flags >> 1) & 3, 0) << "deflated at the normal level";

    QByteArray back;
    ASSERT_EQ(ZipContainer::unpack(archive, QStringLiteral("data.vld"), kPassword, back, 1 << 24), Status::Ok);
    EXPECT_EQ(back, text);
}

TEST(ZipContainer, StoresWhatDeflateCannotShrink)
{
    QByteArray noise(4096, '\0');
    QRandomGenerator generator(42);
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    QByteArray archive;
    ASSERT_EQ(ZipContainer::pack(noise, QStringLiteral("data.vld"), kPassword, archive), Status::Ok);
    int method = -1, encryption = -1;
    entryFacts(archive, method, encryption);
    EXPECT_EQ(method, ZIP_CM_STORE);
    EXPECT_EQ(encryption, ZIP_EM_TRAD_PKWARE);
    QByteArray back;
    ASSERT_EQ(ZipContainer::unpack(archive, QStringLiteral("data.vld"), kPassword, back, 1 << 24), Status::Ok);
    EXPECT_EQ(back, noise);
}

TEST(ZipContainer, RefusesWhatItCannotRead)
{
    const QByteArray text = sampleText();
    QByteArray archive;
    ASSERT_EQ(ZipContainer::pack(text, QStringLiteral("data.vld"), kPassword, archive), Status::Ok);
    QByteArray out = "stale";

    EXPECT_EQ(ZipContainer::unpack(archive, QStringLiteral("other.vld"), kPassword, out, 1 << 24),
              Status::EntryMissing);
    EXPECT_EQ(ZipContainer::unpack(archive, QStringLiteral("DATA.VLD"), kPassword, out, 1 << 24),
              Status::EntryMissing);
    // The password check byte lets one wrong password in 256 through; the CRC then catches it.
    const Status wrong = ZipContainer::unpack(archive, QStringLiteral("data.vld"), "another password", out, 1 << 24);
    EXPECT_TRUE(wrong == Status::WrongPassword || wrong == Status::Damaged);
    EXPECT_EQ(ZipContainer::unpack(archive, QStringLiteral("data.vld"), kPassword, out, text.size() - 1),
              Status::TooLarge);
    EXPECT_EQ(ZipContainer::unpack(text, QStringLiteral("data.vld"), kPassword, out, 1 << 24),
              Status::NotAnArchive);
    EXPECT_EQ(ZipContainer::unpack(QByteArray(), QStringLiteral("data.vld"), kPassword, out, 1 << 24),
              Status::NotAnArchive);
    EXPECT_TRUE(out.isEmpty());

    QByteArray truncated = archive.left(archive.size() / 2);
    EXPECT_NE(ZipContainer::unpack(truncated, QStringLiteral("data.vld"), kPassword, out, 1 << 24), Status::Ok);

    // Damage inside the compressed data: the CRC check or the inflater catches it.
    QByteArray damaged = archive;
    for (int i = 100; i < 140; ++i)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    EXPECT_EQ(ZipContainer::unpack(damaged, QStringLiteral("data.vld"), kPassword, out, 1 << 24),
              Status::Damaged);
    EXPECT_TRUE(out.isEmpty());
}

namespace {

quint32 le(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

} // namespace

TEST(ZipContainer, HeadersDescribeTheEntryAsEarlierVersionsWroteThem)
{
    // The archive's headers, field by field, for each way an entry is written: what older
    // versions of the program wrote and read, whoever deflates the data.
    QByteArray noise(4096, '\0');
    QRandomGenerator generator(7);
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    struct Case {
        QByteArray text;
        QByteArray password;
        quint32 method;
        quint32 flags;    // bit 0: encrypted; bit 3: sizes and CRC also after the data
        quint32 version;  // needed to extract: 2.0 for deflate or encryption
    } const cases[] = {
        {sampleText(), kPassword, ZIP_CM_DEFLATE, 0x9, 20},
        {sampleText(), QByteArray(), ZIP_CM_DEFLATE, 0x0, 20},
        {noise, kPassword, ZIP_CM_STORE, 0x9, 20},
        {noise, QByteArray(), ZIP_CM_STORE, 0x0, 10},
        {QByteArray(), kPassword, ZIP_CM_STORE, 0x9, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << ", password " << !c.password.isEmpty()
                                        << ", " << c.text.size() << " bytes");
        QByteArray archive;
        ASSERT_EQ(ZipContainer::pack(c.text, QStringLiteral("data.vld"), c.password, archive), Status::Ok);
        const quint32 crc = static_cast<quint32>(
            crc32(0, reinterpret_cast<const Bytef*>(c.text.constData()), static_cast<uInt>(c.text.size())));
        const qsizetype central = archive.lastIndexOf(QByteArray("PK\x01\x02", 4));
        ASSERT_GT(central, 0);
        // Local header, then the central one: version needed, flags, method, CRC, sizes, name.
        for (const qsizetype at : {qsizetype(4), central + 6}) {
            EXPECT_EQ(le(archive, at, 2), c.version);
            EXPECT_EQ(le(archive, at + 2, 2), c.flags);
            EXPECT_EQ(le(archive, at + 4, 2), c.method);
            EXPECT_EQ(le(archive, at + 10, 4), crc);
            EXPECT_EQ(le(archive, at + 18, 4), static_cast<quint32>(c.text.size()));
        }
        // The data's size, with the 12 bytes of the encryption header.
        const quint32 data = le(archive, central + 20, 4) - (c.password.isEmpty() ? 0u : 12u);
        EXPECT_EQ(le(archive, 18, 4), le(archive, central + 20, 4));
        if (c.method == ZIP_CM_STORE)
            EXPECT_EQ(data, static_cast<quint32>(c.text.size()));
        else
            EXPECT_LT(data, static_cast<quint32>(c.text.size()) / 10);
        EXPECT_EQ(archive.mid(30, 8), QByteArray("data.vld"));
        EXPECT_EQ(le(archive, central + 4, 2) >> 8, 3u) << "made on a Unix host";
        EXPECT_EQ(le(archive, central + 38, 4), 0x81b60000u) << "a plain file, readable and writable by all";
        QByteArray back;
        ASSERT_EQ(ZipContainer::unpack(archive, QStringLiteral("data.vld"), c.password, back, 1 << 24), Status::Ok);
        EXPECT_EQ(back, c.text);
    }
}

TEST(ZipContainer, ADeflatedEntryThatDisagreesWithItsHeadersIsDamaged)
{
    // The entry is inflated and its CRC checked here, not by libzip: every way its data and its
    // headers can disagree must still be refused, and nothing half-read handed back.
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += QByteArray::number(230.0 + (i % 89) * 0.37, 'g', 15) + "\r\n";
    QByteArray archive;
    ASSERT_EQ(ZipContainer::pack(text, QStringLiteral("data.vld"), QByteArray(), archive), Status::Ok);
    const qsizetype central = archive.lastIndexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    const qsizetype data = 30 + 8;  // after the local header and the name
    const quint32 deflated = le(archive, 18, 4);
    ASSERT_GT(deflated, 200u);
    // Sets a 32-bit field in the local header and the same one in the central header.
    auto withField = [&](qsizetype local, qsizetype inCentral, quint32 value) {
        QByteArray changed = archive;
        for (int i = 0; i < 4; ++i) {
            changed[local + i] = static_cast<char>(value >> (8 * i));
            changed[central + inCentral + i] = static_cast<char>(value >> (8 * i));
        }
        return changed;
    };
    const quint32 crc = le(archive, 14, 4);
    const quint32 size = le(archive, 22, 4);
    QByteArray flipped = archive;
    flipped[data + deflated / 2] = static_cast<char>(flipped[data + deflated / 2] ^ 0x10);
    QByteArray cutShort = archive;
    // The stream's last bytes become the first of the central header, which no inflate ends on.
    cutShort.replace(data + deflated - 8, 8, QByteArray(8, '\0'));
    struct Case {
        const char* what;
        QByteArray archive;
    } const cases[] = {
        {"another CRC", withField(14, 16, crc ^ 1)},
        {"one byte fewer announced", withField(22, 24, size - 1)},
        {"one byte more announced", withField(22, 24, size + 1)},
        {"a changed bit in the data", flipped},
        {"the stream's end overwritten", cutShort},
    };
    for (const Case& c : cases) {
        QByteArray out = "stale";
        EXPECT_EQ(ZipContainer::unpack(c.archive, QStringLiteral("data.vld"), QByteArray(), out, 1 << 24),
                  Status::Damaged)
            << c.what;
        EXPECT_TRUE(out.isEmpty()) << c.what;
    }
    QByteArray back;
    ASSERT_EQ(ZipContainer::unpack(archive, QStringLiteral("data.vld"), QByteArray(), back, 1 << 24), Status::Ok);
    EXPECT_EQ(back, text);
}
