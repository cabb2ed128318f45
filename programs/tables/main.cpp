// The times-tables course of the suite. The launcher starts it with the
// pupil's start record, or with the settings record of a class, on the
// suite's clipboard.
#include "zozodu1.h"

#include "common/programme.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Duzaze"),
      .copieUnique = {},
      .passeLaMain = {},
      .appelé = {},
      .prépare = {},
      .formulaireDépart = [] { return std::make_unique<tables::Zozodu1>(); },
  });
}
