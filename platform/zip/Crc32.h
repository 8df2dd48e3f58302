#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of ZIP entries (the same value as zlib's crc32: `crc` is the CRC of the bytes before,
// 0 to start). Long runs of bytes are folded with carry-less multiplication where the processor
// has it, several times faster than the table-driven way, which takes the rest.
namespace Crc32 {

std::uint32_t update(std::uint32_t crc, const unsigned char* data, std::size_t size);

} // namespace Crc32
