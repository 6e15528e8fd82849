#pragma once

#include <string_view>

#include "platform/os/text.h"

namespace wendomarix {

/// The code page of every 8-bit text of the current map and of the interface package: 1252 until a map is opened.
int GetMapCodePage();
void SetMapCodePage(int code_page);

/// The bytes, read in the map code page.
Text DecodeMapText(std::string_view bytes);

}  // namespace wendomarix
