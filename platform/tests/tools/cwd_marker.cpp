// Stands for a program of the suite: proves it ran by writing
// "started.txt" in its current folder.
#include <fstream>

int main() {
  std::ofstream("started.txt") << "started\n";
  return 0;
}
