#include "tests/e2e/xpm_match.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace e2e {
namespace {

struct CXpm {
    int nWidth = 0, nHeight = 0;
    struct CPoint {
        int x, y;
        CColor color;
    };
    std::vector<CPoint> aOpaque;
};

// The quoted strings of the file in order: header, colours, rows.
std::optional<CXpm> ReadXpm(const std::string& strPath) {
    std::ifstream file(strPath);
    std::vector<std::string> astr;
    for (std::string strLine; std::getline(file, strLine);) {
        size_t nOpen = strLine.find('"'), nClose = strLine.rfind('"');
        if (nOpen != std::string::npos && nClose > nOpen)
            astr.push_back(strLine.substr(nOpen + 1, nClose - nOpen - 1));
    }
    if (astr.empty()) return std::nullopt;
    CXpm xpm;
    int nColors = 0, nChars = 0;
    std::istringstream(astr[0]) >> xpm.nWidth >> xpm.nHeight >> nColors >> nChars;
    if (nChars != 1 || static_cast<int>(astr.size()) < 1 + nColors + xpm.nHeight)
        return std::nullopt;
    std::map<char, std::optional<CColor>> mapColors;
    for (int i = 1; i <= nColors; ++i) {
        const std::string& str = astr[i];
        size_t nHash = str.find('#');
        if (nHash == std::string::npos) {
            mapColors[str[0]] = std::nullopt;  // None: transparent
            continue;
        }
        long n = std::strtol(str.substr(nHash + 1, 6).c_str(), nullptr, 16);
        mapColors[str[0]] = CColor{static_cast<int>((n >> 16) & 0xFF),
                                   static_cast<int>((n >> 8) & 0xFF), static_cast<int>(n & 0xFF)};
    }
    for (int y = 0; y < xpm.nHeight; ++y)
        for (int x = 0; x < xpm.nWidth && x < static_cast<int>(astr[1 + nColors + y].size()); ++x)
            if (const auto& color = mapColors[astr[1 + nColors + y][x]])
                xpm.aOpaque.push_back({x, y, *color});
    return xpm;
}

}  // namespace

std::optional<CBox> FindXpm(const CImage& image, const std::string& strXpmPath, const CBox& area) {
    std::optional<CXpm> xpm = ReadXpm(strXpmPath);
    if (!xpm || xpm->aOpaque.empty()) return std::nullopt;
    for (int y = area.top; y + xpm->nHeight <= area.bottom; ++y)
        for (int x = area.left; x + xpm->nWidth <= area.right; ++x) {
            bool bMatch = true;
            for (const auto& point : xpm->aOpaque)
                if (!image.At(x + point.x, y + point.y).Near(point.color, 12)) {
                    bMatch = false;
                    break;
                }
            if (bMatch) return CBox{x, y, x + xpm->nWidth, y + xpm->nHeight};
        }
    return std::nullopt;
}

}  // namespace e2e
