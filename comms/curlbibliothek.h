#pragma once
// libcurl, loaded at the first transfer: the program's start does not map it and the libraries
// it pulls in. The types and constants come from its header.
#include <curl/curl.h>

#include <QString>

struct TCurlBibliothek {
    CURL *(*easy_init)();
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...);
    CURLcode (*easy_perform)(CURL *);
    void (*easy_cleanup)(CURL *);
    const char *(*easy_strerror)(CURLcode);
    curl_slist *(*slist_append)(curl_slist *, const char *);
    void (*slist_free_all)(curl_slist *);
};

// Loads and initialises the library once; false with the reason in `fehler` when that fails
// (a failure is not remembered, the next call tries again).
bool CurlLaden(QString *fehler = nullptr);
// The functions; only after `CurlLaden` succeeded.
const TCurlBibliothek &CurlFunktionen();
