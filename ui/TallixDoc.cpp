/*
 * Holds the document's title and path and emits titleChanged after every change, so the caption
 * can follow.
 */
#include "ui/TallixDoc.h"

#include <QFileInfo>

#include "ui/StringTable.h"

namespace tallix {

bool CTallixDoc::OnNewDocument() {
    pathName_.clear();
    title_ = DocumentStringPart(DocStringPart::DocumentName);
    emit titleChanged();
    return true;
}

void CTallixDoc::SetPathName(const QString& path) {
    pathName_ = path;
    // The title keeps only the file name, so "/d/p.sum" gives "p.sum".
    title_ = QFileInfo(path).fileName();
    emit titleChanged();
}

}  // namespace tallix
