#include "common/DecimalText.h"

#include "logger/RecordingFile.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>

namespace {

// The value and the end std::from_chars gives for the whole of `text`, the general reader the
// fast one must agree with bit for bit.
bool generalReading(const QByteArray& text, double& value, qsizetype& length)
{
    const auto res = std::from_chars(text.constData(), text.constData() + text.size(), value);
    length = res.ptr - text.constData();
    return res.ec == std::errc();
}

// Reads `text` with both and checks that the fast reader either declines or agrees exactly.
// Returns whether the fast reader took it.
bool readsAsTheGeneralReaderAlone(const QByteArray& text)
{
    double fast = 12345.0;
    const char* end = DecimalText::readPlain(text.constData(), text.constData() + text.size(), fast);
    if (!end) {
        EXPECT_EQ(fast, 12345.0) << text.constData() << ": a declined text leaves the value alone";
        return false;
    }
    double general = 0;
    qsizetype length = 0;
    EXPECT_TRUE(generalReading(text, general, length)) << text.constData();
    EXPECT_EQ(end - text.constData(), length) << text.constData();
    EXPECT_EQ(std::memcmp(&fast, &general, sizeof fast), 0)
        << text.constData() << ": " << fast << " against " << general;
    return true;
}

// The same for `text` at the very end of the text and with more lines after it (where the
// eight-character steps read on past the number): both read alike.
bool readsAsTheGeneralReader(const QByteArray& text)
{
    const bool alone = readsAsTheGeneralReaderAlone(text);
    const QByteArray followed = text + "\r\n" + QByteArray(64, '7');
    EXPECT_EQ(readsAsTheGeneralReaderAlone(followed), alone) << text.constData();
    return alone;
}

} // namespace

TEST(DecimalText, ReadsThePlainFormsExactlyAndDeclinesTheRest)
{
    struct Case {
        const char* text;
        bool taken;
    } const cases[] = {
        {"230.100006103516", true},
        {"230.100006103516\r\n", true},
        {"230.100006103516\n", true},
        {"230.100006103516\r", true},
        {"0", true},
        {"-0", true},  // a negative zero stays one
        {"-3.5", true},
        {"5.", true},
        {".5", true},
        {"-.5", true},
        {"007.25", true},
        {"0.00001", true},
        {"0.000123456789012346", true},
        {"123456789012345", true},
        {"1234567890123456", true},
        {"9007199254740992", true},         // 2^53, the last integer every double below holds
        {"9007199254740993", false},        // above it the digits alone would be rounded once
        {"900719925474099.3", false},       // ... and so with a point among them
        {"1234567890123456789", false},
        {"12345678901234567890", false},    // 20 digits
        {"0.0000123456789012345", false},   // 20 digits with the leading zeros
        {"0.000123456789012345", true},     // 19
        {"0.1", true},
        {"0.30000000000000004", false},
        {"9999999.99999999", true},
        {"12345678", true},
        {"123456789", true},
        {"1234567.8", true},
        {"12345678.12345678", true},
        // Not plain, for the general reader to read or refuse as it always did.
        {"", false},
        {"-", false},
        {".", false},
        {"-.", false},
        {"+5", false},
        {"--5", false},
        {"1e5", false},
        {"2.5E-1", false},
        {"1.5e", false},
        {" 12", false},
        {"12 ", false},
        {"230,1", false},
        {"1.2.3", false},
        {"12345678a", false},
        {"1234567/", false},
        {"1234567:", false},
        {"inf", false},
        {"nan", false},
        {"0x10", false},
        {"5\t", false},
    };
    for (const Case& c : cases) {
        const QByteArray text(c.text);
        EXPECT_EQ(readsAsTheGeneralReader(text), c.taken) << c.text;
    }
}

TEST(DecimalText, AgreesWithTheGeneralReaderOnEveryWrittenValue)
{
    // Every value as a recording file writes it (the general format, 15 digits), and random runs
    // of digits with a point anywhere: whenever the fast reader takes a text, its value is the
    // general reader's to the last bit. The values a file holds are all taken.
    QRandomGenerator generator(52);
    int takenWritten = 0;
    constexpr int written = 200000;
    for (int n = 0; n < written; ++n) {
        const float reading = static_cast<float>(
            std::ldexp(generator.generateDouble() + 0.5, static_cast<int>(generator.bounded(40)) - 12));
        const double value = generator.bounded(2) ? -static_cast<double>(reading) : static_cast<double>(reading);
        QByteArray text = RecordingFile::FormatGeneralFloat(value, '.');
        if (!text.contains('E') && readsAsTheGeneralReader(text + "\r\n"))
            ++takenWritten;
        else if (!text.contains('E') && !text.startsWith("-0.0000") && !text.startsWith("0.0000"))
            ADD_FAILURE() << text.constData() << " was not taken";
    }
    EXPECT_GT(takenWritten, written * 9 / 10);

    for (int n = 0; n < 200000; ++n) {
        QByteArray text;
        const int digits = 1 + static_cast<int>(generator.bounded(22));
        for (int i = 0; i < digits; ++i)
            text += static_cast<char>('0' + generator.bounded(10));
        if (generator.bounded(4) != 0)
            text.insert(static_cast<qsizetype>(generator.bounded(digits + 1)), '.');
        if (generator.bounded(2))
            text.prepend('-');
        readsAsTheGeneralReader(text);
        readsAsTheGeneralReader(text + '\n');
        readsAsTheGeneralReader(text + '\r' + text);
    }
}

TEST(DecimalText, ReadsDigitsUpToTheEndOfTheTextAndNoFurther)
{
    // The eight-character step must stop where the text stops: a number at the very end of a
    // buffer, cut off in the middle of a longer one, reads as the characters up to the end.
    const QByteArray whole = "123456789012.3456\r\n";
    for (qsizetype size = 1; size <= whole.size(); ++size) {
        const QByteArray cut = whole.left(size);
        QByteArray owned(cut.constData(), cut.size());  // nothing readable after it but its end
        readsAsTheGeneralReader(owned);
    }
    double value = 0;
    const char* text = "98765432";
    ASSERT_EQ(DecimalText::readPlain(text, text + 5, value), text + 5);
    EXPECT_EQ(value, 98765.0);
}
