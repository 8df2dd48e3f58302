#include "platform/zip/Crc32.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <zlib.h>

namespace {

std::uint32_t zlibCrc(std::uint32_t crc, const QByteArray& bytes, qsizetype from, qsizetype size)
{
    return static_cast<std::uint32_t>(
        crc32(crc, reinterpret_cast<const Bytef*>(bytes.constData() + from), static_cast<uInt>(size)));
}

std::uint32_t ours(std::uint32_t crc, const QByteArray& bytes, qsizetype from, qsizetype size)
{
    return Crc32::update(crc, reinterpret_cast<const unsigned char*>(bytes.constData() + from),
                         static_cast<std::size_t>(size));
}

} // namespace

TEST(Crc32, GivesZlibsValueForEveryLengthStartAndStartingValue)
{
    // Every length up to a few folding blocks, from every alignment, continuing from another
    // CRC or from none: the folded lanes, the 16-byte steps and the bytes after them all count.
    QByteArray bytes(1024, Qt::Uninitialized);
    QRandomGenerator generator(32);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    for (const std::uint32_t start : {0u, 0xFFFFFFFFu, 0x12345678u}) {
        for (qsizetype from = 0; from < 16; ++from) {
            for (qsizetype size = 0; from + size <= bytes.size() && size <= 400; ++size)
                ASSERT_EQ(ours(start, bytes, from, size), zlibCrc(start, bytes, from, size))
                    << "start " << start << ", from " << from << ", " << size << " bytes";
        }
    }
    // The well-known check value, and all zeros and all ones over many blocks.
    EXPECT_EQ(ours(0, QByteArray("123456789"), 0, 9), 0xCBF43926u);
    for (const char fill : {'\0', '\xff'}) {
        const QByteArray run(100000, fill);
        EXPECT_EQ(ours(0, run, 0, run.size()), zlibCrc(0, run, 0, run.size()));
    }
}

TEST(Crc32, ARecordingTextInPiecesGivesTheWholeTextsValue)
{
    QByteArray text;
    for (int i = 0; i < 50000; ++i)
        text += QByteArray::number(230.0 + (i % 97) * 0.37, 'g', 15) + "\r\n";
    const std::uint32_t whole = ours(0, text, 0, text.size());
    EXPECT_EQ(whole, zlibCrc(0, text, 0, text.size()));
    const qsizetype cut = 12345;
    EXPECT_EQ(ours(ours(0, text, 0, cut), text, cut, text.size() - cut), whole);
}
