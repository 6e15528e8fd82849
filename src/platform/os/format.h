#pragma once

#include <fmt/core.h>

#include <type_traits>

#include "platform/os/text.h"

namespace wendomarix {

/// What the formatter is given for an argument of type T: it works in UTF-8.
template <typename T>
using FormatArgument = std::conditional_t<std::is_convertible_v<const T&, TextView>, std::string, const T&>;

template <typename T>
FormatArgument<T> ToFormatArgument(const T& value) {
  if constexpr (std::is_convertible_v<const T&, TextView>) {
    return ToUtf8(value);
  } else {
    return value;
  }
}

/// `FormatText("{:.1f} {}", 1.5, u"km")` gives u"1.5 km". Numbers never follow the locale.
template <typename... Args>
Text FormatText(fmt::format_string<FormatArgument<Args>...> pattern, const Args&... args) {
  return FromUtf8(fmt::format(pattern, ToFormatArgument(args)...));
}

}  // namespace wendomarix
