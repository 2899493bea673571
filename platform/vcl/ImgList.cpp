/*
 * Keeps pixmaps that share one width and height, 16 x 16 until set otherwise, and hands them out
 * by index. Changing either dimension empties the list, so the size has to be set before images
 * are added. Images read from a form's "Bitmap" property go through the same Add, and its size
 * check, as images added by code. Adding and clearing both advance the revision counter.
 */
#include "vcl/ImgList.h"

#include "rtl/Filer.h"
#include "rtl/SysUtils.h"

RTL_PUBLISHED(TCustomImageList) {
    p.Property("Count", &TCustomImageList::GetCount);
    p.Property("Height", &TCustomImageList::GetHeight, &TCustomImageList::SetHeight).Default(16);
    p.Property("Width", &TCustomImageList::GetWidth, &TCustomImageList::SetWidth).Default(16);
}

RTL_PUBLISHED(TImageList) {}

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

void TCustomImageList::SetWidth(int width) {
    if (width == FWidth) return;
    if (width <= 0) throw EInvalidOperation("Invalid image size");
    FWidth = width;
    // Images of the old size would no longer pass the check in Add, so they go.
    Clear();
}

void TCustomImageList::SetHeight(int height) {
    if (height == FHeight) return;
    if (height <= 0) throw EInvalidOperation("Invalid image size");
    FHeight = height;
    Clear();
}

int TCustomImageList::Add(const TPixmap& image) {
    if (image.Width != FWidth || image.Height != FHeight)
        throw EInvalidOperation(Format("Image %d is %d x %d; the list holds %d x %d images", GetCount(), image.Width,
                                       image.Height, FWidth, FHeight));
    FImages.push_back(image);
    ++FRevision;
    return GetCount() - 1;
}

void TCustomImageList::Clear() {
    FImages.clear();
    ++FRevision;
}

const TPixmap* TCustomImageList::GetImage(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    // Points into the vector, so it holds only until the next Add or Clear.
    return &FImages[static_cast<std::size_t>(index)];
}

void TCustomImageList::DefineProperties(TFiler* filer) {
    filer->DefineProperty("Bitmap", [this](const TFilerValue& value) {
        if (value.Kind != TFilerValue::vaList) throw EReadError("Bitmap is a list of images");
        // The stored images replace those present; they are not appended.
        Clear();
        for (const TFilerValue& image : value.Items) {
            if (image.Kind != TFilerValue::vaList) throw EReadError("each image is a list of XPM lines");
            std::vector<AnsiString> lines;
            for (const TFilerValue& line : image.Items) {
                if (line.Kind != TFilerValue::vaString) throw EReadError("each image is a list of XPM lines");
                lines.push_back(line.Text);
            }
            Add(ReadXpm(lines));
        }
    });
}
