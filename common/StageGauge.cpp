#include "common/StageGauge.h"

#include "platform/Rounding.h"

#include <algorithm>

void StageGauge::setPosition(int position)
{
    m_position = std::clamp(position, Min, Max);
}

void StageGauge::setStage(int stageCount, int stage)
{
    m_stageCount = stageCount;
    m_stage = stage;
    if (stage == 1)
        m_position = Min;
}

bool StageGauge::updateStageProgress(int done)
{
    if (m_stageCount == 0 || m_stageTotal == 0)
        return false;
    const double share = 100.0 / m_stageCount;
    const double value = share * (m_stage - 1) + share * (static_cast<double>(done) / m_stageTotal);
    // Held at the ends before rounding, so that no value is too large for an int.
    setPosition(RoundHalfEven(std::clamp(value, double(Min), double(Max))));
    return true;
}

std::vector<int> StageGauge::stepPositions(int from, int to)
{
    std::vector<int> positions;
    if (to < from)
        return positions;
    // Positions beyond the gauge's ends all show as the end: step only through the visible ones.
    const int first = std::clamp(from, Min, Max), last = std::clamp(to, Min, Max);
    for (int p = first; p <= last; ++p)
        positions.push_back(p);
    return positions;
}

std::vector<int> StageGauge::fillPositions() const
{
    if (m_position < FillOnHideFrom)
        return {};
    return stepPositions(m_position, Max);
}
