#pragma once
// Moving data between lists and the statistics data set: listToX(,
// listToY(, XtoList() and YtoList(. List arguments are list references (see
// listmatrix/list_storage.h).

namespace vexlor {

struct calculator;

// The real rows of the list become the x (listToX) or y (listToY) values of
// points 1 ... n, and the data set counts n points. Points beyond the
// previous count get 0 as their other value; a half-entered point is given
// up, so the data key expects an x next. The window title is refreshed.
// A complex list is "Data Type Error"; listToY in one-variable statistics is
// "Not 2 Variable Stats". The result is 0; after an error the data set has
// not changed.
double listToX(calculator& calc, int ref);
double listToY(calculator& calc, int ref);

// The x (y) values of the points as a list in list_result, for the
// dispatcher's hand-over (finish_list_result). No points is "No Stats Data"
// for XtoList; no points or one-variable statistics is "No Stats y Data" for
// YtoList.
void XtoList(calculator& calc);
void YtoList(calculator& calc);

}  // namespace vexlor
