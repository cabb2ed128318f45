#pragma once
// A crossing-game test: the newer programs' test folder with the story
// texts and pictures, and the run state reset.
#include "etat.h"
#include "form1.h"

#include "programtest.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zovurazer::test {

using testing_support::kAutreSection;

class ZovurazerTest : public testing_support::ProgrammeTest<Form1> {
protected:
  ZovurazerTest()
      : ProgrammeTest({"iconesvt.bmp", "iconesfl.bmp", "imagestx.bmp", "datatx.krt", "lexique.krt"}) {}
  void remetÀZéro() override { état().reset(); }
};

} // namespace zovurazer::test
