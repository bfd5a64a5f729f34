#include "stage/cleanup.h"

namespace stage {

namespace {

// Drops the first character when `test` holds for it.
template <typename Test>
void DropLeading(std::string& sor, Test test) {
  if (!sor.empty() && test(sor[0])) sor.erase(0, 1);
}

}  // namespace

void SorTisztitas(std::string& sor) {
  DropLeading(sor, [](char c) { return c == ' '; });
  DropLeading(sor, [](char c) { return c == '_'; });
  DropLeading(sor, [](char c) { return c == '+'; });
  DropLeading(sor, [](char c) { return c == '[' || c == ']' || c == ' ' || c == ':'; });
}

}  // namespace stage
