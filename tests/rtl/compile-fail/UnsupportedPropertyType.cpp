// Must not compile: a property whose type has no type information. The
// compiler's one error says which declaration gives it some.
#include "rtl/Classes.h"

struct TPoint {
    int X, Y;
};

class TShape : public TObject {
    RTL_CLASS(TShape, TObject)
public:
    TPoint Origin{};
};

RTL_PUBLISHED(TShape) { p.Property("Origin", &TShape::Origin); }
