// Indices into the viewer's image list beyond the type kinds, which stand at
// the index of their own number.
#pragma once

namespace ImageIndex {
constexpr int ObjectNode = 7;  // the root, objects and non-visual components (the Class picture)
constexpr int ComponentsFolder = 16;
constexpr int ObjectsFolder = 18;
constexpr int Control = 19;  // a control without a window of its own
constexpr int WinControl = 20;
constexpr int ControlsFolder = 20;
}  // namespace ImageIndex
