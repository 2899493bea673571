// One drawer per kind of control. Each draws the control over `r`, its
// bounds on the desktop, from the model's state; the caller clips.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/ListView.h"
#include "vcl/ProgressBar.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "vcl/ToolBar.h"
#include "vcl/TreeView.h"

namespace vclimgui {

struct PaintContext;
struct Rect;

void paintButton(PaintContext& ctx, TButton& button, const Rect& r);
void paintCheckBox(PaintContext& ctx, TCheckBox& box, const Rect& r);
void paintEdit(PaintContext& ctx, TEdit& edit, const Rect& r);
void paintImage(PaintContext& ctx, TImage& image, const Rect& r);
void paintLabel(PaintContext& ctx, TLabel& label, const Rect& r);
void paintListBox(PaintContext& ctx, TListBox& box, const Rect& r);
void paintListView(PaintContext& ctx, TCustomListView& list, const Rect& r);
void paintMemo(PaintContext& ctx, TMemo& memo, const Rect& r);
void paintPanel(PaintContext& ctx, TPanel& panel, const Rect& r);
void paintProgressBar(PaintContext& ctx, TProgressBar& bar, const Rect& r);
void paintSplitter(PaintContext& ctx, TSplitter& splitter, const Rect& r);
void paintStatusBar(PaintContext& ctx, TStatusBar& bar, const Rect& r);
void paintToolBar(PaintContext& ctx, TToolBar& bar, const Rect& r);
void paintToolButton(PaintContext& ctx, TToolButton& button, const Rect& r);
void paintTreeView(PaintContext& ctx, TCustomTreeView& tree, const Rect& r);

}  // namespace vclimgui
