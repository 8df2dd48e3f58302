/*
 * Walks the list from newest to oldest and stops at the first overdue logger.
 */
#include "database/DatabaseAlarm.h"

#include "common/LoggerModels.h"

#include <QSet>

bool DatabaseAlarm::Due(const QList<TDBRec>& databaseList, double now)
{
    QSet<QString> seen;
    for (const TDBRec& rec : databaseList) {
        const QString serial = TDBRec::GetSerialNo(rec).toUpper();
        if (seen.contains(serial))
            continue;
        // Marked before the test, so a newer "In" hides an older overdue "Out".
        seen.insert(serial);
        if (rec.Status == QLatin1String("Out") && now > rec.DueDate
            && TDBRec::GetLoggerType(rec) != LoggerModels::Interruption)
            return true;
    }
    return false;
}
