// Stand-ins: the redraw of the rows belongs to the views' own issue.
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn {

void RedrawTopView() { Form1.Picture1.Cls(); }
void RedrawFrontView() { Form1.Picture2.Cls(); }
void RedrawSideView() { Form1.Picture3.Cls(); }

}  // namespace selkirn
