/*
 * Writes the sample recordings to a temporary folder and loads each one back, checking its type,
 * file suffix and contents, and that no message was shown.
 */
#include "tools/samplegen/SampleRecordings.h"

#include "logger/Varilogger.h"
#include "tests/support/TestContext.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(SampleRecordings, OneOfEachFamilyOpensAsARecording)
{
    TestContext test;
    const QStringList paths = SampleRecordings::writeAll(test.root.path());
    ASSERT_EQ(paths.size(), 6);
    QList<TLoggerType> types;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        TVarilog r;
        ASSERT_EQ(r.LoadRecording(path), TLoadResult::Loaded);
        const TLoggerType type = r.GetLoggerType();
        types << type;
        EXPECT_EQ(QFileInfo(path).suffix(), type == 7 ? QStringLiteral("itd") : QStringLiteral("vld"));
        // Type 7 is checked by the events in its InterruptLog, the other types by the sample count
        // of channel 1.
        if (type == 7)
            EXPECT_GT(r.InterruptLog.Count(), 0);
        else
            EXPECT_EQ(r.Channel(1).Count(), 1008);
    }
    EXPECT_EQ(types, (QList<TLoggerType>{0, 9, 11, 17, 20, 7}));
    EXPECT_TRUE(test.messages.shown().empty());
}
