/*
 * Turns the builder's arguments into a finished map folder and an exit status. The arguments
 * become one command, whose input is read, built into a map in memory and written out, before the
 * counts are printed. Parsing ends before any reading starts, so a mistyped option fails at once.
 * Errors travel up as exceptions to RunMapBuild, which prints one line for them and returns the
 * failing status.
 */
#include "mapbuild/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <new>
#include <ostream>

#include "mapbuild/build_error.h"
#include "mapbuild/map_folder.h"
#include "mapbuild/source/osm_reader.h"

namespace wendomarix::mapbuild {
namespace {

// The defaults named here are plain text. Parse leaves an option that is not given at its value in
// BuildOptions, so the two must be changed together.
constexpr std::string_view kHelp = R"(Usage: wendomarix-mapbuild INPUT MAP_FOLDER [options]

Makes a Wendomarix map from OpenStreetMap data (.osm, .osm.gz or .osm.pbf).

  --title TEXT    the map's name below the list of maps, which shows the folders' names, and the city of streets
                  without one (default: the input's name)
  --left-hand     traffic keeps to the left
  --code-page N   the code page of the names: 1250 to 1258 or 874 (default: 1252)
  --backbone      add a coarse graph of the main roads: routes found faster, but some longer than the best
  --address-order number-first|street-first
                  how the addresses of points of interest are written (default: as in their country)
  --help          show this text
)";

struct Command {
  std::string input;
  Path folder;
  BuildOptions options;
};

int ParseCodePage(std::string_view text) {
  int code_page = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), code_page).ptr;
  // Comparing with the end rejects trailing characters, as in "1252x". An empty text or a number
  // too large for an int leaves 0 and passes that test, so the second condition has to decide on
  // it.
  if (end != text.data() + text.size() || !IsSupportedCodePage(code_page)) {
    throw BuildError("unknown code page " + std::string(text));
  }
  return code_page;
}

AddressOrder ParseAddressOrder(std::string_view text) {
  if (text == "number-first") return AddressOrder::kNumberFirst;
  if (text == "street-first") return AddressOrder::kStreetFirst;
  throw BuildError("unknown address order " + std::string(text) + "; see --help");
}

/// "maps/porto.osm.pbf" gives "porto".
std::string DefaultTitle(Path input) {
  while (input.extension() == ".osm" || input.extension() == ".pbf" || input.extension() == ".gz") input = input.stem();
  // An input with none of these extensions skips the loop and still has its folder, which goes
  // here: "maps/porto.xml" gives "porto.xml".
  return input.filename().string();
}

Command Parse(std::span<const std::string> arguments) {
  BuildOptions options;
  std::optional<std::string> title;
  std::vector<std::string> paths;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moves the loop's own index, so the value is not read again as an option or a path: "--title
    // --left-hand" sets the title to "--left-hand". `argument` still refers to the option, which
    // the error names.
    const auto value = [&] {
      if (++i == arguments.size()) throw BuildError(argument + " needs a value");
      return arguments[i];
    };
    if (argument == "--title") {
      title = value();
    } else if (argument == "--code-page") {
      options.code_page = ParseCodePage(value());
    } else if (argument == "--left-hand") {
      options.driving_side = DrivingSide::kLeft;
    } else if (argument == "--address-order") {
      options.address_order = ParseAddressOrder(value());
    } else if (argument == "--backbone") {
      options.with_backbone = true;
    } else if (argument.starts_with('-')) {
      // Tested after the known options, so whatever else starts with a dash ends here. An input
      // file named that way needs a folder before it, as in "./-porto.osm".
      throw BuildError("unknown option " + argument + "; see --help");
    } else {
      paths.push_back(argument);
    }
  }
  if (paths.size() != 2 || paths[0].empty() || paths[1].empty()) {
    throw BuildError("expected an input file and a map folder; see --help");
  }
  // The last --title wins. Only a missing option falls back to the input's name, as the optional
  // tells that apart from an empty title.
  options.title = title.value_or(DefaultTitle(paths[0]));
  return {paths[0], paths[1], options};
}

void Report(const BuildCounts& counts, std::ostream& out) {
  out << "\nWritten:\n"
      << "  " << counts.links << " links, " << counts.routable_links << " of them routable, " << counts.mended_levels
      << " moved to another level\n"
      << "  " << counts.roundabouts << " roundabouts, " << counts.exits << " named exits\n"
      << "  " << counts.cities << " cities, " << counts.zips << " zips, " << counts.streets << " streets, "
      << counts.houses << " house numbers\n"
      << "  " << counts.features << " lines and areas\n"
      << "  " << counts.pois << " points of interest\n"
      << "Left out:\n"
      << "  " << counts.island_links << " links from routing, as they are cut off from the other roads\n"
      << "  " << counts.left_out_houses << " house numbers that are not numeric or far from their street\n"
      << "  parts of " << counts.cut_ways << " ways whose nodes are missing\n";
}

void Run(const Command& command, std::ostream& out) {
  // std::endl flushes, so a stage shows while its long step still runs, even when the output goes
  // to a pipe.
  const auto show = [&out](std::string_view stage) { out << stage << std::endl; };
  show("Reading " + command.input);
  const BuiltMap map = BuildMap(ReadOsmFile(command.input), command.options, show);
  show("Writing " + command.folder.string());
  WriteMapFolder(command.folder, map.files);
  Report(map.counts, out);
}

}  // namespace

int RunMapBuild(std::span<const std::string> arguments, std::ostream& out, std::ostream& errors) {
  // Looked for before parsing, so --help wins wherever it stands, even next to faulty arguments.
  if (std::ranges::count(arguments, "--help") > 0) {
    out << kHelp;
    return EXIT_SUCCESS;
  }
  // The handlers go from special to general. BuildError and std::bad_alloc both derive from
  // std::exception, whose handler would swallow their texts if it came first.
  try {
    Run(Parse(arguments), out);
    return EXIT_SUCCESS;
  } catch (const BuildError& error) {
    errors << "wendomarix-mapbuild: " << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    errors << "wendomarix-mapbuild: there is not enough memory to build a map of this input\n";
  } catch (const std::exception&) {
    // Any other text would be a library's, which tells the user nothing about the input.
    errors << "wendomarix-mapbuild: the builder met a fault in this input that it cannot name\n";
  }
  return EXIT_FAILURE;
}

}  // namespace wendomarix::mapbuild
