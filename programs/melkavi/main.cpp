// Melkavi, the spelling course of the suite. The launcher starts it with the
// pupil's start record (or the teacher's settings record) on the clipboard.
#include "shell/melkavi1.h"

#include "common/programme.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Melkavi"),
      .formulaireDépart = [] { return std::make_unique<melkavi::Melkavi1>(); },
  });
}
