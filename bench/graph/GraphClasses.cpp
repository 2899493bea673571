/*
 * Publishes the class-typed properties that link parts and items to other objects; the label and
 * panel add none of their own.
 */
#include "bench/graph/GraphClasses.h"

RTL_PUBLISHED(TGraphPart) {
    p.Property("Link", &TGraphPart::Link, &TGraphPart::Link);
    p.Property("Partner", &TGraphPart::Partner, &TGraphPart::Partner);
}

RTL_PUBLISHED(TGraphLabel) {}

RTL_PUBLISHED(TGraphPanel) {}

RTL_PUBLISHED(TGraphItem) {
    p.Property("Next", &TGraphItem::Next, &TGraphItem::Next);
    p.Property("Target", &TGraphItem::Target, &TGraphItem::Target);
}
