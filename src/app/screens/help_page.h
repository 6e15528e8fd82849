#pragma once

#include <optional>
#include <string_view>

#include "platform/os/path.h"
#include "platform/os/text.h"

namespace wendomarix {

/// The help page as plain text, for a desktop that has no viewer for it.
struct HelpPage {
  Text title;
  Text text;  ///< Paragraphs are apart by a blank line; lines end with "\r\n".
};

/// Keeps the title, headings, paragraphs and lists of a page of HTML, and drops the rest of its markup and a first
/// heading that repeats the title.
HelpPage ReadHelpPage(std::string_view html);

/// Nothing when the file cannot be read, or is far larger than a help page.
std::optional<HelpPage> LoadHelpPage(const Path& path);

}  // namespace wendomarix
