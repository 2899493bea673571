/*
 * Writes an identifier as its braced text and raises the error for a call through an empty
 * DelphiInterface.
 */
#include "rtl/Interfaces.h"

#include "rtl/SysUtils.h"

AnsiString GUIDToString(const GUID& guid) {
    return Format("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.D1, guid.D2, guid.D3, guid.D4[0],
                  guid.D4[1], guid.D4[2], guid.D4[3], guid.D4[4], guid.D4[5], guid.D4[6], guid.D4[7]);
}

void RaiseEmptyInterface() { throw EInvalidOperation("Interface call through an empty holder"); }
