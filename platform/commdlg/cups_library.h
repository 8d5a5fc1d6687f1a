// libcups, loaded the first time a printer is looked for rather than linked: the library and
// what it brings with it (TLS, Kerberos, DNS-SD) cost every start a few milliseconds and a few
// megabytes, and most sessions never print. Without the library only "PDF file" is offered.
#pragma once
#include <cups/cups.h>

namespace platform::commdlg {

struct CupsLibrary {
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::httpConnect2) http_connect;
    decltype(&::httpSetTimeout) http_set_timeout;
    decltype(&::httpGetFd) http_get_fd;
    decltype(&::httpClose) http_close;
    decltype(&::cupsGetDests2) get_dests;
    decltype(&::cupsGetNamedDest) get_named_dest;
    decltype(&::cupsFreeDests) free_dests;
    decltype(&::cupsGetOption) get_option;
    decltype(&::cupsConnectDest) connect_dest;
    decltype(&::cupsCopyDestInfo) copy_dest_info;
    decltype(&::cupsFreeDestInfo) free_dest_info;
    decltype(&::cupsFindDestDefault) find_dest_default;
    decltype(&::ippGetString) ipp_get_string;
    decltype(&::cupsGetDestMediaByName) get_dest_media_by_name;
    decltype(&::cupsGetDestMediaDefault) get_dest_media_default;
    decltype(&::cupsCreateDestJob) create_dest_job;
    decltype(&::cupsStartDestDocument) start_dest_document;
    decltype(&::cupsWriteRequestData) write_request_data;
    decltype(&::cupsFinishDestDocument) finish_dest_document;
    decltype(&::cupsCancelDestJob) cancel_dest_job;
};

// The library's calls, loaded once; null when libcups is not installed or lacks one of them.
const CupsLibrary* cups_library();

} // namespace platform::commdlg
