// Log texts that the history stage and the local-studies stage both write
// before their items.
#pragma once

#include <string_view>

namespace tortenelmi {

inline constexpr std::string_view kKiirjukEgyben = "Kiirjuk egyben.";
inline constexpr std::string_view kKiirjukAlapjelzetet = "Kiirjuk az alapjelzetet.";
inline constexpr std::string_view kKiirjukFoldrajziElemet = "Kiirjuk a foldrajzi elemet.";

}  // namespace tortenelmi
