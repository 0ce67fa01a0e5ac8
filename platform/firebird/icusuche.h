// The engine's search for ICU, shortened.
//
// At its first attachment the engine looks for ICU by trying one version number after the other,
// from the newest down: several hundred dlopen calls for libraries that are not there, each of
// which makes the dynamic linker map its cache and try every library folder anew. The program
// brings a dlopen of its own ahead of the C library's: a request for an ICU library by bare name
// that is in none of the places the dynamic linker would look (the caller's search folders and
// their glibc-hwcaps subfolders, the dynamic linker's cache, the objects already loaded) fails at
// once, at a path that cannot exist; every other call goes on to the C library's dlopen unchanged,
// with the caller's own return address. Only on x86-64 and without sanitizers (theirs intercept
// dlopen themselves); elsewhere the search stays as it is.
#pragma once

#include <string>
#include <vector>

// Reads the search folders of the program once, ahead of the engine's first attachment.
void IcuSucheVorbereiten();

// True when the program's own dlopen stands in front of the C library's.
bool IcuSucheAktiv();

// The names of ICU libraries (file names beginning with "libicu") in the folders, their
// glibc-hwcaps subfolders and the dynamic linker's cache file, sorted and without repeats. A
// missing cache file adds nothing; false when the cache file is in a form this code does not read
// (the search is then left as it is).
bool IcuNamenLesen(const std::vector<std::string> &ordner, const char *cachedatei, std::vector<std::string> &namen);
