#include "cli/explain_json.h"

#include <cstdio>
#include <vector>

#include "engine/candidate_masks.h"
#include "explain/step_text.h"

namespace cli {
namespace {

// Tenths as a decimal: 71 is "7.1".
std::string Tenths(int n) { return std::to_string(n / 10) + "." + std::to_string(n % 10); }

std::string Cell(int nCell) {
    return std::to_string(engine::RowOf(nCell) + 1) + "," + std::to_string(engine::ColOf(nCell) + 1);
}

std::string Cand(int nCell, int nDigit) { return "[" + Cell(nCell) + "," + std::to_string(nDigit) + "]"; }

std::string JsonCandidates(const std::vector<explain::CCandidate>& list) {
    std::string out = "[";
    for (const explain::CCandidate& c : list) {
        if (out.size() > 1) out += ",";
        out += Cand(c.nCell, c.nDigit);
    }
    return out + "]";
}

std::string Ids(const std::vector<int>& ids) {
    std::string out = "[";
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
    return out + "]";
}

std::string Unit(int nUnit) {
    const char* aszKind[] = {"row", "column", "box"};
    return "{\"kind\":\"" + std::string(aszKind[nUnit / 9]) + "\",\"index\":" + std::to_string(nUnit % 9 + 1) + "}";
}

const char* RoleName(explain::ERole eRole) {
    switch (eRole) {
    case explain::ERole::DEFINING:
        return "pattern";
    case explain::ERole::FIN:
        return "fin";
    case explain::ERole::PIVOT:
        return "pivot";
    case explain::ERole::PINCER:
        return "pincer";
    case explain::ERole::COLOUR_A:
        return "colour A";
    case explain::ERole::COLOUR_B:
        return "colour B";
    }
    return "";
}

bool IsChainStep(const explain::CStep& step) {
    using explain::ETechnique;
    switch (step.eTechnique) {
    case ETechnique::X_CHAIN:
    case ETechnique::XY_CHAIN:
    case ETechnique::AIC:
    case ETechnique::GROUPED_AIC:
    case ETechnique::REMOTE_PAIR:
        return true;
    default:
        return false;
    }
}

// An alternating chain as nodes, each following from the one before; the first is the one the
// chain is read from.
std::string ChainNodes(const explain::CChain& chain) {
    std::string out;
    for (size_t i = 0; i < chain.nodes.size(); ++i) {
        const explain::CChainNode& node = chain.nodes[i];
        out += i ? "," : "";
        out += "{\"id\":" + std::to_string(i) + ",";
        if (node.cells.Several()) {
            out += "\"cands\":[";
            bool bFirst = true;
            for (int c : node.cells) {
                out += (bFirst ? "" : ",") + Cand(c, node.nDigit);
                bFirst = false;
            }
            out += "]";
        } else {
            out += "\"cand\":" + Cand(node.cells.First(), node.nDigit);
        }
        out += std::string(",\"value\":\"") + (node.bOn ? "on" : "off") + "\"";
        out += i ? ",\"because\":[" + std::to_string(i - 1) + "]}" : ",\"assume\":true,\"because\":[]}";
    }
    return out;
}

std::string ProofNodes(const explain::CProof& proof) {
    std::string out;
    for (size_t i = 0; i < proof.nodes.size(); ++i) {
        const explain::CProofNode& node = proof.nodes[i];
        out += i ? "," : "";
        out += "{\"id\":" + std::to_string(i) + ",\"cand\":" + Cand(node.cand.nCell, node.cand.nDigit) +
               ",\"value\":\"" + (node.bOn ? "on" : "off") + "\"";
        if (node.bAssume) out += ",\"assume\":true";
        if (node.nInner >= 0) out += ",\"inner\":" + std::to_string(node.nInner);
        out += ",\"because\":" + Ids(node.because) + "}";
    }
    return out;
}

std::string Clash(const explain::CClash& clash) {
    switch (clash.eKind) {
    case explain::EClash::CELL:
        return "{\"kind\":\"cell\",\"cell\":[" + Cell(clash.nCell) + "],\"nodes\":" + Ids(clash.nodes) + "}";
    case explain::EClash::UNIT:
    case explain::EClash::TWICE:
        return std::string("{\"kind\":\"") + (clash.eKind == explain::EClash::UNIT ? "unit" : "twice") +
               "\",\"unit\":" + Unit(clash.nUnit) + ",\"digit\":" + std::to_string(clash.nDigit) +
               ",\"nodes\":" + Ids(clash.nodes) + "}";
    case explain::EClash::NONE:
        break;
    }
    return "null";
}

std::string Evidence(const explain::CStep& step) {
    std::string strUnits, strCells, strCands;
    for (const explain::CUnitMark& u : step.units) {
        std::string s = Unit(u.nUnit);
        s.pop_back();
        strUnits += (strUnits.empty() ? "" : ",") + s + ",\"role\":\"" +
                    (u.eRole == explain::EUnitRole::BASE ? "base" : "cover") + "\"}";
    }
    for (const explain::CMark& m : step.marks) {
        std::string& out = m.nDigit ? strCands : strCells;
        out += out.empty() ? "" : ",";
        out += m.nDigit ? "{\"cand\":" + Cand(m.nCell, m.nDigit) : "{\"cell\":[" + Cell(m.nCell) + "]";
        out += ",\"role\":\"" + std::string(RoleName(m.eRole)) + "\"}";
    }
    std::string out = "{\"units\":[" + strUnits + "],\"cells\":[" + strCells + "],\"candidates\":[" + strCands + "]";
    if (explain::FamilyOf(step) == explain::EFamily::FORCING) {
        out += ",\"nodes\":[" + ProofNodes(step.proof) + "]";
        if (step.proof.clash.eKind != explain::EClash::NONE) out += ",\"clash\":" + Clash(step.proof.clash);
        if (!step.proof.inner.empty()) {
            out += ",\"inner\":[";
            for (size_t i = 0; i < step.proof.inner.size(); ++i) out += (i ? "," : "") + JsonStep(step.proof.inner[i]);
            out += "]";
        }
    } else if (IsChainStep(step) && !step.chains.empty()) {
        out += ",\"nodes\":[" + ChainNodes(step.chains[0]) + "]";
    }
    return out + "}";
}

}  // namespace

std::string JsonString(const std::string& str) {
    std::string out = "\"";
    for (char ch : str) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char sz[8];
            std::snprintf(sz, sizeof sz, "\\u%04x", ch);
            out += sz;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string JsonStep(const explain::CStep& step) {
    return "{\"technique\":" + JsonString(std::string(explain::TechniqueName(step.eTechnique))) +
           ",\"family\":" + JsonString(std::string(explain::FamilyName(explain::FamilyOf(step)))) +
           ",\"difficulty\":" + Tenths(step.nDifficulty) + ",\"place\":" + JsonCandidates(step.place) +
           ",\"eliminate\":" + JsonCandidates(step.eliminate) + ",\"text\":" + JsonString(explain::Sentence(step)) +
           ",\"evidence\":" + Evidence(step) + "}";
}

}  // namespace cli
