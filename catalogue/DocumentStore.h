// The document store: document keys and loading a node's document.
#pragma once

#include <QByteArray>

namespace catalogue {

// The node text with every small letter turned into its capital by the
// Windows-1251 rules (ё becomes Ё).
QByteArray DocumentKey(QByteArrayView nodeText);

// The document of a node text, its Windows-1251 bytes unchanged. Throws
// platform::Error "Resource <text> not found" when there is none.
QByteArray LoadDocument(QByteArrayView nodeText);

// Whether a document with this key is built in.
bool HasDocument(QByteArrayView key);

} // namespace catalogue
