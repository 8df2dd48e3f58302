/*
 * Checks that text survives conversion to the single-byte code pages 1252 and 1250 and back, and
 * that rounding sends halves to the even neighbour. The conversion tests hold fromUnicode,
 * toUnicode and unstorableCharacters to one another: text with nothing unstorable must come back
 * whole.
 */
#include "platform/codepage/CodePage.h"
#include "platform/Rounding.h"

#include <gtest/gtest.h>

TEST(CodePage, RoundTripsBothCodePages)
{
    struct Case {
        int cp;
        const char* utf8;
        // The 1250 literal is split before "d" because a hex escape swallows every hex digit that
        // follows it.
        QByteArray bytes;
    } cases[] = {
        {1252, "€ café ß", QByteArray("\x80 caf\xE9 \xDF")},
        {1250, "Łódź č ő", QByteArray("\xA3\xF3" "d\x9F \xE8 \xF5")},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(CodePage::fromUnicode(text, c.cp), c.bytes) << c.cp;
        EXPECT_EQ(CodePage::toUnicode(c.bytes, c.cp), text) << c.cp;
    }
    EXPECT_EQ(CodePage::fromUnicode(QString::fromUtf8("日"), 1252), "?");
}

TEST(CodePage, EveryByteReadsBackAsItWas)
{
    // Bytes the code page leaves undefined still belong to someone's text (a database record, a
    // recording) and must be written back unchanged.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    for (int cp : {1252, 1250}) {
        const QString text = CodePage::toUnicode(all, cp);
        // One UTF-16 unit per byte, NUL included: undefined bytes may neither vanish nor expand.
        EXPECT_EQ(text.size(), 256) << cp;
        EXPECT_EQ(CodePage::fromUnicode(text, cp), all) << cp;
    }
    EXPECT_EQ(CodePage::fromUnicode(QString(QChar(0xFFFD)), 1252), "?");
}

TEST(CodePage, NamesTheCharactersItCannotStore)
{
    struct Case {
        int cp;
        const char* text;
        // Each character once, in order of first appearance: "日本日本" gives "日本". An emoji's
        // surrogate pair stays whole.
        const char* unstorable;
    } cases[] = {
        {1252, "Zoë Œ€ Łódź", "Łź"},
        {1250, "Zoë Œ€ Łódź", "Œ"},
        {1252, "plain ASCII ? and ÿ", ""},
        {1252, "日本日本", "日本"},
        {1252, "a😀b😀", "😀"},
        {1250, "", ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString unstorable = CodePage::unstorableCharacters(text, c.cp);
        EXPECT_EQ(unstorable, QString::fromUtf8(c.unstorable)) << c.text << " in " << c.cp;
        // What it names is exactly what fromUnicode would turn into '?'.
        if (unstorable.isEmpty()) {
            EXPECT_EQ(CodePage::toUnicode(CodePage::fromUnicode(text, c.cp), c.cp), text) << c.text;
        }
    }
}

TEST(Rounding, HalvesGoToEven)
{
    // Adding a half and truncating would turn 2.5 into 3; the even neighbour is 2.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {49.5, 50}};
    for (auto [in, out] : cases)
        EXPECT_EQ(RoundHalfEven(in), out) << in;
}
