// A shared library that is no design package: it has no package information.
extern "C" int PlainLibraryAnswer() { return 42; }
