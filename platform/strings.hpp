// Package Strings: turning identifier-like images into words.
#pragma once

#include <string>
#include <string_view>

namespace Strings {

// The words of an image such as an error-kind name: underscores count as
// blanks, runs of blanks shrink to one and vanish at both ends, the first
// letter of each word is upper-cased and every other letter lower-cased
// (Latin-1). "END_OF_FILE" gives "End Of File"; "__A__b_" gives "A B".
std::string Words_Of(std::string_view Text);

}  // namespace Strings
