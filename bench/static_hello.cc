// The floor for starting a C++ program here: linked statically, it prints
// one line, as `senrok --version` does.
#include <iostream>

int main() { std::cout << "hello 1.0.0\n"; }
