#pragma once
// The Edit menus of the chart menus: reverse the data, exchange the axes of a table, edit all
// of it again on the forms, or switch the chart frame on or off.
#include "core/ProgramState.h"

namespace veldris::graph {

void oneAxisEditMenu(core::ProgramState& state);
void twoAxisEditMenu(core::ProgramState& state);

// Items 1..itemCount in reverse order, label and value together; the range stays.
void reverseItems(formats::GraphData& data);
// Rows (X-axis labels) or columns (Y-axis labels) of the table in reverse order, or both.
void reverseXAxis(formats::GraphData& data);
void reverseYAxis(formats::GraphData& data);
// The menu of the three reversals; its eXit item and Escape leave the data as they are.
void reverseAxesMenu(core::ProgramState& state);
// The X-axis labels become the Y-axis labels and the other way round; the table is transposed.
void switchAxes(formats::GraphData& data);

}  // namespace veldris::graph
