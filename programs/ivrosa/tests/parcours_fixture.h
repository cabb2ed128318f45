#pragma once
// The road tests of Ivrosa: each runs at the screen sizes of its
// parameter, with the shown forms found by name.
#include "ivrosa_fixture.h"

#include "roadpilot.h"

#include "platform/screen.h"

namespace ivrosa::test {

struct Écran {
  const char* nom;
  int largeur, hauteur;   // pixels
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};

inline const auto kÉcrans = testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024});
inline std::string nomÉcran(const testing::TestParamInfo<Écran>& i) { return std::string(i.param.nom); }

class ParcoursIvrosa : public IvrosaTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    platform::Screen::set(GetParam().largeur * 15, GetParam().hauteur * 15, 15);
  }
  void TearDown() override {
    platform::Screen::reset();
    IvrosaTest::TearDown();
  }
  template <class F>
  static F* montrée(const char* nom) {
    return static_cast<F*>(testing_support::formeMontrée(QString::fromUtf8(nom)));
  }
};

} // namespace ivrosa::test
