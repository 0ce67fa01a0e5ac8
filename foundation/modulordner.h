#pragma once
// Where our modules (libvarnix_*.so) are loaded from when they are not beside the running program:
// empty in the programs, the build's module folder in the test programs, which live elsewhere.
#include <QString>

inline QString ModulErsatzordner;
