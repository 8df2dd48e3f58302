/*
 * Supplies the views of a recording window as an empty list.
 */
#include "viewer/ChildViews.h"

std::vector<std::unique_ptr<TChildView>> CreateChildViews(TFormChild& child)
{
    std::vector<std::unique_ptr<TChildView>> views;
    return views;
}
