#pragma once

#include <string>
#include <string_view>

#include "platform/os/text.h"

namespace wendomarix {

/// Western European. Any code page that is not supported is read as this one.
inline constexpr int kDefaultCodePage = 1252;

/// True for 1250 to 1258 and 874.
bool IsSupportedCodePage(int code_page);

/// One unit for each byte. A byte that the code page leaves undefined keeps its value.
Text DecodeCodePage(std::string_view bytes, int code_page);

/// Characters that the code page lacks are transliterated ("ł" gives "l" in 1252), and failing that become "?".
std::string EncodeCodePage(TextView text, int code_page);

}  // namespace wendomarix
