#pragma once

#include "bench/arguments.h"

// Each command calls the program's own code and prints CSV with a header. It reports a failure by throwing.

namespace wendomarix::bench {

/// Locates each address: as typed, through the lists of the address screen, or at the nearest point of its street.
void Addresses(Arguments& arguments);

/// Lists the cities and zips with their street counts and centres, and each street with its count of cities and zips.
void Areas(Arguments& arguments);

/// Writes that many vCards of 150 KB with a folded photo, one a file, and one more with a name of 200,000 letters.
void Cards(Arguments& arguments);

/// Times reading the vCards of a folder as the contacts screen reads them.
void Contacts(Arguments& arguments);

/// Drives the route of each pair of points in the whole program, and times its ticks.
void Drive(Arguments& arguments);

/// Decodes the fixes in a capture of a receiver's bytes.
void Gps(Arguments& arguments);

/// Puts each fix of a trace on a road, and times that step.
void Match(Arguments& arguments);

/// Writes an OpenStreetMap file of a square grid of streets, with main roads every so often, for maps of any size.
void Grid(Arguments& arguments);

/// Times random route requests with their maneuvers, and measures the heap that each takes, beside the map's size.
void Growth(Arguments& arguments);

/// Times opening the map, and the searches near points beside its roads.
void Queries(Arguments& arguments);

/// Snaps, routes and builds the maneuvers for each pair of points, times the search against a textbook one, and gives
/// the cost of the best route beside the route's.
void Routes(Arguments& arguments);

/// Times the start of the whole program, and measures what it takes while it idles.
void Start(Arguments& arguments);

/// Times a frame of the map that is drawn anew and one after a small move, and saves the picture.
void Frame(Arguments& arguments);

}  // namespace wendomarix::bench
