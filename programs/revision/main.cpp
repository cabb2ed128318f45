// The revision builder of the suite. The launcher starts it with the pupil's
// start record, or with the settings record of a class, on the suite's
// clipboard.
#include "revisio1.h"

#include "common/programme.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Vezuvevo"),
      .formulaireDépart = [] { return std::make_unique<revision::Revisio1>(); },
  });
}
