/*
 * Records what the program shows and plays, and swaps the whole set of fakes in and out through
 * Install.
 */
#include "platform/fakes/recording_services.h"

namespace platform::fakes {

int CRecordingMessageBox::Show(const std::string& strText, const std::string& strCaption,
                               unsigned nType, unsigned nHelpContext) {
    shown.push_back({strText, strCaption, nType, nHelpContext});
    if (!answers.empty()) {
        int nAnswer = answers.front();
        answers.pop_front();
        return nAnswer;
    }
    // The mask keeps only the button type, so icon flags in nType do not hide a Yes/No box.
    return (nType & 0xF) == MB_YESNO ? IDYES : IDOK;
}

std::vector<std::string> CRecordingMessageBox::Texts() const {
    std::vector<std::string> texts;
    for (const ShownBox& box : shown) texts.push_back(box.strText);
    return texts;
}

std::vector<int> CRecordingSound::Waves() const {
    std::vector<int> waves;
    for (const PlayedSound& sound : played)
        if (sound.nResource != 0) waves.push_back(sound.nResource);
    return waves;
}

// m_previous is declared after the fakes, so they are fully constructed before Install receives
// their addresses.
CFakePlatform::CFakePlatform()
    : m_previous(Install(Services{&messageBox, &sound, &shell, &clock, &ui})) {}

CFakePlatform::~CFakePlatform() { Install(m_previous); }

}  // namespace platform::fakes
