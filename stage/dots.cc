/*
 * Regroups a notation piece in two passes, the first stripping dots and the second counting what
 * is left.
 */
#include "stage/dots.h"

namespace stage {

std::string PontokatAthelyezo(StageContext& ctx, std::string_view pontos) {
  ctx.Log("A pontokat athelyezo szubrutin.");

  // PontTorles
  std::string pont_nelkul;
  pont_nelkul.reserve(pontos.size());
  for (char c : pontos) {
    ctx.Poll();
    if (c != '.') pont_nelkul += c;
  }

  // PontCsoportositas
  std::string pontozott;
  pontozott.reserve(pont_nelkul.size() + pont_nelkul.size() / 3);
  for (size_t i = 1; i <= pont_nelkul.size(); ++i) {
    ctx.Poll();
    pontozott += pont_nelkul[i - 1];
    if (i % 3 == 0) pontozott += '.';
  }
  // Three characters, "621", leave the loop as "621."; a length divisible by three always ends in
  // a dot.
  if (!pontozott.empty() && pontozott.back() == '.') pontozott.pop_back();
  return pontozott;
}

}  // namespace stage
