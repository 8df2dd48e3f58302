#pragma once

#include <QString>
#include <functional>

class TVarilog;

// Reading and writing a recording file into and out of a TVarilog. The recording-file code installs
// its reader and writer here; while none is installed the commands that need one say so.
namespace RecordingFileHooks {

// Each answers false when the file could not be read or written (having said why).
using Operation = std::function<bool(TVarilog& recording, const QString& path)>;
Operation& load();
Operation& save();

} // namespace RecordingFileHooks
