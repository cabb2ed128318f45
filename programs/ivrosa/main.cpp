// Ivrosa, the mental-arithmetic program of the suite. The launcher starts it
// with the pupil's start record, or the teacher's settings record, on the
// suite's clipboard.
#include "ivrosa1.h"

#include "common/programme.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Ivrosa"),
      .copieUnique = {},
      .passeLaMain = {},
      .appelé = {},
      .prépare = {},
      .formulaireDépart = [] { return std::make_unique<ivrosa::Ivrosa1>(); },
  });
}
