// Sarvin, the word-problems program of the suite. The launcher starts it
// with the pupil's start record, or the teacher's settings record, on the
// suite's clipboard.
#include "sarvin1.h"

#include "common/programme.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Sarvin"),
      .formulaireDépart = [] { return std::make_unique<sarvin::Sarvin1>(); },
  });
}
