#pragma once
#include <QString>
#include <functional>
#include "documents/documentcompus.h"
#include "editor/frmEditorAntet.h"
#include "editor/frmEditorGrila.h"

namespace editor {

// How a stored document comes into the editor.
struct FelIncarcare {
    bool storn = false;    // a reversal: a new document of today, in the series the kind proposes
    bool automat = false;  // the document list's reversal, registering itself
    qint32 numar = 0;      // the number it shows
};

// The load's piece: a stored document (as `modIncarcare::citesteDocument` reads it) shown in a header and
// lines, which a test builds alone. The editor runs the kind's layout and its rules around it.
class IncarcareEditor {
public:
    IncarcareEditor(AntetEditor& antet, LiniiEditor& linii) : m_antet(antet), m_linii(linii) {}

    // The editor's kind of a stored document.
    static compus::Tip tip(const compus::DocumentCompus& d);
    // The header shows the document's: what is not stored (the VAT-on-collection box), a payment mode no
    // longer offered and the e-mail template of a document that is no template stay as the header has them.
    void arataAntet(const compus::DocumentCompus& d, const FelIncarcare& fel);
    // The lines replace the editor's; none stored leaves them. `idProdusDupaCod`: the catalogue id of a
    // code, -1 when it is not there. False when nothing was shown.
    bool arataLinii(const compus::DocumentCompus& d, bool storn, bool platitor,
                    const std::function<int(const QString&)>& idProdusDupaCod);

private:
    AntetEditor& m_antet;
    LiniiEditor& m_linii;
};

}  // namespace editor
