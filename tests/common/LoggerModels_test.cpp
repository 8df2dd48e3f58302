/*
 * Holds the logger model tables, and the lookups that read them, to fixed rules. The first two
 * tests walk the prefix and model tables themselves, so they also cover a row added later. The
 * other tests pass serial numbers, type codes and plug numbers through the lookups and compare the
 * type, plug, names, memory size and mains frequency that come back. A serial number gives the
 * type by its prefix, and the type and the serial number together then give the model name.
 */
#include "common/LoggerModels.h"
#include "common/Utility.h"

#include "tests/support/TestContext.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace LoggerModels;

TEST(LoggerModels, PrefixTableKeepsItsRules)
{
    int three = 0, four = 0;
    // Counts how many prefix entries lead to each type code, with codeIfB counted as an entry of
    // its own.
    std::map<int, int> perCode;
    for (const Prefix& p : Prefixes) {
        (p.text.size() == 3 ? three : four) += 1;
        // Length and first letter go together: a prefix of three characters starts with V, a
        // longer one with X.
        EXPECT_EQ(p.text[0], p.text.size() == 3 ? 'V' : 'X') << p.text;
        EXPECT_NE(p.text[2], 'K') << "kept free for a future two-unit model";
        ++perCode[p.code];
        // A negative codeIfB means the prefix has no second type. Otherwise one prefix serves two
        // codes, and both must be counted.
        if (p.codeIfB >= 0)
            ++perCode[p.codeIfB];
        // No prefix may begin another, or one serial number could match two rows and the answer
        // would hang on their order. Rows are told apart by address, so the same text entered
        // twice still fails.
        for (const Prefix& q : Prefixes)
            if (&p != &q) {
                EXPECT_NE(q.text.substr(0, p.text.size()), p.text) << p.text << " begins " << q.text;
            }
    }
    EXPECT_EQ(three, 5);
    EXPECT_EQ(four, 37);
    for (int code = 0; code < TypeCount; ++code) {
        // Unknown has no prefix, and codes 9 and 11 have two entries each. For 42 codes that makes
        // 39 + 2 * 2 = 43 entries, one more than the 42 prefixes, so one row carries a codeIfB.
        const int expected = code == Unknown ? 0 : (code == 9 || code == 11) ? 2 : 1;
        EXPECT_EQ(perCode[code], expected) << code;
    }
    // Only the two-unit families use G, H or I at position 3.
    for (const Prefix& p : Prefixes) {
        // The comparison below works both ways: a two-unit model needs one of the three letters,
        // and a one-unit model may not have it. Every code in the prefix table must have a model
        // row, since the pointer is used unchecked.
        const bool twoUnit = model(p.code)->units != Units::One && model(p.code)->units != Units::None;
        EXPECT_EQ(twoUnit, p.text.size() == 4 && std::string_view("GHI").find(p.text[2]) != std::string_view::npos)
            << p.text;
    }
}

TEST(LoggerModels, ModelTableKeepsItsRules)
{
    std::map<std::string_view, int> standard;
    for (int code = 0; code < TypeCount; ++code) {
        const Model& m = *model(code);
        // Codes 28 and 29 share one name on purpose, as checked further down, and several types
        // may have an empty name.
        if (code != 28 && code != 29 && !m.text.empty()) {
            // The increment returns the count before this row, so a second use of a name yields 1
            // and fails.
            EXPECT_EQ(standard[m.text]++, 0) << m.text;
        }
        EXPECT_EQ(m.text.find("Varilog"), std::string_view::npos);
        if (m.units == Units::FirstOfTwo || m.units == Units::FirstAndSecond) {
            EXPECT_GE(m.otherUnitCode, 0) << code;
        }
    }
    for (int code : {3, 4, 6, 7, 8, 13})
        EXPECT_TRUE(model(code)->altText.empty()) << code;
    EXPECT_EQ(model(28)->text, model(29)->text);
    // Codes run from 0 to 41. One step outside on either side must give a null pointer, not a
    // neighbouring row.
    EXPECT_EQ(model(-1), nullptr);
    EXPECT_EQ(model(42), nullptr);
}

