#pragma once
// A Nivatrel test: the newer programs' test folder with the story texts,
// lexicon and pictures, and the run state reset.
#include "etat.h"
#include "form1.h"

#include "programtest.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace nivatrel::test {

using testing_support::kAutreSection;

class NivatrelTest : public testing_support::ProgrammeTest<Form1> {
protected:
  NivatrelTest()
      : ProgrammeTest({"iconesvt.bmp", "iconesfl.bmp", "imagestx.bmp", "imagesb.pdn", "datatx.krt", "lexique.krt"}) {}
  void remetÀZéro() override { état().reset(); }
};

} // namespace nivatrel::test
