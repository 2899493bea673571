// Package Quorvane6: its units in initialisation order; only Quorvaneexpert
// registers anything with the IDE.
#include "designide/PackageInfo.h"
#include "wizard/Quorvaneexpert.h"

PACKAGE_UNITS({"PList", nullptr}, {"ViewTextForm", nullptr}, {"ClassInharitanceForm", nullptr},
              {"PropViewMain", nullptr}, {"Quorvaneexpert", &Quorvaneexpert::Register});
