/*
 * Copies a window's client area through a memory bitmap into an array of 0xRRGGBB values, once, in
 * the constructor. At looks colours up in that array, and Save reads it through At to write the
 * file. Neither goes back to the window, so later painting does not change a picture already
 * taken.
 */
#include "Screenshot.h"

#include <cstdio>

Screenshot::Screenshot(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    pixels.resize(std::size_t(width) * std::size_t(height));

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    // A negative height puts the top row first, so the copied pixels already lie in the order At
    // indexes.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC windowDc = GetDC(window);
    const HDC memoryDc = CreateCompatibleDC(windowDc);
    const HBITMAP bitmap = CreateDIBSection(windowDc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memoryDc, bitmap);
    // A mirrored window's picture as the screen shows it, not flipped back by the copy.
    BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY | NOMIRRORBITMAP);
    // GDI may still hold the copy in its batch; it must be carried out before the bits are read
    // directly.
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The fourth byte of a 32-bit pixel carries no colour; cleared, it cannot make equal
        // colours compare unequal.
        pixels[i] = source[i] & 0xFFFFFF;
    }
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memoryDc, previous);
    DeleteObject(bitmap);
    DeleteDC(memoryDc);
    ReleaseDC(window, windowDc);
}

std::uint32_t Screenshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return pixels.empty() ? 0 : pixels[0];
    }
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

bool Screenshot::Save(const std::wstring& path) const {
    // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + DWORD(rowBytes) * DWORD(height);
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height; // bottom row first, as bitmap files keep them
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::FILE* out = _wfopen(path.c_str(), L"wb");
    if (out == nullptr) {
        return false;
    }
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info, sizeof info, 1, out);
    std::vector<unsigned char> row(std::size_t(rowBytes), 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = At(x, y);
            // The file keeps each pixel as blue, green, red; the padding after the last one stays
            // zero.
            row[std::size_t(x) * 3] = colour & 0xFF;
            row[std::size_t(x) * 3 + 1] = (colour >> 8) & 0xFF;
            row[std::size_t(x) * 3 + 2] = (colour >> 16) & 0xFF;
        }
        std::fwrite(row.data(), row.size(), 1, out);
    }
    return std::fclose(out) == 0;
}
