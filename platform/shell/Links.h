#pragma once

#include <QString>

class QUrl;

namespace Links {

// True for the links the program hands to the desktop: http and https addresses with a host, and
// "mailto:" with one plain address (no header fields, which could add recipients or attachments).
bool isOpenable(const QString& link);

// The URL of an openable link (a bare "www." address taken as http), or an empty URL.
QUrl toUrl(const QString& link);

} // namespace Links
