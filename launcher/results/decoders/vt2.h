#pragma once
// The decoders of the newer programs' results form. The form finds the
// data item of the program chosen in its list and hands itself to that
// line's decoder, which writes the whole readable text into the form's
// text box (see RésultVT2 for what it may use and change).
#include <array>
#include <map>
#include <memory>

namespace vantelo {
class RésultVT2;
}

namespace vantelo::resultats {

class DécodeurVT2 {
public:
  virtual ~DécodeurVT2() = default;
  virtual void Bilan(RésultVT2& formulaire) const = 0;
};

struct ProgrammeVT2 {
  const char* décodeur;   // nullptr: the line does nothing
};

// The lines of the form's list, in order (the key each line looks for is
// the registry's, resultats::CléVT2).
inline constexpr std::array<ProgrammeVT2, 14> kProgrammesVT2{{
    {"BilanVT2IvrosaZozodu"},
    {"BilanVT2Kamblet"},
    {"BilanVT2DrumeloGlimoray"},
    {"BilanVT2Radozed"},   // reads the pupil's word-class results file itself
    {"BilanVT2FalbetoTtLire"},
    {"BilanVT2Falbeto212"},
    {"BilanVT2PhTrav"},
    {"BilanVT2PhTx"},
    {"BilanVT2VazurizOstrevi"},
    {"BilanVT2Astrulo"},
    {"BilanVT2Hulmeri"},
    {"BilanVT2Celdoran"},
    {"BilanVT2Vosquil"},
    {nullptr},
}};

class RegistreVT2 {
public:
  // Plugs in the decoder of a line that has one (another line is a fault
  // of the program: std::invalid_argument).
  void inscrit(int ligne, std::unique_ptr<DécodeurVT2> décodeur);
  // nullptr for a line without a decoder, or whose decoder is not there.
  const DécodeurVT2* décodeur(int ligne) const;

  // Every decoder of the suite for this form.
  static const RegistreVT2& suite();

private:
  std::map<int, std::unique_ptr<DécodeurVT2>> décodeurs_;
};

} // namespace vantelo::resultats
