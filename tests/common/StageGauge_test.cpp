/*
 * Checks a gauge whose position, from 0 to 100, is worked out from a stage count, a current stage,
 * that stage's total and the amount done. Stage and total are set first, then progress is reported
 * and the position read back. Two list functions give the positions that lead from one value to
 * another.
 */
#include "common/StageGauge.h"

#include <gtest/gtest.h>

namespace {

TEST(StageGauge, StageArithmetic)
{
    const struct {
        int count, stage, total, done, expected;
    } cases[] = {
        {3, 2, 2, 1, 50},
        {3, 1, 10, 0, 0},
        {3, 3, 10, 10, 100},
        {1, 1, 8, 1, 12},     // 12.5 goes to the even 12
        {1, 1, 8, 3, 38},     // 37.5 goes to the even 38
        {2, 1, 100, 1, 0},    // 0.5 goes to 0
        {4, 2, 3, 1, 33},     // 25 + 8.33
        {1, 1, 10, 50, 100},  // more than the total is held at the end
        {1, 1, 10, -5, 0},
        {1, 1, 1, 2000000000, 100},
    };
    for (const auto& c : cases) {
        StageGauge g;
        g.setStage(c.count, c.stage);
        g.setStageTotal(c.total);
        // Each stage owns an equal share of 100, so stage 2 of 3 with 1 of 2 done gives 33.33 +
        // 16.67 = 50.
        EXPECT_TRUE(g.updateStageProgress(c.done));
        EXPECT_EQ(g.position(), c.expected)
            << c.count << " " << c.stage << " " << c.total << " " << c.done;
    }
}

TEST(StageGauge, ZeroCountOrTotalLeavesTheGaugeAlone)
{
    StageGauge g;
    g.setPosition(42);
    g.setStage(0, 2);
    g.setStageTotal(10);
    EXPECT_FALSE(g.updateStageProgress(5));
    EXPECT_EQ(g.position(), 42);
    g.setStage(3, 2);
    // A total of zero leaves nothing to divide by, so the update must report false and keep 42.
    g.setStageTotal(0);
    EXPECT_FALSE(g.updateStageProgress(5));
    EXPECT_EQ(g.position(), 42);
}

TEST(StageGauge, StageOneResetsTheGauge)
{
    StageGauge g;
    g.setPosition(100);
    g.setStage(3, 2);
    EXPECT_EQ(g.position(), 100);
    g.setStage(3, 1);
    EXPECT_EQ(g.position(), 0);
    EXPECT_EQ(g.stageCount(), 3);
    EXPECT_EQ(g.stage(), 1);
}

TEST(StageGauge, StepAndFillPositions)
{
    EXPECT_EQ(StageGauge::stepPositions(3, 6), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(StageGauge::stepPositions(6, 3).empty());
    EXPECT_EQ(StageGauge::stepPositions(98, 120), (std::vector<int>{98, 99, 100}));
    StageGauge g;
    g.setPosition(5);
    EXPECT_TRUE(g.fillPositions().empty());
    g.setPosition(6);
    // 6 to 100 with both ends counted makes 95 positions.
    EXPECT_EQ(g.fillPositions().size(), 95u);
    EXPECT_EQ(g.fillPositions().back(), 100);
    g.setPosition(250);
    EXPECT_EQ(g.position(), 100);
}

} // namespace
