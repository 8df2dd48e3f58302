#pragma once

#include <QString>
#include <QStringList>

// The sample recordings that a new user is seeded with: one recording of each logger family, made
// from synthetic readings and written through the program's own recording-file writer.
namespace SampleRecordings {

// Writes every sample into `folder` (which must exist); returns the paths written. Stops at the
// first file that cannot be written and returns what was written so far.
QStringList writeAll(const QString& folder);

} // namespace SampleRecordings
