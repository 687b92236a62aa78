// The table of chart operations behind the chart menus' chart items.
#include "graph/ChartHooks.h"

namespace veldris::graph {

const ChartHooks& chartHooks() {
    // The chart drawings plug in here, one operation per hook.
    static const ChartHooks hooks{};
    return hooks;
}

}  // namespace veldris::graph
