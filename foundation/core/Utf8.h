#pragma once
// Reading UTF-8 as SQLite stores it, without a QString in between: for code that walks tens of
// thousands of stored texts per command.

namespace core {

// The code point starting at b (before e); b moves past it. Sequences are not validated: a byte
// that starts none, or a sequence cut short by e, stands for itself.
inline char32_t nastepnyZnakUtf8(const unsigned char*& b, const unsigned char* e)
{
    char32_t z = *b;
    int dl = 1;
    if (z >= 0xF0 && e - b >= 4) {
        z = ((z & 0x07) << 18) | ((b[1] & 0x3F) << 12) | ((b[2] & 0x3F) << 6) | (b[3] & 0x3F);
        dl = 4;
    } else if (z >= 0xE0 && e - b >= 3) {
        z = ((z & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
        dl = 3;
    } else if (z >= 0xC0 && e - b >= 2) {
        z = ((z & 0x1F) << 6) | (b[1] & 0x3F);
        dl = 2;
    }
    b += dl;
    return z;
}

} // namespace core
