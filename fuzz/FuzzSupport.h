#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target needs: a program context in force whose messages are answered at once
// (no window, no waiting), and a scratch file for the readers that take a path.
namespace FuzzSupport {

// Sets up the context on the first call; every later call is free.
void ensureContext();
// Writes the input to a scratch file of that name in a private folder and returns its path.
QString writeScratch(const std::uint8_t* data, std::size_t size, const QString& name);
inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
// The identity of an example logger of type `type` (0..41), as the simulated logger carries it.
QByteArray exampleUnitId(int type, int unit = 0);

} // namespace FuzzSupport

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
