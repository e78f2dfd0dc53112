/*
 * Asks wx's font enumerator about each candidate in turn, so the order of a list is the order of
 * preference. The lists are built on first use and live until the program ends.
 */
#include "platform/wx/fonts.h"

#include <wx/fontenum.h>

namespace platform {

std::string PickFaceName(const std::vector<std::string>& astrCandidates) {
    for (const std::string& strFace : astrCandidates) {
        if (wxFontEnumerator::IsValidFacename(wxString::FromUTF8(strFace))) return strFace;
    }
    return astrCandidates.empty() ? std::string() : astrCandidates.back();
}

const std::vector<std::string>& DigitFaceCandidates() {
    // Debian's fonts-ocr-a names its family "OCRA".
    static const std::vector<std::string> astrFaces{"OCR A Extended", "OCRA", "OCR A",
                                                    "DejaVu Sans Mono"};
    return astrFaces;
}

const std::vector<std::string>& TextFaceCandidates() {
    static const std::vector<std::string> astrFaces{"Comic Sans MS", "Comic Neue", "DejaVu Sans"};
    return astrFaces;
}

std::string DigitFaceName() {
    // Picked on the first call and kept, so a font installed later is not seen until the next
    // start.
    static const std::string strFace = PickFaceName(DigitFaceCandidates());
    return strFace;
}

}  // namespace platform
