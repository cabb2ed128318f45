// Pradune, the logic-games program of the suite. The launcher starts it with
// the pupil's start record on the suite's clipboard.
#include "pradune1.h"

#include "common/programme.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Pradune"),
      .formulaireDépart = [] { return std::make_unique<pradune::Pradune1>(); },
  });
}
