#include <cstdio>

#include "GameTypes.h"

int main() {
  BindGameTypes();
  std::puts("emberline");
  return 0;
}
