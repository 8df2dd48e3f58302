/*
 * Keeps each hook in a function-local static, built empty on first use.
 */
#include "app/RecordingFileHooks.h"

namespace RecordingFileHooks {

Operation& load()
{
    static Operation op;
    return op;
}

Operation& save()
{
    static Operation op;
    return op;
}

} // namespace RecordingFileHooks
