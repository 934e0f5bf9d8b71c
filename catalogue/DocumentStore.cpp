// The document store: document keys and loading a node's document.
#include "catalogue/DocumentStore.h"

#include "catalogue/DocumentData.h"
#include "platform/Cp1251.h"
#include "platform/Error.h"

#include <algorithm>

namespace catalogue {
namespace {

const data::DocumentEntry *find(QByteArrayView key)
{
    const auto *begin = data::kDocuments;
    const auto *end = data::kDocuments + data::kDocumentCount;
    auto less = [](const data::DocumentEntry &e, QByteArrayView k) {
        return QByteArrayView(e.key, e.keySize).compare(k) < 0;
    };
    const auto *it = std::lower_bound(begin, end, key, less);
    if (it != end && QByteArrayView(it->key, it->keySize) == key) {
        return it;
    }
    return nullptr;
}

} // namespace

QByteArray DocumentKey(QByteArrayView nodeText)
{
    return platform::cp1251::upper(nodeText);
}

bool HasDocument(QByteArrayView key)
{
    return find(key) != nullptr;
}

QByteArray LoadDocument(QByteArrayView nodeText)
{
    const data::DocumentEntry *e = find(DocumentKey(nodeText));
    if (!e) {
        throw platform::Error(QStringLiteral("Resource %1 not found").arg(platform::cp1251::decode(nodeText)));
    }
    return QByteArray(e->bytes, e->size);
}

} // namespace catalogue
