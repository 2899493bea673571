/*
 * Joins byte pairs into UTF-16 units and converts them to an AnsiString.
 */
#include "designide/Utf16Resource.h"

#include <string>

std::optional<AnsiString> Utf16ResourceText(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // Low byte first: 0x41 0x00 gives 0x0041. The unsigned casts prevent sign extension.
        auto unit =
            static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit == u'\0') break;
        units += unit;
    }
    return WideString(std::move(units)).ToAnsi();
}
