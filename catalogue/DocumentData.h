// The built-in document table generated at build time.
#pragma once

// The compiled-in data, generated at build time from data/.
namespace catalogue::data {

struct DocumentEntry {
    const char *key;
    int keySize;
    const char *bytes;
    int size;
};

// The catalogue: one node a line (LF), a tab per level, an optional tab and
// selected-picture index after the text. Windows-1251.
extern const char kCatalogue[];
extern const int kCatalogueSize;

// Sorted by key bytes.
extern const DocumentEntry kDocuments[];
extern const int kDocumentCount;

} // namespace catalogue::data
