/*
 * Creates the views of a recording window and hands their ownership to the caller. The order of
 * the list is the order in which each construction or recalculation step reaches them, and one
 * TPowerTabs serves both the power and energy tabs.
 */
#include "viewer/ui/RecordingViews.h"

#include "viewer/ui/DataAnalysisTab.h"
#include "viewer/ui/DataListTab.h"
#include "viewer/ui/DurationTab.h"
#include "viewer/ui/GraphTab.h"
#include "viewer/ui/PowerTabs.h"
#include "viewer/ui/StatisticsTab.h"
#include "viewer/ui/UnbalanceTab.h"

std::vector<std::unique_ptr<TChildView>> CreateChildViews(TFormChild& child)
{
    std::vector<std::unique_ptr<TChildView>> views;
    views.push_back(std::make_unique<TGraphTab>(child));
    views.push_back(std::make_unique<TDataAnalysisTab>(child));
    views.push_back(std::make_unique<TStatisticsTab>(child));
    views.push_back(std::make_unique<TDataListTab>(child));
    views.push_back(std::make_unique<TDurationTab>(child));
    views.push_back(std::make_unique<TUnbalanceTab>(child));
    views.push_back(std::make_unique<TPowerTabs>(child));
    return views;
}
