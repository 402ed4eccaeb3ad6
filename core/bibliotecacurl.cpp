// libcurl is loaded at its first use, not with the program: with its own dependencies (TLS, Kerberos,
// LDAP, SSH…) it would cost every start its load time, though only a download, a mail or an update
// needs it. These are the functions the program calls; each forwards to the library's own.
#include <curl/curl.h>
#include <cstdarg>
#include "core/bibliotecaintarziata.h"

namespace {

const BibliotecaIntarziata& curl() {
    static const BibliotecaIntarziata b("libcurl.so.4");
    return b;
}

#define CURL_REAL(nume) BIBLIOTECA_REAL(curl(), nume)

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    CURL_REAL(curl_global_init)
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) {
    CURL_REAL(curl_easy_init)
    return real ? real() : nullptr;
}

void curl_easy_cleanup(CURL* c) {
    CURL_REAL(curl_easy_cleanup)
    if (real) real(c);
}

CURLcode curl_easy_perform(CURL* c) {
    CURL_REAL(curl_easy_perform)
    return real ? real(c) : CURLE_FAILED_INIT;
}

// The one value after the option is read by the option's type, as the library reads it.
CURLcode curl_easy_setopt(CURL* c, CURLoption optiune, ...) {
    CURL_REAL(curl_easy_setopt)
    if (!real) return CURLE_FAILED_INIT;
    va_list a;
    va_start(a, optiune);
    CURLcode r;
    if (optiune < CURLOPTTYPE_OBJECTPOINT)
        r = real(c, optiune, va_arg(a, long));
    else if (optiune < CURLOPTTYPE_OFF_T)
        r = real(c, optiune, va_arg(a, void*));
    else if (optiune < CURLOPTTYPE_BLOB)
        r = real(c, optiune, va_arg(a, curl_off_t));
    else
        r = real(c, optiune, va_arg(a, void*));
    va_end(a);
    return r;
}

// Every information is written through one pointer.
CURLcode curl_easy_getinfo(CURL* c, CURLINFO info, ...) {
    CURL_REAL(curl_easy_getinfo)
    if (!real) return CURLE_FAILED_INIT;
    va_list a;
    va_start(a, info);
    void* p = va_arg(a, void*);
    va_end(a);
    return real(c, info, p);
}

const char* curl_easy_strerror(CURLcode cod) {
    CURL_REAL(curl_easy_strerror)
    return real ? real(cod) : "libcurl nu a putut fi incarcat";
}

curl_mime* curl_mime_init(CURL* c) {
    CURL_REAL(curl_mime_init)
    return real ? real(c) : nullptr;
}

void curl_mime_free(curl_mime* m) {
    CURL_REAL(curl_mime_free)
    if (real) real(m);
}

curl_mimepart* curl_mime_addpart(curl_mime* m) {
    CURL_REAL(curl_mime_addpart)
    return real ? real(m) : nullptr;
}

CURLcode curl_mime_data(curl_mimepart* p, const char* date, size_t marime) {
    CURL_REAL(curl_mime_data)
    return real ? real(p, date, marime) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_encoder(curl_mimepart* p, const char* codare) {
    CURL_REAL(curl_mime_encoder)
    return real ? real(p, codare) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_filedata(curl_mimepart* p, const char* fisier) {
    CURL_REAL(curl_mime_filedata)
    return real ? real(p, fisier) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_filename(curl_mimepart* p, const char* nume) {
    CURL_REAL(curl_mime_filename)
    return real ? real(p, nume) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_type(curl_mimepart* p, const char* tip) {
    CURL_REAL(curl_mime_type)
    return real ? real(p, tip) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_headers(curl_mimepart* p, curl_slist* antete, int preia) {
    CURL_REAL(curl_mime_headers)
    return real ? real(p, antete, preia) : CURLE_FAILED_INIT;
}

curl_slist* curl_slist_append(curl_slist* lista, const char* sir) {
    CURL_REAL(curl_slist_append)
    return real ? real(lista, sir) : nullptr;
}

void curl_slist_free_all(curl_slist* lista) {
    CURL_REAL(curl_slist_free_all)
    if (real) real(lista);
}

}  // extern "C"
