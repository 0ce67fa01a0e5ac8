#pragma once
// True in a build under a sanitizer that brings its own dlopen and malloc (AddressSanitizer,
// ThreadSanitizer, MemorySanitizer): the program's own dlopen is off there, since the C
// library's function it stands in front of is not the one called.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VARNIX_MIT_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VARNIX_MIT_SANITIZER 1
#endif

#ifdef VARNIX_MIT_SANITIZER
inline constexpr bool MitSanitizer = true;
#else
inline constexpr bool MitSanitizer = false;
#endif
