/*
 * Holds the process's one probe, made on the first call.
 */
#include "tests/designide/TestProbe.h"

TTestProbe& Probe() {
    static TTestProbe probe;
    return probe;
}
