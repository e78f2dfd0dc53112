// Screen and page images as the tests see them: 8-bit RGB pixels, saved as PNG for people to look
// at, read from the PPM files that pdftoppm writes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

struct CColor {
    int r = 0, g = 0, b = 0;
    bool operator==(const CColor&) const = default;
    // Every channel within nTolerance.
    bool Near(const CColor& other, int nTolerance) const;
    std::string Text() const;
};

// Left and top inside, right and bottom just outside.
struct CBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
    CBox Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    CBox Inflate(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    std::string Text() const;
};

class CImage {
public:
    CImage() = default;
    CImage(int nWidth, int nHeight)
        : m_nWidth(nWidth), m_nHeight(nHeight), m_abRgb(nWidth * nHeight * 3) {}

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    bool Empty() const { return m_nWidth == 0 || m_nHeight == 0; }
    CColor At(int x, int y) const;
    void Set(int x, int y, const CColor& color);
    bool operator==(const CImage&) const = default;

    CImage Crop(const CBox& box) const;
    // Pixels inside box (clipped to the image) for which fnTest holds.
    int Count(const CBox& box, const std::function<bool(const CColor&)>& fnTest) const;
    int CountNear(const CBox& box, const CColor& color, int nTolerance) const;

    bool SavePng(const std::string& strPath) const;
    // Binary PPM (P6, maximum 255), as pdftoppm writes it; an empty image when unreadable.
    static CImage LoadPpm(const std::string& strPath);

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint8_t> m_abRgb;
};

}  // namespace e2e
