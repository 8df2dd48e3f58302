#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Fast reading of the plain decimals that data files are made of: an optional "-", digits with
// at most one "." among them, and nothing after but the end of the text or a line end.
namespace DecimalText {

namespace detail {

inline constexpr std::uint64_t powersOfTen[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                                10000000ULL, 100000000ULL};

// The value of eight digit values (0 to 9, one a byte, the first in the lowest byte).
inline std::uint64_t eightDigits(std::uint64_t digits)
{
    digits = (digits * 10) + (digits >> 8);
    digits = (((digits & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)))
              + (((digits >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))))
             >> 32;
    return digits;
}

// Reads the run of digits at `p` (up to `end`) into `value` (value * 10^n + the run), adding its
// length to `count`; returns where the run ends. Eight characters at a time where the text has
// them: a value is most of a data line, and reading it digit by digit was most of an open.
inline const char* digitRun(const char* p, const char* end, std::uint64_t& value, int& count)
{
    while (std::endian::native == std::endian::little && end - p >= 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, p, 8);
        // Each byte less '0': a digit gives 0 to 9, anything else a byte with its top bit set
        // either as it is or once 0x76 is added. A borrow or carry only reaches bytes after the
        // first that is no digit, which are not read.
        const std::uint64_t less = chunk - 0x3030303030303030ULL;
        const std::uint64_t notDigit = (less | (less + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
        const int n = notDigit == 0 ? 8 : std::countr_zero(notDigit) / 8;
        if (n == 0)
            return p;
        // The run's digits moved to the top bytes, below them zero digits.
        value = value * powersOfTen[n] + eightDigits(less << (8 * (8 - n)));
        count += n;
        p += n;
        if (n < 8)
            return p;
    }
    for (; p < end && static_cast<unsigned char>(*p - '0') < 10; ++p, ++count)
        value = value * 10 + static_cast<unsigned>(*p - '0');
    return p;
}

// Where a byte is no digit: its top bit set (exact for the first such byte; a borrow or carry
// only reaches the bytes after it).
inline std::uint64_t notDigits(std::uint64_t less)
{
    return (less | (less + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
}

// The common line in one pass over three words, with no loop: fewer than eight digits, a point,
// digits again, the line end, at most 15 digits in all (or such digits alone and the line end).
// `p` (after any sign) has 24 characters readable from it. The digits after the point are moved
// down over it, so that all of them convert as one run of at most 16. The magnitude, and where
// the number ends; nullptr, with `magnitude` untouched, for anything else, which the general
// steps then read or decline.
inline const char* commonForm(const char* p, double& magnitude)
{
    static constexpr double divisors[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
                                          1e13, 1e14, 1e15};
    constexpr std::uint64_t zeros = 0x3030303030303030ULL;
    std::uint64_t w0 = 0, w1 = 0, w2 = 0;
    std::memcpy(&w0, p, 8);
    std::memcpy(&w1, p + 8, 8);
    std::memcpy(&w2, p + 16, 8);
    const std::uint64_t first = notDigits(w0 - zeros);
    if (first == 0)
        return nullptr;
    const int whole = std::countr_zero(first) / 8;  // digits before the point: 0 to 7
    const char after = p[whole];
    if (after == '\r' || after == '\n') {
        if (whole == 0)
            return nullptr;
        magnitude = static_cast<double>(static_cast<std::int64_t>(eightDigits((w0 - zeros) << (8 * (8 - whole)))));
        return p + whole;
    }
    if (after != '.')
        return nullptr;
    const std::uint64_t below = (std::uint64_t(1) << (8 * whole)) - 1;
    const std::uint64_t a = ((w0 & below) | ((w0 >> 8) & ~below) | (w1 << 56)) - zeros;
    const std::uint64_t b = ((w1 >> 8) | (w2 << 56)) - zeros;
    const std::uint64_t endA = notDigits(a), endB = notDigits(b);
    if (endA == 0 && endB == 0)
        return nullptr;
    const int digits = endA != 0 ? std::countr_zero(endA) / 8 : 8 + std::countr_zero(endB) / 8;
    const char* const end = p + digits + 1;  // the point is one character more
    if (digits == 0 || (*end != '\r' && *end != '\n'))
        return nullptr;
    const std::uint64_t value = digits <= 8 ? eightDigits(a << (8 * (8 - digits)))
                                            : eightDigits(a) * powersOfTen[digits - 8]
                                                  + eightDigits(b << (8 * (16 - digits)));
    // Below 2^53, so the signed conversion (one instruction) is exact.
    magnitude = static_cast<double>(static_cast<std::int64_t>(value)) / divisors[digits - whole];
    return end;
}

// readPlain for every length and place in the text, one run of digits at a time.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
inline const char* readPlainInRuns(const char* p, const char* end, double& value)
{
    static constexpr double divisors[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                          1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    const bool negative = p < end && *p == '-';
    const char* q = p + negative;
    std::uint64_t digits = 0;
    int count = 0;
    q = digitRun(q, end, digits, count);
    int fraction = 0;
    if (q < end && *q == '.') {
        const int before = count;
        q = digitRun(q + 1, end, digits, count);
        fraction = count - before;
    }
    if (count == 0 || count > 19 || digits > (std::uint64_t(1) << 53))
        return nullptr;
    if (q < end && *q != '\r' && *q != '\n')
        return nullptr;
    const double magnitude = static_cast<double>(static_cast<std::int64_t>(digits)) / divisors[fraction];
    value = negative ? -magnitude : magnitude;
    return q;
}

} // namespace detail

// Reads a plain decimal at `p` (text up to `end`): an optional "-", then digits with at most one
// "." among them and at least one digit in all, ended by `end`, a CR or an LF. Gives the value
// rounded to the nearest double (ties to even) and where the number ends; nullptr, with `value`
// untouched, for any other text and for numbers of more than 19 digits or more than 2^53 without
// their point, whose exact rounding needs the general reader. Within those limits the digits as
// an integer and the power of ten they are divided by are both exact doubles, so the one
// division rounds exactly as any correct reader does. The common form is read in line, so that
// a loop over the lines keeps its values in registers; the rest in a call.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline const char* readPlain(const char* p, const char* end, double& value)
{
    // The word steps read little-endian words; elsewhere the digits are read one by one.
    const bool negative = p < end && *p == '-';
    const char* q = p + negative;
    if (std::endian::native == std::endian::little && end - q >= 24) {
        double magnitude = 0;
        if (const char* common = detail::commonForm(q, magnitude)) {
            value = negative ? -magnitude : magnitude;
            return common;
        }
    }
    return detail::readPlainInRuns(p, end, value);
}

} // namespace DecimalText
