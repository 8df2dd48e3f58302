#include "platform/zip/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CRC32_FOLDING 1
#include <immintrin.h>
#endif

namespace Crc32 {
namespace {

#if defined(CRC32_FOLDING)

// Folding 16 bytes at a time: `x` times x^(distance) modulo the polynomial (the two 64-bit halves
// of `k` are the constants for the high and low half) added to the 16 bytes `data`.
__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i x, __m128i k, __m128i data)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), data);
}

// The bit-reflected CRC register `crc` (not inverted) carried over `size` bytes (at least 64, a
// multiple of 16): four lanes of 16 bytes folded forward by 64 bytes at a time, then into one,
// then reduced from 128 bits to 32 with a Barrett reduction. The constants are the powers of x
// modulo the CRC-32 polynomial (0x104C11DB7), bit-reflected, for each folding distance.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t folded(std::uint32_t crc, const unsigned char* p,
                                                                  std::size_t size)
{
    const __m128i by64 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i by16 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i by4 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x1f7011641, 0x1db710641);  // mu, polynomial
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    const auto load = [](const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };

    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
    p += 64;
    size -= 64;
    for (; size >= 64; p += 64, size -= 64) {
        x1 = fold(x1, by64, load(p));
        x2 = fold(x2, by64, load(p + 16));
        x3 = fold(x3, by64, load(p + 32));
        x4 = fold(x4, by64, load(p + 48));
    }
    x1 = fold(x1, by16, x2);
    x1 = fold(x1, by16, x3);
    x1 = fold(x1, by16, x4);
    for (; size >= 16; p += 16, size -= 16)
        x1 = fold(x1, by16, load(p));

    // 128 bits to 64, then to 32 more, then the Barrett reduction to the 32-bit remainder.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, by16, 0x10));
    const __m128i upper = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), by4, 0x00), upper);
    const __m128i kept = x1;
    x1 = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
    x1 = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, kept), 1));
}

bool canFold()
{
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}

#endif

// zlib's own, in pieces it can count.
std::uint32_t byTable(std::uint32_t crc, const unsigned char* data, std::size_t size)
{
    do {
        const std::size_t piece = std::min<std::size_t>(size, std::numeric_limits<unsigned>::max());
        crc = static_cast<std::uint32_t>(crc32(crc, data, static_cast<unsigned>(piece)));
        data += piece;
        size -= piece;
    } while (size > 0);
    return crc;
}

} // namespace

std::uint32_t update(std::uint32_t crc, const unsigned char* data, std::size_t size)
{
#if defined(CRC32_FOLDING)
    if (size >= 64 && canFold()) {
        const std::size_t whole = size & ~std::size_t(15);
        crc = ~folded(~crc, data, whole);
        data += whole;
        size -= whole;
    }
#endif
    return byTable(crc, data, size);
}

} // namespace Crc32
