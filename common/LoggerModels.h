#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The one table of the Varilog logger models: unit-ID prefixes, the type code each gives, the
// model and memory texts, and what each model measures. Everything that depends on the model
// (the type derivation, the model texts, the simulated logger) reads it from here.

namespace LoggerModels {

constexpr int TypeCount = 42;  // codes 0..41
constexpr int Unknown = 5;     // no prefix matched
constexpr int Interruption = 7;
constexpr int OlderModel = 3;  // recordings this program cannot read

enum class Units : std::uint8_t {
    None,            // no product (codes 5, 16, 19)
    One,             // a one-unit logger
    FirstOfTwo,      // first unit of a two-unit logger; the second unit has its own code
    Second,          // second unit of a two-unit logger
    FirstAndSecond,  // both units of a two-unit logger carry this code
};

enum class StartsOn : std::uint8_t { None, Connection, Button };

enum class Frequency : std::uint8_t {
    Digit8,         // "5" 50 Hz, "6" 60 Hz at position 8, anything else "-"
    Always5060,     // the interruption logger
    Dash,           // no product, or one this program does not work with
    NotApplicable,  // "N/A" in the setup dialog and recording information, else as Digit8
};

struct Model {
    std::string_view text;      // standard model text
    std::string_view text2;     // code 9 only: the text when position 3 is "C"
    std::string_view altText;   // alternate model text; empty when the model has none
    std::string_view altText2;  // code 9 only
    int memoryKb;               // 0: no memory-size text
    int voltageChannels;        // what one unit with this code measures
    int currentChannels;
    bool lineToLine;
    int currentRangeA;          // 0 when the unit measures no current
    Units units;
    int otherUnitCode;          // two-unit loggers: the code of the other unit, else -1
    StartsOn startsOn;
    Frequency frequency;
    bool shortId;               // 13-character unit-ID write, 192-character setup block
    bool twoDigitCalibration;   // 16-bit samples: channel values of two hex digits
};

struct Prefix {
    std::string_view text;  // compared case-sensitively with the start of a unit ID
    int code;
    int codeIfB;            // >= 0: position 4 chooses, "A" gives `code`, "B" this, other 5
    bool accepted;          // accepted by the unit-ID check
};

using U = Units;
using S = StartsOn;
using F = Frequency;

// clang-format off
inline constexpr std::array<Model, TypeCount> Models{{
    /*  0 */ {"V1-32",    "",         "Model 110",     "",            32,  1, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, true},
    /*  1 */ {"V1-64",    "",         "Model 111",     "",            64,  1, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, true},
    /*  2 */ {"V2-64",    "",         "Model 112",     "",            64,  2, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, true},
    /*  3 */ {"V1-16",    "",         "",              "",            16,  1, 0, false,    0, U::One,            -1, S::None,       F::Dash,          true,  true},
    /*  4 */ {"V1-32E",   "",         "",              "",            32,  1, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, true},
    /*  5 */ {"Unknown",  "",         "",              "",             0,  0, 0, false,    0, U::None,           -1, S::None,       F::Dash,          false, false},
    /*  6 */ {"V1-64R",   "",         "",              "",            64,  1, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, true},
    /*  7 */ {"SI-64",    "",         "",              "",            64,  0, 0, false,    0, U::One,            -1, S::Connection, F::Always5060,    false, true},
    /*  8 */ {"V2-64R",   "",         "",              "",            64,  2, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, true},
    /*  9 */ {"V3-192",   "V3C-192",  "Model 130",     "Model 130C", 192,  3, 0, true,     0, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 10 */ {"I1-1K",    "",         "Model 210-1K",  "",            64,  0, 1, false, 1000, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 11 */ {"I3-1K / I3R-1K", "",   "Model 230-1K",  "",           192,  0, 3, false, 1000, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 12 */ {"VEC-1K",   "",         "Model 330E-1K", "",           192,  2, 1, false, 1000, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 13 */ {"VC3-192",  "",         "",              "",           192,  0, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 14 */ {"I3-2K",    "",         "Model 230-2K",  "",           192,  0, 3, false, 2000, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 15 */ {"I3-3K",    "",         "Model 230-3K",  "",           192,  0, 3, false, 3000, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 16 */ {"",         "",         "",              "",             0,  0, 0, false,    0, U::None,           -1, S::None,       F::Dash,          false, false},
    /* 17 */ {"VC2-300",  "",         "Model 320-300", "",           128,  1, 1, false,  300, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 18 */ {"V1-64HR",  "",         "Model 111",     "",            64,  1, 0, false,    0, U::One,            -1, S::Connection, F::Digit8,        false, true},
    /* 19 */ {"",         "",         "",              "",             0,  0, 0, false,    0, U::None,           -1, S::None,       F::Dash,          false, false},
    /* 20 */ {"VC6-1K",   "",         "Model 360-1K",  "",           384,  0, 3, false, 1000, U::FirstOfTwo,     23, S::Connection, F::Digit8,        false, false},
    /* 21 */ {"VC6-2K",   "",         "Model 360-2K",  "",           384,  0, 3, false, 2000, U::FirstOfTwo,     23, S::Connection, F::Digit8,        false, false},
    /* 22 */ {"VC6-3K",   "",         "Model 360-3K",  "",           384,  0, 3, false, 3000, U::FirstOfTwo,     23, S::Connection, F::Digit8,        false, false},
    /* 23 */ {"VC6",      "",         "Model 360",     "",           384,  3, 0, true,     0, U::Second,         -1, S::Connection, F::Digit8,        false, false},
    /* 24 */ {"I3-300",   "",         "Model 230-300", "",           192,  0, 3, false,  300, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 25 */ {"I6-1K",    "",         "Model 260-1K",  "",           384,  0, 3, false, 1000, U::FirstAndSecond, 25, S::Button,     F::Digit8,        false, false},
    /* 26 */ {"I6-2K",    "",         "Model 260-2K",  "",           384,  0, 3, false, 2000, U::FirstAndSecond, 26, S::Button,     F::Digit8,        false, false},
    /* 27 */ {"I6-3K",    "",         "Model 260-3K",  "",           384,  0, 3, false, 3000, U::FirstAndSecond, 27, S::Button,     F::Digit8,        false, false},
    /* 28 */ {"I6-300",   "",         "Model 260-300", "",           384,  0, 3, false,  300, U::FirstOfTwo,     29, S::Button,     F::Digit8,        false, false},
    /* 29 */ {"I6-300",   "",         "Model 260-300", "",           384,  0, 3, false,  300, U::Second,         28, S::Button,     F::Digit8,        false, false},
    /* 30 */ {"D3-600",   "",         "Model 130DC",   "",           192,  3, 0, false,    0, U::One,            -1, S::Button,     F::NotApplicable, false, false},
    /* 31 */ {"VC2N-300", "",         "Model 320-300", "",           128,  1, 1, false,  300, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 32 */ {"VEC2-1K",  "",         "Model 330E-1K", "",           192,  2, 1, false, 1000, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 33 */ {"V3-192N",  "",         "Model 130",     "",           192,  3, 0, true,     0, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 34 */ {"I3N-1K",   "",         "Model 230-1K",  "",           192,  0, 3, false, 1000, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 35 */ {"I3N-2K",   "",         "Model 230-2K",  "",           192,  0, 3, false, 2000, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 36 */ {"I3N-3K",   "",         "Model 230-3K",  "",           192,  0, 3, false, 3000, U::One,            -1, S::Button,     F::Digit8,        false, false},
    /* 37 */ {"V3C-192N", "",         "Model 130C",    "",           192,  3, 0, true,     0, U::One,            -1, S::Connection, F::Digit8,        false, false},
    /* 38 */ {"VC6B",     "",         "Model 360",     "",           384,  3, 0, true,     0, U::Second,         -1, S::Button,     F::Digit8,        false, false},
    /* 39 */ {"VC6B-1K",  "",         "Model 360-1K",  "",           384,  0, 3, false, 1000, U::FirstOfTwo,     38, S::Button,     F::Digit8,        false, false},
    /* 40 */ {"VC6B-2K",  "",         "Model 360-2K",  "",           384,  0, 3, false, 2000, U::FirstOfTwo,     38, S::Button,     F::Digit8,        false, false},
    /* 41 */ {"VC6B-3K",  "",         "Model 360-3K",  "",           384,  0, 3, false, 3000, U::FirstOfTwo,     38, S::Button,     F::Digit8,        false, false},
}};

inline constexpr std::array<Prefix, 42> Prefixes{{
    {"VA3", 0, -1, true},   {"VA6", 1, 2, true},    {"VA1", 3, -1, false},  {"VB3", 4, -1, true},
    {"VI5", 7, -1, true},
    {"XV6A", 6, -1, true},  {"XV6B", 8, -1, true},  {"XT9A", 9, -1, true},  {"XTCA", 9, -1, true},
    {"XCS1", 10, -1, true}, {"XCT1", 11, -1, true}, {"XCR1", 11, -1, true}, {"XMEA", 12, -1, true},
    {"XMTA", 13, -1, false}, {"XCT2", 14, -1, true}, {"XCT3", 15, -1, true}, {"XPQA", 16, -1, false},
    {"XM2A", 17, -1, true}, {"XV8A", 18, -1, true}, {"XVRA", 19, -1, false}, {"XSG1", 20, -1, true},
    {"XSG2", 21, -1, true}, {"XSG3", 22, -1, true}, {"XSGV", 23, -1, true}, {"XCT0", 24, -1, true},
    {"XSH1", 25, -1, true}, {"XSH2", 26, -1, true}, {"XSH3", 27, -1, true}, {"XSH0", 28, -1, true},
    {"XSHU", 29, -1, true}, {"XD6A", 30, -1, true}, {"XM2B", 31, -1, true}, {"XMEB", 32, -1, true},
    {"XT9B", 33, -1, true}, {"XCN1", 34, -1, true}, {"XCN2", 35, -1, true}, {"XCN3", 36, -1, true},
    {"XTCB", 37, -1, true}, {"XSIV", 38, -1, true}, {"XSI1", 39, -1, true}, {"XSI2", 40, -1, true},
    {"XSI3", 41, -1, true},
}};
// clang-format on

// The model of a code, or nullptr for a code outside 0..41.
constexpr const Model* model(int code)
{
    return code >= 0 && code < TypeCount ? &Models[static_cast<std::size_t>(code)] : nullptr;
}

// The prefix entry that a unit ID or serial number starts with, or nullptr.
constexpr const Prefix* findPrefix(std::string_view id)
{
    for (const Prefix& p : Prefixes)
        if (id.substr(0, p.text.size()) == p.text)
            return &p;
    return nullptr;
}

// The type code of a unit ID or serial number (5 when nothing matches).
constexpr int typeFromId(std::string_view id)
{
    const Prefix* p = findPrefix(id);
    if (!p)
        return Unknown;
    if (p->codeIfB < 0)
        return p->code;
    const char variant = id.size() > p->text.size() ? id[p->text.size()] : '\0';
    return variant == 'A' ? p->code : variant == 'B' ? p->codeIfB : Unknown;
}

// Code 9: position 3 "C" selects the second text.
constexpr bool usesSecondText(int code, std::string_view id)
{
    return code == 9 && id.size() >= 3 && id[2] == 'C';
}

} // namespace LoggerModels
