// `JelzetvegKereso`: the end search of the history and local-studies stages.
// It walks the notation one character at a time, polling the keyboard at
// every position, logs every terminator it meets and stops at the first one
// that ends the main-table number. Nothing it finds is passed on but what the
// history stage's hyphen branch does at each hyphen.
#pragma once

#include <functional>
#include <string_view>

#include "stage/context.h"

namespace tortenelmi {

// The two stages run the same search; they differ in its first location
// text and in the hyphen row, which only the history stage tests.
enum class SearchForm {
  kHistory,       // "-" runs the hyphen branch and the search goes on
  kLocalStudies,  // "-" is passed over without a log line
};

// Called with the position of every hyphen met before an end row.
using HyphenBranch = std::function<void(long position)>;

// Searches `sor` to its first end row or to its last position. In the
// history form `at_hyphen` runs at every hyphen; the local-studies form
// never calls it.
void JelzetvegKereso(stage::StageContext& ctx, std::string_view sor, SearchForm form,
                     const HyphenBranch& at_hyphen = nullptr);

}  // namespace tortenelmi
