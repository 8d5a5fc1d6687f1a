/*
 * Opens the CUPS client library at run time and fills one table with the addresses of its
 * functions, which callers get complete or not at all. The first call of cups_library() does the
 * loading, and later calls return the same pointer.
 */
#include "commdlg/cups_library.h"
#include <dlfcn.h>

namespace platform::commdlg {

namespace {

// The cast takes its type from the field and checks nothing, so name must be the function that
// field was declared from.
template <typename Function> bool find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

const CupsLibrary* load() {
    // Never closed: the calls stay valid for the whole run.
    void* so = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!so) return nullptr;
    static CupsLibrary cups {};
    // Stops at the first missing symbol. A field added to the struct needs its own find here, or
    // it stays null while ok is true.
    bool ok = find(so, "cupsServer", cups.server) && find(so, "ippPort", cups.port) &&
              find(so, "cupsEncryption", cups.encryption) && find(so, "httpConnect2", cups.http_connect) &&
              find(so, "httpSetTimeout", cups.http_set_timeout) && find(so, "httpGetFd", cups.http_get_fd) &&
              find(so, "httpClose", cups.http_close) && find(so, "cupsGetDests2", cups.get_dests) &&
              find(so, "cupsGetNamedDest", cups.get_named_dest) &&
              find(so, "cupsFreeDests", cups.free_dests) && find(so, "cupsGetOption", cups.get_option) &&
              find(so, "cupsConnectDest", cups.connect_dest) &&
              find(so, "cupsCopyDestInfo", cups.copy_dest_info) &&
              find(so, "cupsFreeDestInfo", cups.free_dest_info) &&
              find(so, "cupsFindDestDefault", cups.find_dest_default) &&
              find(so, "ippGetString", cups.ipp_get_string) &&
              find(so, "cupsGetDestMediaByName", cups.get_dest_media_by_name) &&
              find(so, "cupsGetDestMediaDefault", cups.get_dest_media_default) &&
              find(so, "cupsCreateDestJob", cups.create_dest_job) &&
              find(so, "cupsStartDestDocument", cups.start_dest_document) &&
              find(so, "cupsWriteRequestData", cups.write_request_data) &&
              find(so, "cupsFinishDestDocument", cups.finish_dest_document) &&
              find(so, "cupsCancelDestJob", cups.cancel_dest_job);
    return ok ? &cups : nullptr;
}

} // namespace

const CupsLibrary* cups_library() {
    // Initialised once, even when threads race for it. A null result is kept too, so a failed load
    // is not tried again in this run.
    static const CupsLibrary* library = load();
    return library;
}

} // namespace platform::commdlg
