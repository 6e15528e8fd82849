/*
 * Keeps one process-wide code page number, which the setter replaces and each later decoding of
 * map bytes reads.
 */
#include "foundation/map_code_page.h"

#include "platform/os/code_page.h"

namespace wendomarix {
namespace {

int map_code_page = kDefaultCodePage;

}  // namespace

int GetMapCodePage() { return map_code_page; }

void SetMapCodePage(int code_page) { map_code_page = code_page; }

Text DecodeMapText(std::string_view bytes) { return DecodeCodePage(bytes, map_code_page); }

}  // namespace wendomarix
