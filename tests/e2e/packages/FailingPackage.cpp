// A design package whose registration fails.
#include "designide/PackageInfo.h"
#include "rtl/SysUtils.h"

namespace FailingUnit {
void Register() { throw EInvalidOperation("this unit needs a licence server"); }
}  // namespace FailingUnit

PACKAGE_UNITS({"FailingUnit", &FailingUnit::Register});
