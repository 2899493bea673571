/*
 * Holds the four size limits, applies them to a width or height and reports changes through
 * OnChange. The setters all pass through Change, which stays silent when the value kept is the
 * same.
 */
#include "vcl/SizeConstraints.h"

#include <algorithm>

RTL_PUBLISHED(TSizeConstraints) {
    p.Property("MaxHeight", &TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight).Default(0);
    p.Property("MaxWidth", &TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth).Default(0);
    p.Property("MinHeight", &TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight).Default(0);
    p.Property("MinWidth", &TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth).Default(0);
}

int TSizeConstraints::Constrain(int size, int least, int most) {
    // The upper limit goes first so that the lower one wins: 50 with least 80 and most 60 stays
    // 50, then becomes 80.
    if (most > 0) size = std::min(size, most);
    return std::max(size, least);
}

void TSizeConstraints::Change(int& field, int value) {
    value = std::max(value, 0);
    if (field == value) return;
    field = value;
    if (OnChange) OnChange();
}

void TSizeConstraints::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TSizeConstraints*>(source);
    if (!other) return TPersistent::Assign(source);
    FMinWidth = other->FMinWidth;
    FMinHeight = other->FMinHeight;
    FMaxWidth = other->FMaxWidth;
    FMaxHeight = other->FMaxHeight;
    // Told once, after all four limits are in place, so the listener never sees a mixture of old
    // and new.
    if (OnChange) OnChange();
}