TEST(LoggerModels, TypeFromSerialNo)
{
    // The plug is the digit at position 7: VA6BBE25 has a 2 there and gives plug 2. It is read
    // even when the prefix is unknown, as with XZZAB045, and is 0 when the text is too short or
    // holds no digit there.
    const struct {
        const char* id;
        TLoggerType type;
        int plug;
    } cases[] = {
        {"VA3AFF45010427E6B4FF", 0, 4},
        {"VA6AFF15021893F0C1FF", 1, 1},
        {"VA6BBE25031A07E6C3FF", 2, 2},
        {"VA6CFF4500F055E6B0FF", 5, 4},  // shared prefix, other fourth character
        {"VA6", 5, 0},
        {"VA1AFF45000912E6A8FF", 3, 4},
        {"VI5AFF45040C15E6B9FF", 7, 4},
        {"XT9AB145Z20517E6A79C", 9, 4},
        {"XTCAC415U3A0F1E6F20B", 9, 1},
        {"XCR1D315E5D0110AE8CF", 11, 1},
        {"XCN2E455Z6A01714F0F9", 35, 5},
        {"XSHUBB36E0B41732A6B2", 29, 3},
        {"XSIVAE45Z0A2C4E6A4B3", 38, 4},
        {"XPQAB045Z0D022E6B0B0", 16, 4},
        {"XPQBB045Z0F044E6B0B0", 5, 4},
        {"XZZAB045Z0E033E6B0B0", 5, 4},
        {"xt9aB145Z20517E6A79C", 5, 4},  // case-sensitive
        {"XT9AB1xY", 9, 0},               // a letter at position 7
        {"VA", 5, 0},
        {"", 5, 0},
        {"XSG1C41500318A", 20, 1},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a plug of 0 proves that the function wrote it.
        int plug = -1;
        EXPECT_EQ(LoggerTypeFromSerialNo(QString::fromLatin1(c.id), plug), c.type) << c.id;
        EXPECT_EQ(plug, c.plug) << c.id;
        EXPECT_EQ(LoggerTypeFromSerialNo(QString::fromLatin1(c.id)), c.type) << c.id;
    }
}

TEST(LoggerModels, ModelInfo)
{
    TestContext t;
    // For type 9 the third character picks the name: XTC gives V3C-192, while XT9, or a text too
    // short to tell, gives V3-192. Types without a name and codes outside the table give empty
    // texts.
    const struct {
        TLoggerType type;
        const char* serial;
        const char* standard;
        const char* alternate;
        const char* memory;
    } cases[] = {
        {0, "VA3AFF45010427", "V1-32", "Model 110", "32kb"},
        {3, "VA1AFF45000912", "V1-16", "V1-16", "16kb"},  // no alternate text
        {7, "VI5AFF45040C15", "SI-64", "SI-64", "64kb"},
        {9, "XT9AB145Z20517", "V3-192", "Model 130", "192kb"},
        {9, "XTCAC415U3A0F1", "V3C-192", "Model 130C", "192kb"},
        {9, "XT", "V3-192", "Model 130", "192kb"},  // too short to have a third character
        {9, "", "V3-192", "Model 130", "192kb"},
        {11, "XCR1D315E5D011", "I3-1K / I3R-1K", "Model 230-1K", "192kb"},
        {17, "", "VC2-300", "Model 320-300", "128kb"},
        {29, "", "I6-300", "Model 260-300", "384kb"},
        {41, "", "VC6B-3K", "Model 360-3K", "384kb"},
        {16, "XPQAB045Z0D022", "", "", ""},
        {19, "", "", "", ""},
        {42, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const bool alternate : {false, true}) {
        // The choice of names reaches GetModelInfo through the context, not as an argument, so it
        // must be set before the calls.
        t.context.UseStenholtModelNames = alternate;
        for (const auto& c : cases) {
            // The plug number must not change the names or the memory size.
            for (int plug = 0; plug <= 5; ++plug) {
                const TModelInfo info = GetModelInfo(c.type, plug, QString::fromLatin1(c.serial));
                EXPECT_EQ(info.ModelName, QLatin1String(alternate ? c.alternate : c.standard)) << c.type;
                EXPECT_EQ(info.MemorySize, QLatin1String(c.memory)) << c.type;
                EXPECT_TRUE(info.ModelSuffix.isEmpty());
            }
        }
        const TModelInfo unknown = GetModelInfo(5, 0, "");
        EXPECT_EQ(unknown.ModelName, "Unknown");
        EXPECT_EQ(unknown.MemorySize, "Unknown");
    }
}

TEST(LoggerModels, MainsFrequency)
{
    // The eighth character decides: 5 gives 50 Hz, 6 gives 60 Hz and X gives a dash. A VI5 logger
    // reads 50/60 Hz whatever stands there, but the character must exist. VA1 gives a dash in
    // spite of its 5.
    const struct {
        const char* serial;
        const char* frequency;
    } cases[] = {
        {"VA3AFF45010427E6B4FF", "50 Hz"},
        {"XV6AFF3602204E7862FF", "60 Hz"},
        {"XV6AFF3X02204E7862FF", "-"},
        {"VI5AFF36040D027860FF", "50/60 Hz"},
        {"VI5AFF3X", "50/60 Hz"},
        {"VI5AFF3", "-"},  // fewer than eight characters
        {"XD6AD925E7039230E4EA", "50 Hz"},
        {"VA1AFF45000912E6A8FF", "-"},
        {"XPQAB045Z0D022E6B0B0", "-"},
        {"XVRAB045Z0E033E6B0B0", "-"},
        {"XZZAB045Z0E033E6B0B0", "-"},
        {"XSH1E31500823F64DAD5", "50 Hz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainsFrequencyFromSerialNo(QString::fromLatin1(c.serial)), QLatin1String(c.frequency))
            << c.serial;
}

} // namespace
