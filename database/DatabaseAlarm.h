#pragma once

#include "database/DatabaseRecord.h"

#include <QList>

namespace DatabaseAlarm {

// Some logger is overdue: its latest record (the first one met from the newest, serial numbers
// compared without regard to letter case) says "Out", its due date has passed (no due date counts
// as passed) and it is no interruption logger, which is not sent back by a due date.
bool Due(const QList<TDBRec>& databaseList, double now);

}  // namespace DatabaseAlarm
