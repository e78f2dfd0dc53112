/*
 * Stores RGB pixels row by row, three bytes each, and reads, compares, cuts and counts them by
 * coordinates. Pixels come in through LoadPpm or Set; Crop and Count clip their box to the image
 * and then read through At. SavePng packs the rows with zlib and wraps them in PNG chunks built by
 * the two helpers. Failure shows as an empty image or false, not as an exception thrown here.
 */
#include "tests/e2e/image.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {

bool CColor::Near(const CColor& other, int nTolerance) const {
    return std::abs(r - other.r) <= nTolerance && std::abs(g - other.g) <= nTolerance &&
           std::abs(b - other.b) <= nTolerance;
}

std::string CColor::Text() const {
    return "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
}

std::string CBox::Text() const {
    return "{" + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(right) +
           ", " + std::to_string(bottom) + "}";
}

// Outside the image every channel is -1, a colour no stored pixel can equal, though Near can still
// match it to black at tolerance 1.
CColor CImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return {-1, -1, -1};
    // In an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 3 = 69. The cast makes the whole
    // product size_t, not int.
    const uint8_t* p = &m_abRgb[(static_cast<size_t>(y) * m_nWidth + x) * 3];
    return {p[0], p[1], p[2]};
}

void CImage::Set(int x, int y, const CColor& color) {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
    uint8_t* p = &m_abRgb[(static_cast<size_t>(y) * m_nWidth + x) * 3];
    // The cast keeps the low 8 bits, so 256 is stored as 0 and -1 as 255.
    p[0] = static_cast<uint8_t>(color.r);
    p[1] = static_cast<uint8_t>(color.g);
    p[2] = static_cast<uint8_t>(color.b);
}

CImage CImage::Crop(const CBox& box) const {
    // The result can be smaller than box: {-5, 0, 10, 10} on a 100 by 100 image gives 10 by 10,
    // its (0, 0) being the clipped corner.
    CBox clipped{std::max(0, box.left), std::max(0, box.top), std::min(m_nWidth, box.right),
                 std::min(m_nHeight, box.bottom)};
    if (clipped.Width() <= 0 || clipped.Height() <= 0) return CImage();
    CImage image(clipped.Width(), clipped.Height());
    for (int y = 0; y < clipped.Height(); ++y)
        for (int x = 0; x < clipped.Width(); ++x)
            image.Set(x, y, At(clipped.left + x, clipped.top + y));
    return image;
}

int CImage::Count(const CBox& box, const std::function<bool(const CColor&)>& fnTest) const {
    int nCount = 0;
    // Clipping here keeps At's -1 colour away from fnTest; an empty or inverted box counts 0.
    for (int y = std::max(0, box.top); y < std::min(m_nHeight, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(m_nWidth, box.right); ++x)
            if (fnTest(At(x, y))) ++nCount;
    return nCount;
}

int CImage::CountNear(const CBox& box, const CColor& color, int nTolerance) const {
    return Count(box, [&](const CColor& pixel) { return pixel.Near(color, nTolerance); });
}

namespace {

void PutBigEndian(std::string& str, uint32_t n) {
    for (int nShift = 24; nShift >= 0; nShift -= 8) str += static_cast<char>((n >> nShift) & 0xFF);
}

// The length covers the data alone, the CRC the type and data together. szType must have at least
// four characters.
void PutChunk(std::string& strFile, const char* szType, const std::string& strData) {
    PutBigEndian(strFile, static_cast<uint32_t>(strData.size()));
    std::string strBody = std::string(szType, 4) + strData;
    strFile += strBody;
    PutBigEndian(strFile, static_cast<uint32_t>(crc32(
                              0, reinterpret_cast<const Bytef*>(strBody.data()), strBody.size())));
}

}  // namespace

// An 8-bit RGB PNG without filtering: small enough for screenshots, readable by every viewer.
bool CImage::SavePng(const std::string& strPath) const {
    if (Empty()) return false;
    std::string strRaw;
    strRaw.reserve(static_cast<size_t>(m_nHeight) * (m_nWidth * 3 + 1));
    for (int y = 0; y < m_nHeight; ++y) {
        // Each PNG row starts with its filter type, 0 for none.
        strRaw += '\0';
        strRaw.append(
            reinterpret_cast<const char*>(&m_abRgb[static_cast<size_t>(y) * m_nWidth * 3]),
            static_cast<size_t>(m_nWidth) * 3);
    }
    // nPacked goes in as the buffer's capacity and comes back as the bytes used, hence the resize
    // below.
    uLongf nPacked = compressBound(strRaw.size());
    std::string strPacked(nPacked, '\0');
    if (compress2(reinterpret_cast<Bytef*>(strPacked.data()), &nPacked,
                  reinterpret_cast<const Bytef*>(strRaw.data()), strRaw.size(), 6) != Z_OK)
        return false;
    strPacked.resize(nPacked);

    std::string strHeader;
    PutBigEndian(strHeader, static_cast<uint32_t>(m_nWidth));
    PutBigEndian(strHeader, static_cast<uint32_t>(m_nHeight));
    // The explicit length keeps the zero bytes, which would otherwise end the string.
    strHeader += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    std::string strFile = "\x89PNG\r\n\x1a\n";
    PutChunk(strFile, "IHDR", strHeader);
    PutChunk(strFile, "IDAT", strPacked);
    PutChunk(strFile, "IEND", std::string());
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file.write(strFile.data(), static_cast<std::streamsize>(strFile.size()));
    // Flushing first brings out errors in buffered writes; a failed open also ends up false here.
    return static_cast<bool>(file.flush());
}

CImage CImage::LoadPpm(const std::string& strPath) {
    std::ifstream file(strPath, std::ios::binary);
    std::string strMagic;
    int nWidth = 0, nHeight = 0, nMax = 0;
    file >> strMagic >> nWidth >> nHeight >> nMax;
    if (!file || strMagic != "P6" || nWidth <= 0 || nHeight <= 0 || nMax != 255) return CImage();
    // Exactly one, since the next byte may be a pixel that looks like white space.
    file.get();  // the one white-space character after the header
    CImage image(nWidth, nHeight);
    file.read(reinterpret_cast<char*>(image.m_abRgb.data()),
              static_cast<std::streamsize>(image.m_abRgb.size()));
    // A file with too few pixel bytes fails the read; extra bytes go unnoticed.
    if (!file) return CImage();
    return image;
}

}  // namespace e2e
