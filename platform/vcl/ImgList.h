// A list of equally sized images that controls and menus draw by index.
#pragma once

#include <vector>

#include "vcl/Graphics.h"

class TCustomImageList : public TComponent {
    RTL_CLASS(TCustomImageList, TComponent)
public:
    explicit TCustomImageList(TComponent* owner);
    int GetWidth() const { return FWidth; }
    void SetWidth(int width);
    int GetHeight() const { return FHeight; }
    void SetHeight(int height);
    int GetCount() const { return static_cast<int>(FImages.size()); }
    // Raises EInvalidOperation when the image's size is not the list's.
    int Add(const TPixmap& image);
    void Clear();
    // Null for an index that has no image.
    const TPixmap* GetImage(int index) const;
    // Changes each time the images change, so a renderer knows when to remake its textures.
    std::uint64_t Revision() const { return FRevision; }
    // "Bitmap": a list of images, each a list of XPM lines.
    void DefineProperties(TFiler* filer) override;

private:
    int FWidth = 16;
    int FHeight = 16;
    std::vector<TPixmap> FImages;
    std::uint64_t FRevision = 0;
};

class TImageList : public TCustomImageList {
    RTL_CLASS(TImageList, TCustomImageList)
public:
    using TCustomImageList::TCustomImageList;
};
