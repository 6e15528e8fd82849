#pragma once

namespace wendomarix {

/// The code page of the 8-bit texts in map, POI and interface files. It is 1252 until a map is opened.
int GetMapCodePage();
void SetMapCodePage(int code_page);

}  // namespace wendomarix
