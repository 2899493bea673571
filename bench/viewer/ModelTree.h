// The tree model's share of a rebuild, apart: adding the nodes of a caption
// tree depth first as the viewer adds them (caption, data, image), and
// sorting them with AlphaSort.
#pragma once

#include "bench/viewer/CaptionTree.h"

void AddCaptionTree(const TCaptionTree& captions, TTreeNodes& nodes);
