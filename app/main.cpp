#include <cstdio>

int main(int argc, char** argv) {
  std::puts("vovida");
  return 0;
}
