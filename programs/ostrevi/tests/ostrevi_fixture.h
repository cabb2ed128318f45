#pragma once
// A find-the-tense test: the newer programs' test folder with the shipped
// sentences and pictures, and the run state reset.
#include "etat.h"
#include "form1.h"

#include "programtest.h"

namespace ostrevi::test {

using testing_support::kAutreSection;

class OstreviTest : public testing_support::ProgrammeTest<Form1> {
protected:
  OstreviTest() : ProgrammeTest({"iconesvt.bmp", "iconesfl.bmp", "ostrevi.bmp", "ostrevi.pre"}) {}
  void remetÀZéro() override { état().reset(); }
};

} // namespace ostrevi::test
