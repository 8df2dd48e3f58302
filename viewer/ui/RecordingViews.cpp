#include "viewer/ui/RecordingViews.h"

#include "viewer/ui/DataAnalysisTab.h"
#include "viewer/ui/GraphTab.h"

std::vector<std::unique_ptr<TChildView>> CreateChildViews(TFormChild& child)
{
    std::vector<std::unique_ptr<TChildView>> views;
    views.push_back(std::make_unique<TGraphTab>(child));
    views.push_back(std::make_unique<TDataAnalysisTab>(child));
    return views;
}
