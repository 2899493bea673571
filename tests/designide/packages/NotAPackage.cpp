// A shared library that is not a package: it exports no package information.
extern "C" int NotAPackageAnswer() { return 42; }
