// JSON text as scene and build files hold it: reading a whole file with every fault
// turned into a DataError, and a short form of any value for error messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/data/registry.h"

namespace engine {

// Parses the whole text with the JSON library. Throws DataError("malformed JSON: ...")
// for bad syntax and for a number beyond the range of a double, which the library
// reports as another kind of fault.
Json parseJsonText(std::string_view text);

// Takes a value apart, leaving null: children before their parents, which costs a
// fraction of the library's own destructor (that one moves every value of a tree onto
// a stack of its own, so that no depth of nesting can exhaust the call stack). Past a
// depth far beyond any scene's, the rest is left to the library.
void releaseJson(Json& value);

// The value as JSON text, cut to at most `maxChars` characters ("..." marks the cut).
// Works on values nested to any depth: it never walks deeper than it prints.
std::string shortJson(const Json& value, std::size_t maxChars = 40);

}  // namespace engine
