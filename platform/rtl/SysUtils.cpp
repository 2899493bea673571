/*
 * Supplies the RTL_PUBLISHED definition of each exception class in the header, all with empty
 * bodies.
 */
#include "rtl/SysUtils.h"

RTL_PUBLISHED(Exception) {}
RTL_PUBLISHED(EAbort) {}
RTL_PUBLISHED(EConvertError) {}
RTL_PUBLISHED(EVariantError) {}
RTL_PUBLISHED(EPropertyError) {}
RTL_PUBLISHED(EListError) {}
RTL_PUBLISHED(EComponentError) {}
RTL_PUBLISHED(EInvalidCast) {}
RTL_PUBLISHED(EInvalidOperation) {}
RTL_PUBLISHED(EStreamError) {}
RTL_PUBLISHED(EFilerError) {}
RTL_PUBLISHED(EReadError) {}
RTL_PUBLISHED(EClassNotFound) {}
