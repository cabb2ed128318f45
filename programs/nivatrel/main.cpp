// Nivatrel, the sentence-construction program of the suite. The launcher
// starts it with the pupil's start record, or the teacher's settings
// record, on the suite's clipboard.
#include "form1.h"

#include "common/programme.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Nivatrel"),
      .copieUnique = {},
      .passeLaMain = {},
      .appelé = {},
      .prépare = {},
      .formulaireDépart = [] { return std::make_unique<nivatrel::Form1>(); },
  });
}
